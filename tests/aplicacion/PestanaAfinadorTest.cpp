#include <gtest/gtest.h>

#include <QAbstractButton>

#include "EntornoAplicacion.h"
#include "afinador/pantalla/AfinadorViewController.h"
#include "aplicacion/AppDelegate.h"
#include "plataforma/ui/TabBarController.h"

using afinador::pantalla::AfinadorViewController;

// A settings change reaches the tuner tab even before it was ever shown; its load reads the instrument.
TEST(PestanaAfinador, ReconfigurarAntesDeCargarNoHaceNada) {
    prueba::EntornoAplicacion e;
    e.registrarPantallasReales();
    ASSERT_TRUE(e.delegado->applicationDidFinishLaunching());
    auto* a = qobject_cast<AfinadorViewController*>(e.delegado->tabBarController()->viewControllerAtIndex(
        static_cast<int>(secciones::IndiceSeccion::Afinador)));
    ASSERT_NE(a, nullptr);
    ASSERT_FALSE(a->vistaCargada());
    a->ActualizarConfiguracionDesdeOtroControlador({});
    EXPECT_FALSE(a->vistaCargada());
}

// Tab 4 holds the tuner; it listens while it is on view, a language reload stops it, and its home
// button goes back to tab 0 and stops listening.
TEST(PestanaAfinador, LaPestanaMuestraElAfinadorQueUnaRecargaYLaVueltaAHomeDesactivan) {
    prueba::EntornoAplicacion e;
    e.registrarPantallasReales();
    ASSERT_TRUE(e.delegado->applicationDidFinishLaunching());
    ui::TabBarController* tabs = e.delegado->tabBarController();
    tabs->setSelectedIndex(static_cast<int>(secciones::IndiceSeccion::Afinador));
    auto* a = qobject_cast<AfinadorViewController*>(tabs->selectedViewController());
    ASSERT_NE(a, nullptr);
    EXPECT_TRUE(a->vistaCargada());
    EXPECT_TRUE(a->isVisibleTo(e.delegado->window()));
    EXPECT_TRUE(a->estadoActivo());

    e.delegado->reloadViews();
    EXPECT_FALSE(a->estadoActivo());

    a->activar();
    a->findChild<QAbstractButton*>("botonHome")->click();
    EXPECT_EQ(tabs->selectedIndex(), static_cast<int>(secciones::IndiceSeccion::Home));
    EXPECT_FALSE(a->estadoActivo());
}
