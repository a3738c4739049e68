/*
 * Exercises decay and spring animations that write a two-component property, first by setting
 * their time by hand, then through a keyed registry under a virtual clock. Each write goes through
 * one shared property description into a recording object, so the tests can check values, count
 * writes and react from inside a write. Expected positions come from the closed form of the decay
 * rather than from stored samples.
 */
#include <QObject>
#include <QPointer>

#include <gtest/gtest.h>

#include <cmath>
#include <vector>

#include "plataforma/animacion/AnimacionDecaimiento.h"
#include "plataforma/animacion/AnimacionMuelle.h"
#include "plataforma/animacion/Animador.h"
#include "plataforma/animacion/ConductorAnimacionVirtual.h"

using namespace animacion;

namespace {

// An object with a two-component value whose every write is recorded.
struct Objetivo : QObject {
    QPointF valor;
    std::vector<QPointF> escrituras;
    // Optional hook, run after the new value is stored and recorded, so it sees the current
    // position and may replace the animation that is writing.
    std::function<void(Objetivo&)> alEscribir;
};

// Both accessors downcast without a check, so the animated object must be an Objetivo. The closing
// 0.01 is the threshold below which motion counts as finished.
PropiedadAnimable propiedad() {
    return {QStringLiteral("valor"), [](const QObject* o) { return static_cast<const Objetivo*>(o)->valor; },
            [](QObject* o, QPointF v) {
                auto* t = static_cast<Objetivo*>(o);
                t->valor = v;
                t->escrituras.push_back(v);
                if (t->alEscribir)
                    t->alEscribir(*t);
            },
            0.01};
}

TEST(AnimacionDecaimiento, SigueLaIntegralDeUnaVelocidadQueCaeCadaMilisegundo) {
    Objetivo o;
    o.valor = {10, 0};
    AnimacionDecaimiento d(&o, propiedad(), {1000, -500});
    d.start();
    EXPECT_EQ(o.valor, QPointF(10, 0));
    const double lnK = std::log(0.998);
    for (int ms : {1, 16, 100, 500}) {
        d.setCurrentTime(ms);
        // Integral of 0.998^t from 0 to ms, divided by 1000 because velocities are per second. At
        // 100 ms it is about 0.0906, so x is near 10 + 90.6 = 100.6.
        const double f = (std::pow(0.998, ms) - 1) / lnK / 1000;
        EXPECT_NEAR(o.valor.x(), 10 + 1000 * f, 1e-9) << ms;
        EXPECT_NEAR(o.valor.y(), -500 * f, 1e-9) << ms;
        EXPECT_NEAR(d.velocidadEn(ms).x(), 1000 * std::pow(0.998, ms), 1e-9);
    }
    // It stops once a millisecond moves less than the threshold, short of the limit 10 + 1000 / 1000 / -lnK.
    EXPECT_LT(std::abs(d.velocidadEn(d.duration()).x()) / 1000, 0.01 + 1e-12);
    d.setCurrentTime(d.duration());
    EXPECT_EQ(d.state(), QAbstractAnimation::Stopped);
    // The limit is about 509.5. Stopping at 0.01 units per millisecond leaves at most 0.01 /
    // 0.002002, about 4.995, still to travel, hence the tolerance of 5.
    EXPECT_NEAR(o.valor.x(), 10 - 1 / lnK, 5.0);
}

TEST(AnimacionDecaimiento, SinVelocidadEscribeUnaVezYTermina) {
    Objetivo o;
    o.valor = {-30, 4};
    AnimacionDecaimiento d(&o, propiedad(), {0, 0});
    d.start();
    ASSERT_EQ(o.escrituras.size(), 1u);
    EXPECT_EQ(o.escrituras[0], QPointF(-30, 4));
    EXPECT_EQ(d.state(), QAbstractAnimation::Stopped);
}

TEST(AnimacionMuelle, ConRebote2YRapidez3LlegaCasiSinPasarseYTerminaEnElDestino) {
    Objetivo o;
    o.valor = {100, 0};
    AnimacionMuelle m(&o, propiedad(), {0, 0}, {0, 0}, 2, 3);
    m.start();
    double minimo = 100;
    // Steps every millisecond, end included, so a brief overshoot cannot slip between samples.
    for (int ms = 0; ms <= m.duration(); ++ms) {
        m.setCurrentTime(ms);
        minimo = std::min(minimo, o.valor.x());
        if (ms == 600) {
            EXPECT_LT(std::abs(o.valor.x()), 1.0);
        }
    }
    EXPECT_GT(minimo, -1.0);  // overshoot under 1 %
    EXPECT_EQ(o.valor, QPointF(0, 0));
    EXPECT_LT(m.duration(), 1500);
    EXPECT_GT(m.duration(), 300);
}

TEST(AnimacionMuelle, ArrancaConLaVelocidadDada) {
    Objetivo o;
    o.valor = {-40, 0};
    AnimacionMuelle m(&o, propiedad(), {-800, 0}, {0, 0}, 2, 3);
    m.start();
    EXPECT_NEAR(m.velocidadEn(0).x(), -800, 1e-9);
    const double h = 0.001;
    // Time is in milliseconds and velocity per second: over 0.001 ms the value should move about
    // -0.0008, which the division and the factor 1000 turn back into -800.
    EXPECT_NEAR((m.valorEn(h) - m.valorEn(0)).x() / h * 1000, -800, 1.0);
    // Moving away from the target first, it turns back and settles on it.
    m.setCurrentTime(30);
    EXPECT_LT(o.valor.x(), -40);
    m.setCurrentTime(m.duration());
    // Compared exactly, so the last write must be the target itself and not the small remainder of
    // a curve that only approaches it.
    EXPECT_EQ(o.valor.x(), 0);
}

TEST(AnimacionMuelle, ConstantesFijadas) {
    EXPECT_DOUBLE_EQ(AnimacionMuelle::amortiguamiento(2), 0.9);
    EXPECT_DOUBLE_EQ(AnimacionMuelle::amortiguamiento(0), 1.0);
    EXPECT_DOUBLE_EQ(AnimacionMuelle::frecuenciaNatural(3), 14.0);
}

TEST(Animador, PorClaveAnadeReemplazaBuscaYQuita) {
    ConductorAnimacionVirtual reloj;
    Objetivo o;
    auto* a = new AnimacionDecaimiento(&o, propiedad(), {500, 0});
    Animador::anadir(&o, "decelerate", a);
    EXPECT_EQ(Animador::buscar(&o, "decelerate"), a);
    EXPECT_EQ(Animador::buscar(&o, "bounce"), nullptr);

    // The replaced animation is read through this pointer without a null check, so it has to be
    // stopped by the replacement yet still exist right after it.
    QPointer<AnimacionPropiedad> primera = a;
    auto* b = new AnimacionDecaimiento(&o, propiedad(), {-500, 0});
    Animador::anadir(&o, "decelerate", b);
    EXPECT_EQ(Animador::buscar(&o, "decelerate"), b);
    EXPECT_EQ(primera->state(), QAbstractAnimation::Stopped);
    EXPECT_EQ(Animador::claves(&o), QStringList{"decelerate"});

    Animador::quitar(&o, "decelerate");
    EXPECT_EQ(Animador::buscar(&o, "decelerate"), nullptr);
    Animador::quitar(&o, "decelerate");  // nothing there: no effect
}

TEST(Animador, ElRelojVirtualAvanzaLasAnimacionesYUnaTerminadaDejaSuClave) {
    ConductorAnimacionVirtual reloj;
    Objetivo o;
    Animador::anadir(&o, "decelerate", new AnimacionDecaimiento(&o, propiedad(), {1000, 0}));
    reloj.avanzar(100);
    const double lnK = std::log(0.998);
    EXPECT_NEAR(o.valor.x(), (std::pow(0.998, 100) - 1) / lnK, 1e-6);
    // At 1000 units per second the decay needs about 2.3 s to fall to the threshold, so 10 s is
    // ample for it to end and free its key.
    reloj.avanzar(10000, 16);
    EXPECT_EQ(Animador::buscar(&o, "decelerate"), nullptr);
}

TEST(Animador, UnEscritorPuedeCambiarLaAnimacionQueLoLlama) {
    // A decay that crosses 0 hands over to a spring from inside its own write, as a neck bounces.
    ConductorAnimacionVirtual reloj;
    Objetivo o;
    o.valor = {20, 0};
    o.alEscribir = [](Objetivo& t) {
        // Once the decay is removed this lookup gives null, so the spring's own writes below zero
        // do not start another handover.
        auto* decae = Animador::buscar(&t, "decelerate");
        if (t.valor.x() < 0 && decae) {
            // The decay goes first: the spring's first write comes back through this writer.
            const QPointF v = decae->velocidadActual();
            Animador::quitar(&t, "decelerate");
            Animador::anadir(&t, "bounce", new AnimacionMuelle(&t, propiedad(), v, {0, 0}, 2, 3));
        }
    };
    Animador::anadir(&o, "decelerate", new AnimacionDecaimiento(&o, propiedad(), {-2000, 0}));
    // From 20 at -2000 per second the decay crosses zero just after 10 ms, so by 40 ms the spring
    // has taken over and is still moving.
    reloj.avanzar(40);
    EXPECT_EQ(Animador::claves(&o), QStringList{"bounce"});
    reloj.avanzar(3000, 16);
    EXPECT_TRUE(Animador::claves(&o).isEmpty());
    EXPECT_EQ(o.valor, QPointF(0, 0));
}

}  // namespace

namespace {

TEST(ConductorAnimacionVirtual, UnaAnimacionQueEmpiezaTrasUnaPausaNoSaltaElTiempoPerdido) {
    ConductorAnimacionVirtual reloj;
    Objetivo o;
    Animador::anadir(&o, "a", new AnimacionDecaimiento(&o, propiedad(), {100, 0}));
    reloj.avanzar(3000, 16);  // finishes; the clock keeps running idle
    EXPECT_TRUE(Animador::claves(&o).isEmpty());
    // A decay starts from the property's current value, so the distance left by the first one is
    // cleared to keep the expected position simple.
    o.valor = {0, 0};
    Animador::anadir(&o, "b", new AnimacionDecaimiento(&o, propiedad(), {1000, 0}));
    reloj.avanzar(10);
    const double lnK = std::log(0.998);
    // Ten milliseconds give about 9.9 units. Had the idle time of more than a second been counted,
    // the value would be hundreds of units further on.
    EXPECT_NEAR(o.valor.x(), (std::pow(0.998, 10) - 1) / lnK, 1e-6);
}

}  // namespace
