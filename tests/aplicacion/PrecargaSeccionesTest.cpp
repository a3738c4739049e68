// The section tabs built in idle time after home's first frame: one step per turn of the main
// queue, no appear calls, paused while another tab is on view, and the settings home forwards
// meanwhile landing as they do on a first visit.
#include <gtest/gtest.h>

#include <QTest>

#include "EntornoAplicacion.h"
#include "PantallasFalsas.h"
#include "acordes/SeccionAcordesViewController.h"
#include "aplicacion/ConfiguracionViewController.h"
#include "aplicacion/HomeViewController.h"
#include "aplicacion/PrecargaSecciones.h"
#include "plataforma/ui/TabBarController.h"
#include "vistas/mastil/MastilDudavuraView.h"

using aplicacion::AppDelegate;
using aplicacion::PrecargaSecciones;
using prueba::EntornoAplicacion;

namespace {

// The application with its real home and guide among fake tabs 1 to 6 that log what reaches them.
struct ConFalsas {
    ConFalsas() {
        e.registrarPantallasReales();
        for (int i = 1; i < AppDelegate::kNumeroSecciones; ++i) {
            const auto [storyboard, id] = AppDelegate::pantallaDeSeccion(secciones::IndiceSeccion(i), false);
            e.registro.registrar(storyboard, id,
                                 [i, this] { return new prueba::PantallaFalsa(i, registro); });
        }
        e.delegado->applicationDidFinishLaunching();
        registro.clear();
    }
    ui::TabBarController& tabs() const { return *e.delegado->tabBarController(); }
    // One step of the queue's idle work.
    void paso() { e.despachador.avanzar(PrecargaSecciones::kPausaNs); }
    void pintar() { e.delegado->window()->grab(); }

    EntornoAplicacion e;
    QStringList registro;
};

}  // namespace

TEST(PrecargaSecciones, TrasElPrimerCuadroCargaUnaSeccionPorPasoSinMostrarla) {
    ConFalsas a;
    // Before home has painted, however long the queue idles, nothing is built.
    for (int i = 0; i < 10; ++i)
        a.paso();
    EXPECT_TRUE(a.registro.isEmpty());

    a.pintar();
    a.paso();  // the neck's pictures, which the three screens share
    EXPECT_TRUE(a.registro.isEmpty());
    const QStringList esperado{"1:viewDidLoad", "2:viewDidLoad", "3:viewDidLoad"};
    // Each screen: a step that loads it, a step that paints it off screen.
    for (int s = 0; s < 3; ++s) {
        a.paso();
        EXPECT_EQ(a.registro, esperado.mid(0, s + 1)) << s;
        EXPECT_FALSE(a.e.delegado->precargaSecciones()->terminada());
        a.paso();
        EXPECT_EQ(a.registro, esperado.mid(0, s + 1)) << s;
    }
    EXPECT_TRUE(a.e.delegado->precargaSecciones()->terminada());
    for (int i = 0; i < 10; ++i)
        a.paso();
    EXPECT_EQ(a.registro, esperado);
    EXPECT_EQ(a.tabs().selectedIndex(), 0);
    for (int i = 1; i < AppDelegate::kNumeroSecciones; ++i) {
        EXPECT_EQ(a.tabs().viewControllerAtIndex(i)->vistaCargada(), i <= 3) << i;
        if (i <= 3) {  // at the size its page will have
            EXPECT_EQ(a.tabs().viewControllerAtIndex(i)->geometry(), a.tabs().currentWidget()->geometry());
        }
    }
}

// A tab opened before its turn is built by its visit, once; the building waits while it is on view
// and goes on from home.
TEST(PrecargaSecciones, UnaPestanaAbiertaAntesDeSuTurnoSeCargaUnaVezYLaPrecargaEsperaAHome) {
    ConFalsas a;
    a.pintar();
    a.paso();
    a.paso();
    ASSERT_EQ(a.registro, QStringList{"1:viewDidLoad"});
    a.tabs().setSelectedIndex(2);
    for (int i = 0; i < 10; ++i)
        a.paso();
    EXPECT_EQ(a.registro,
              QStringList({"1:viewDidLoad", "2:viewDidLoad", "2:viewWillAppear", "2:viewDidAppear"}));
    a.registro.clear();
    a.tabs().setSelectedIndex(0);
    for (int i = 0; i < 10; ++i)
        a.paso();
    EXPECT_EQ(a.registro, QStringList({"2:viewWillDisappear", "2:viewDidDisappear", "3:viewDidLoad"}));
    EXPECT_TRUE(a.e.delegado->precargaSecciones()->terminada());
}

// The guide replacing the tabs mid-way ends the work; nothing more is built, nothing runs on the
// tabs that went.
TEST(PrecargaSecciones, LaGuiaAMitadDeCaminoLaTermina) {
    ConFalsas a;
    a.pintar();
    a.paso();
    a.paso();
    a.e.delegado->mostrarGuia();
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    for (int i = 0; i < 10; ++i)
        a.paso();
    EXPECT_EQ(a.registro, QStringList{"1:viewDidLoad"});
    EXPECT_EQ(a.e.delegado->precargaSecciones(), nullptr);
}

// With the real chords screen: a hand changed in the settings before its load and a capo changed
// after it both show; a tap on home's tile then opens the screen built beforehand.
TEST(PrecargaSecciones, LosAjustesDeAntesYDespuesDeLaCargaLleganYElMosaicoAbreLaPantalla) {
    EntornoAplicacion e(QStringLiteral("es"), ui::Dispositivo::tableta());
    e.registrarPantallasReales();
    ASSERT_TRUE(e.delegado->applicationDidFinishLaunching());
    ui::TabBarController& tabs = *e.delegado->tabBarController();
    auto* home = static_cast<aplicacion::HomeViewController*>(tabs.viewControllerAtIndex(0));
    auto* acordes = static_cast<acordes::SeccionAcordesViewController*>(tabs.viewControllerAtIndex(1));
    auto ajustes = [&] {
        QTest::mouseClick(home->findChild<QWidget*>("botonSeccionConfiguracion"), Qt::LeftButton);
        auto* vc = qobject_cast<aplicacion::ConfiguracionViewController*>(home->presentado());
        secciones::DiccionarioConfiguracion d = vc->diccionarioConfiguracion();
        home->cerrarPresentado(false);
        return d;
    };
    auto d = ajustes();
    d.modoZurdo = true;
    home->ActualizarConfiguracion(d);
    ASSERT_FALSE(acordes->vistaCargada());

    e.delegado->window()->grab();
    e.despachador.avanzar(2 * PrecargaSecciones::kPausaNs);
    ASSERT_TRUE(acordes->vistaCargada());
    EXPECT_TRUE(acordes->modoZurdo());
    EXPECT_TRUE(acordes->findChild<vistas::MastilDudavuraView*>()->modoZurdo());

    d = ajustes();
    d.trasteCapo = 4;
    home->ActualizarConfiguracion(d);
    EXPECT_EQ(acordes->capoEnTraste(), 4);

    QTest::mouseClick(home->findChild<QWidget*>("botonSeccionAcordes"), Qt::LeftButton);
    EXPECT_EQ(tabs.selectedIndex(), 1);
    EXPECT_TRUE(acordes->isVisible());
    EXPECT_TRUE(acordes->findChild<vistas::MastilDudavuraView*>()->isVisible());
}
