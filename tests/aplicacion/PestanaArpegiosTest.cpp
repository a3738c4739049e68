#include <gtest/gtest.h>

#include <QAbstractButton>

#include "EntornoAplicacion.h"
#include "aplicacion/AppDelegate.h"
#include "arpegios/pantalla/SeccionArpegiosViewController.h"
#include "plataforma/ui/TabBarController.h"

using aplicacion::AppDelegate;
using arpegios::pantalla::SeccionArpegiosViewController;

// Tab 2 holds the arpeggios screen on the shell's store and instrument: it loads with an arpeggio and
// its positions, and its section buttons switch tabs.
TEST(PestanaArpegios, LaPestanaMuestraLosArpegios) {
    prueba::EntornoAplicacion e;
    e.registrarPantallasReales();
    ASSERT_TRUE(e.delegado->applicationDidFinishLaunching());
    ui::TabBarController* tabs = e.delegado->tabBarController();
    tabs->setSelectedIndex(static_cast<int>(secciones::IndiceSeccion::Arpegios));
    auto* a = qobject_cast<SeccionArpegiosViewController*>(tabs->selectedViewController());
    ASSERT_NE(a, nullptr);
    EXPECT_TRUE(a->vistaCargada());
    EXPECT_TRUE(a->isVisibleTo(e.delegado->window()));
    ASSERT_NE(a->tipoAcordeSeleccionado(), nullptr);
    EXPECT_FALSE(a->posiciones().posiciones.empty());
    a->findChild<QAbstractButton*>("botonSeccionEscalas")->click();
    EXPECT_EQ(tabs->selectedIndex(), static_cast<int>(secciones::IndiceSeccion::Escalas));
}
