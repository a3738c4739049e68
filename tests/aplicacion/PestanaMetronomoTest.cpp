#include <gtest/gtest.h>

#include <QAbstractButton>
#include <QLabel>

#include "EntornoAplicacion.h"
#include "aplicacion/AppDelegate.h"
#include "metronomo/Metronome.h"
#include "metronomo/pantalla/MetronomoViewController.h"
#include "plataforma/ui/TabBarController.h"

using aplicacion::AppDelegate;
using metronomo::pantalla::MetronomoViewController;

// Tab 5 holds the metronome screen, playing through the application's device; a language reload
// stops it and brings it back at its first state; its home button goes back to tab 0.
TEST(PestanaMetronomo, LaPestanaMuestraElMetronomoQueUnaRecargaDetiene) {
    prueba::EntornoAplicacion e;
    e.registrarPantallasReales();
    ASSERT_TRUE(e.delegado->applicationDidFinishLaunching());
    ui::TabBarController* tabs = e.delegado->tabBarController();
    tabs->setSelectedIndex(static_cast<int>(secciones::IndiceSeccion::Metronomo));
    auto* m = qobject_cast<MetronomoViewController*>(tabs->selectedViewController());
    ASSERT_NE(m, nullptr);
    EXPECT_TRUE(m->vistaCargada());
    EXPECT_TRUE(m->isVisibleTo(e.delegado->window()));
    ASSERT_NE(m->metronomo(), nullptr);

    m->findChild<QAbstractButton*>("botonMas")->click();
    m->findChild<QAbstractButton*>("playButton")->click();
    ASSERT_TRUE(m->estadoMetronomo());
    EXPECT_EQ(e.dispositivoAudio->aperturasSalida(), 1);
    e.delegado->reloadViews();
    EXPECT_FALSE(m->estadoMetronomo());
    EXPECT_FALSE(m->metronomo()->isRunning());
    EXPECT_EQ(m->findChild<QLabel*>("labelTempo")->text(), QStringLiteral("100"));

    m->findChild<QAbstractButton*>("botonHome")->click();
    EXPECT_EQ(tabs->selectedIndex(), static_cast<int>(secciones::IndiceSeccion::Home));
}
