/*
 * Checks a timed animation in two ways. The fraction it reaches is first computed directly for
 * given milliseconds, without any clock. Then animations are registered on an object under a key,
 * a virtual clock is advanced by hand, and the assertions read the last value handed to the write
 * callback.
 */
#include <gtest/gtest.h>

#include "plataforma/animacion/AnimacionBasica.h"
#include "plataforma/animacion/Animador.h"
#include "plataforma/animacion/ConductorAnimacionVirtual.h"

namespace {

using animacion::AnimacionBasica;
using animacion::Animador;
using Curva = AnimacionBasica::Curva;

TEST(AnimacionBasica, FraccionSegunCurvaInversionYRepeticion) {
    QObject o;
    struct Caso {
        AnimacionBasica::Opciones opciones;
        double ms, fraccion;
    } casos[] = {
        {{100, Curva::Lineal}, 0, 0},
        {{100, Curva::Lineal}, 25, 0.25},
        {{100, Curva::Lineal}, 250, 1},  // held at the end
        {{100, Curva::EntradaSalida}, 50, 0.5},
        {{100, Curva::Lineal, true}, 150, 0.5},  // on its way back
        {{100, Curva::Lineal, true}, 300, 0},    // back where it started, and stays
        {{100, Curva::Lineal, false, true}, 130, 0.3},
        {{100, Curva::Lineal, true, true}, 330, 0.7},
        {{100, Curva::Lineal, true, true}, -5, 0},
    };
    // With inversion and repetition a full cycle is 200 ms, so 330 ms leaves 130, which is 30 ms
    // into the way back: 1 - 0.3 = 0.7. Repetition alone wraps 130 to 30, giving 0.3. A negative
    // time is held at the start.
    for (const Caso& c : casos) {
        AnimacionBasica a(&o, c.opciones, {});
        EXPECT_NEAR(a.fraccionEn(c.ms), c.fraccion, 1e-6) << c.ms;
    }
    AnimacionBasica lenta(&o, {100, Curva::EntradaSalida}, {});
    EXPECT_LT(lenta.fraccionEn(10), 0.1);  // eases in
    EXPECT_GT(lenta.fraccionEn(90), 0.9);  // and out
}

TEST(AnimacionBasica, ElRelojVirtualLaLlevaHastaSuValorFinalYLaQuita) {
    animacion::ConductorAnimacionVirtual reloj;
    QObject o;
    QColor visto;
    Animador::anadir(&o, "color",
                     AnimacionBasica::colores(&o, Qt::white, QColor(254, 254, 51), {300, Curva::Lineal},
                                              [&](QColor c) { visto = c; }));
    reloj.avanzar(150);
    // Halfway, red lies between 255 and 254 and blue is 153; the tolerance of 1 absorbs rounding
    // to whole channels.
    EXPECT_NEAR(visto.red(), 254.5, 1);
    EXPECT_NEAR(visto.blue(), (255 + 51) / 2.0, 1);
    reloj.avanzar(150);
    EXPECT_EQ(visto.rgb(), QColor(254, 254, 51).rgb());
    EXPECT_TRUE(Animador::claves(&o).isEmpty());

    // One that repeats for ever stays until it is removed.
    double pulso = 1;
    Animador::anadir(
        &o, "pulso",
        AnimacionBasica::numeros(&o, 1, 0.6, {800, Curva::Lineal, true, true}, [&](double v) { pulso = v; }));
    reloj.avanzar(10000);
    EXPECT_TRUE(Animador::claves(&o).contains("pulso"));
    EXPECT_NEAR(pulso, 0.8, 1e-6);  // six 1.6 s cycles and 400 ms: halfway down
}

}  // namespace
