#include <gtest/gtest.h>

#include <QAbstractButton>
#include <QLabel>
#include <QListWidget>

#include "AppEnPantalla.h"
#include "EntornoAplicacion.h"
#include "aplicacion/AppDelegate.h"
#include "comun/DispositivoOrientado.h"
#include "metronomo/Metronome.h"
#include "metronomo/pantalla/MetronomoViewController.h"
#include "plataforma/ui/SelectorRuedas.h"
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

// The sound sheet in the window: inside it, its wheel showing whole rows only, none cut at its foot,
// and seven of the eleven sounds at once when a middle one is chosen; on phone and tablet, upright
// and sideways.
TEST(PestanaMetronomo, LaHojaDeSonidosMuestraFilasEnteras) {
    for (bool tableta : {false, true}) {
        for (bool horizontal : {false, true}) {
            SCOPED_TRACE(testing::Message()
                         << (tableta ? "tablet" : "phone") << (horizontal ? " sideways" : ""));
            prueba::AppEnPantalla a(comun::dispositivoOrientado(tableta, horizontal), false);
            ASSERT_TRUE(a.resultado);
            a.tabs->setSelectedIndex(static_cast<int>(secciones::IndiceSeccion::Metronomo));
            QApplication::processEvents();
            auto* m = qobject_cast<MetronomoViewController*>(a.tabs->selectedViewController());
            ASSERT_NE(m, nullptr);
            m->mostrarSelectorSonido();
            m->selectorSonido()->seleccionarFila(0, 5);
            QApplication::processEvents();
            QWidget* ventana = a.e.delegado->window();
            ui::SelectorRuedas* s = m->selectorSonido();
            const QRect panel(s->mapTo(ventana, s->marcoPanel().topLeft()), s->marcoPanel().size());
            EXPECT_TRUE(ventana->rect().contains(panel));
            QListWidget* lista = s->columna(0);
            QWidget* rueda = lista->parentWidget();
            int enteras = 0;
            for (int i = 0; i < lista->count(); ++i) {
                const QRect fila(lista->mapTo(rueda, lista->visualItemRect(lista->item(i)).topLeft()),
                                 lista->visualItemRect(lista->item(i)).size());
                if (!fila.intersects(rueda->rect()))
                    continue;
                EXPECT_TRUE(rueda->rect().contains(fila)) << "row " << i << " cut at " << fila.y();
                ++enteras;
            }
            EXPECT_EQ(enteras, 7);
        }
    }
}
