/*
 * Launches the application and makes one round trip by clicking buttons found by object name, from
 * home to the lessons list and back, with a reload of the views in between.
 */
#include <gtest/gtest.h>

#include <QAbstractButton>

#include "EntornoAplicacion.h"
#include "aplicacion/AppDelegate.h"
#include "lecciones/LeccionesViewController.h"
#include "plataforma/ui/TabBarController.h"

// Tab 6 holds the lessons list, home's tile opens it, and its home button goes back to tab 0.
TEST(PestanaLecciones, LaPestanaMuestraLaListaYVuelveAHome) {
    prueba::EntornoAplicacion e;
    e.registrarPantallasReales();
    ASSERT_TRUE(e.delegado->applicationDidFinishLaunching());
    ui::TabBarController* tabs = e.delegado->tabBarController();
    e.delegado->window()->findChild<QAbstractButton*>("botonSeccionLecciones")->click();
    EXPECT_EQ(tabs->selectedIndex(), static_cast<int>(secciones::IndiceSeccion::Lecciones));
    auto* l = qobject_cast<lecciones::LeccionesViewController*>(tabs->selectedViewController());
    // The cast gives null if the selected tab holds another type, and the assert ends the test
    // before that is dereferenced.
    ASSERT_NE(l, nullptr);
    EXPECT_TRUE(l->isVisibleTo(e.delegado->window()));
    EXPECT_EQ(l->tabla()->numeroFilas(0), 35);

    // The pointer l is not fetched again, so the checks below need the same controller to outlive
    // the reload.
    e.delegado->reloadViews();
    EXPECT_EQ(l->tabla()->numeroFilas(0), 35);
    l->findChild<QAbstractButton*>("botonAtras")->click();
    EXPECT_EQ(tabs->selectedIndex(), static_cast<int>(secciones::IndiceSeccion::Home));
}
