#include <gtest/gtest.h>

#include <QScrollArea>
#include <QScrollBar>

#include "AppEnPantalla.h"
#include "aplicacion/ControlSegmentado.h"
#include "comun/DispositivoOrientado.h"

// The settings in the popover of a section's gear, opened in basic mode: once "Advanced" is chosen
// inside it, scrolling to the end brings the last option switch, "Rate us" and "Feedback" where a
// finger reaches them, on a phone and on a tablet.
TEST(PopoverConfiguracion, TrasElegirAvanzadoSeLlegaAlFinal) {
    for (bool tableta : {false, true}) {
        SCOPED_TRACE(tableta ? "tablet" : "phone");
        prueba::AppEnPantalla a(comun::dispositivoOrientado(tableta, false), true);
        ASSERT_TRUE(a.resultado);
        a.tabs->setSelectedIndex(static_cast<int>(secciones::IndiceSeccion::Acordes));
        QApplication::processEvents();
        auto* acordes = qobject_cast<ui::ViewController*>(a.tabs->selectedViewController());
        ASSERT_EQ(prueba::AppEnPantalla::pulsar(acordes, "botonConfiguracion"), "botonConfiguracion");
        ui::ViewController* config = acordes->presentado();
        ASSERT_NE(config, nullptr);
        auto* modo = config->findChild<aplicacion::ControlSegmentado*>("controlSegmentadoModo");
        ASSERT_EQ(modo->selectedSegmentIndex(), 0);
        auto* scroll = config->findChild<QScrollArea*>("scrollContenedor");
        scroll->ensureWidgetVisible(modo);
        QApplication::processEvents();
        ASSERT_EQ(prueba::AppEnPantalla::pulsar(modo, "controlSegmentadoModo_1"), "controlSegmentadoModo_1");
        QApplication::processEvents();

        scroll->verticalScrollBar()->setValue(scroll->verticalScrollBar()->maximum());
        QApplication::processEvents();
        for (const char* nombre : {"SwitchUsoPulgar", "rateUsBoton", "feedbackBoton"}) {
            SCOPED_TRACE(nombre);
            auto* w = config->findChild<QWidget*>(QString::fromLatin1(nombre));
            ASSERT_NE(w, nullptr);
            // On view inside the popover, and the click there is its own.
            const QRect enPopover(w->mapTo(config, QPoint(0, 0)), w->size());
            EXPECT_TRUE(config->rect().contains(enPopover)) << enPopover.y() << " " << config->height();
            EXPECT_TRUE(comun::alcanzable(w));
        }
        config->cerrarPresentado(false);
    }
}
