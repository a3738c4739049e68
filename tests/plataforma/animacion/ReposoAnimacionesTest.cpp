#include <gtest/gtest.h>

#include <QAnimationDriver>
#include <QCoreApplication>
#include <QWidget>

#include <cmath>
#include <memory>
#include <utility>
#include <vector>

#include "plataforma/animacion/AnimacionBasica.h"
#include "plataforma/animacion/Animador.h"
#include "plataforma/animacion/ConductorAnimacionVirtual.h"

namespace {

using animacion::AnimacionBasica;
using animacion::AnimacionPropiedad;
using animacion::Animador;
using Curva = AnimacionBasica::Curva;

// Qt's own clock, watched: it runs while Qt wants a tick at every frame of the display and is
// stopped while Qt sleeps until the next pause ends. It never ticks by itself.
class ConductorObservado : public QAnimationDriver {
  public:
    ConductorObservado() { install(); }
    ~ConductorObservado() override { uninstall(); }
    // Runs what the animation timer has queued for the event loop (starting and stopping its
    // clock), without waiting for anything.
    static void entregar() {
        for (int i = 0; i < 3; ++i)
            QCoreApplication::sendPostedEvents();
    }
};

// An animation that never ends runs only while its view is on screen: it waits, where it stopped,
// while the view or any of its ancestors is hidden, and is off the clock meanwhile.
TEST(ReposoAnimaciones, UnaAnimacionSinFinSoloCorreMientrasSuVistaSeVe) {
    animacion::ConductorAnimacionVirtual reloj;
    QWidget ventana;
    ventana.resize(50, 50);
    auto* vista = new QWidget(&ventana);
    double valor = -1;
    int escrituras = 0;
    Animador::anadir(vista, "pulso",
                     AnimacionBasica::numeros(vista, 0, 1, {100, Curva::Lineal, true, true}, [&](double v) {
                         valor = v;
                         ++escrituras;
                     }));
    AnimacionPropiedad* pulso = Animador::buscar(vista, "pulso");
    ASSERT_NE(pulso, nullptr);
    // Made before its window was shown: it shows its first value and waits for the window.
    EXPECT_EQ(pulso->state(), QAbstractAnimation::Paused);
    EXPECT_EQ(escrituras, 1);
    reloj.avanzar(50);
    EXPECT_EQ(escrituras, 1);

    ventana.show();
    reloj.avanzar(30);
    EXPECT_NEAR(valor, 0.3, 1e-6);

    struct Caso {
        const char* como;
        QWidget* oculto;
    };
    for (const Caso& c : {Caso{"window hidden", &ventana}, Caso{"view hidden", vista}}) {
        c.oculto->hide();
        EXPECT_EQ(pulso->state(), QAbstractAnimation::Paused) << c.como;
        EXPECT_TRUE(AnimacionPropiedad::enMarcha().empty()) << c.como;
        const int antes = escrituras;
        reloj.avanzar(500);
        EXPECT_EQ(escrituras, antes) << c.como;
        c.oculto->show();
        EXPECT_EQ(pulso->state(), QAbstractAnimation::Running) << c.como;
    }
    reloj.avanzar(20);  // 50 ms of its own time: halfway up, not a second further on
    EXPECT_NEAR(valor, 0.5, 1e-6);
    EXPECT_TRUE(Animador::claves(vista).contains("pulso"));
}

// One that ends is left to end, seen or not: a hidden button's fade must not show a stale colour
// when it comes back.
TEST(ReposoAnimaciones, UnaAnimacionQueTerminaLlegaASuFinAunqueNoSeVea) {
    animacion::ConductorAnimacionVirtual reloj;
    QWidget vista;
    double valor = 0;
    Animador::anadir(
        &vista, "fundido",
        AnimacionBasica::numeros(&vista, 0, 1, {100, Curva::Lineal}, [&](double v) { valor = v; }));
    reloj.avanzar(100);
    EXPECT_DOUBLE_EQ(valor, 1);
    EXPECT_TRUE(Animador::claves(&vista).isEmpty());
}

// A slow animation writes on a grid of its own time whatever the clock's steps, and always at its
// end, so it costs the writes its speed needs and lands where it would have.
TEST(ReposoAnimaciones, ElIntervaloDeEscrituraCaeEnUnaRejillaDeSuTiempo) {
    struct Caso {
        int paso;
        std::vector<double> tiempos;  // of the writes, in ms
    };
    const Caso casos[] = {
        {1, {0, 40, 80, 120, 160, 200}},
        {7, {0, 42, 84, 126, 161, 200}},
        {50, {0, 50, 100, 150, 200}},
    };
    for (const Caso& c : casos) {
        animacion::ConductorAnimacionVirtual reloj;
        QObject objeto;
        std::vector<double> escritos;
        auto* a = AnimacionBasica::numeros(&objeto, 0, 200, {200, Curva::Lineal},
                                           [&](double v) { escritos.push_back(v); });
        a->setIntervaloEscritura(40);
        Animador::anadir(&objeto, "lenta", a);
        reloj.avanzar(250, c.paso);
        EXPECT_EQ(escritos, c.tiempos) << c.paso;
    }
}

// One that writes by steps of its value writes where the value has moved by another step: evenly in
// time for a linear one, seldom at the slow ends of an eased one and often in its middle, each write
// a step of the same size whatever the clock's steps.
TEST(ReposoAnimaciones, LasEscriturasAPasosCaenDondeElValorAvanzaUnPaso) {
    {
        animacion::ConductorAnimacionVirtual reloj;
        QObject objeto;
        std::vector<double> escritos;
        auto* a = AnimacionBasica::numeros(&objeto, 0, 100, {100, Curva::Lineal},
                                           [&](double v) { escritos.push_back(v); });
        a->setPasosEscritura(4);
        Animador::anadir(&objeto, "lineal", a);
        reloj.avanzar(150);
        EXPECT_EQ(escritos, (std::vector<double>{0, 25, 50, 75, 100}));
    }
    for (const int paso : {1, 16}) {
        animacion::ConductorAnimacionVirtual reloj;
        QObject objeto;
        std::vector<std::pair<int, double>> escritos;
        int ahora = 0;
        auto* a = AnimacionBasica::numeros(&objeto, 0, 1, {500, Curva::EntradaSalida, true, true},
                                           [&](double v) { escritos.emplace_back(ahora, v); });
        a->setPasosEscritura(5);
        Animador::anadir(&objeto, "pulso", a);
        for (; ahora < 1000; ahora += paso)
            reloj.avanzar(paso);
        // Up in five steps and down in five, from the start to the same point one period on.
        ASSERT_EQ(escritos.size(), 11u) << paso;
        const double tolerancia = paso == 1 ? 0.01 : 0.06;
        for (size_t i = 1; i < escritos.size(); ++i)
            EXPECT_NEAR(std::abs(escritos[i].second - escritos[i - 1].second), 0.2, tolerancia)
                << paso << " write " << i;
        EXPECT_NEAR(escritos[5].second, 1, 1e-9) << paso;  // the top, at half the period
        // The first step waits for the slow start; the middle ones come sooner.
        EXPECT_GT(escritos[1].first - escritos[0].first, escritos[3].first - escritos[2].first) << paso;
    }
}

// A slow pulse lets Qt's timer sleep until its next write, while an animation that moves at every
// frame beside it keeps the display's rate; a pulse paused on a hidden view waits on nothing.
TEST(ReposoAnimaciones, UnPulsoLentoDejaDormirElRelojHastaSuEscrituraYUnoPorFotogramaNo) {
    auto observado = std::make_unique<ConductorObservado>();
    ConductorObservado& qt = *observado;
    QWidget ventana;
    ventana.resize(50, 50);
    ventana.show();
    auto* a =
        AnimacionBasica::numeros(&ventana, 0, 1, {500, Curva::EntradaSalida, true, true}, [](double) {});
    a->setIntervaloEscritura(40);
    Animador::anadir(&ventana, "pulso", a);
    ConductorObservado::entregar();
    EXPECT_FALSE(qt.isRunning());
    EXPECT_TRUE(a->esperaSuEscritura());
    EXPECT_GT(a->esperaHastaEscritura(), 0);
    EXPECT_LE(a->esperaHastaEscritura(), 40);

    QObject otro;
    Animador::anadir(&otro, "fundido", AnimacionBasica::numeros(&otro, 0, 1, {250}, [](double) {}));
    ConductorObservado::entregar();
    EXPECT_TRUE(qt.isRunning());
    EXPECT_FALSE(Animador::buscar(&otro, "fundido")->esperaSuEscritura());
    // Once it is gone, the next tick puts Qt's timer back to sleep.
    Animador::quitar(&otro, "fundido");
    qt.advance();
    ConductorObservado::entregar();
    EXPECT_FALSE(qt.isRunning());
    EXPECT_TRUE(a->esperaSuEscritura());

    ventana.hide();
    EXPECT_EQ(a->state(), QAbstractAnimation::Paused);
    EXPECT_FALSE(a->esperaSuEscritura());
    ventana.show();
    EXPECT_TRUE(a->esperaSuEscritura());

    // Under a virtual clock nothing waits on real time: the clock steps it.
    observado.reset();
    {
        animacion::ConductorAnimacionVirtual reloj;
        EXPECT_FALSE(a->esperaSuEscritura());
    }
    EXPECT_TRUE(a->esperaSuEscritura());
}

}  // namespace
