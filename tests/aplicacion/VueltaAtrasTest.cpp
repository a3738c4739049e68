#include <gtest/gtest.h>

#include <QTest>

#include "AppEnPantalla.h"
#include "aplicacion/ConfiguracionViewController.h"
#include "aplicacion/HomeViewController.h"
#include "comun/ClicReal.h"
#include "comun/DispositivoOrientado.h"
#include "plataforma/preferencias/ClavesPreferencias.h"
#include "plataforma/ui/TabBarController.h"

// Every screen's way back, taken by a click at the centre of its button as the window delivers
// it: the home button of each tab, the settings screen from home and from a section's gear, and the
// tuning editor over the settings.
TEST(VueltaAtras, CadaPantallaSaleConUnClicEnSuBoton) {
    for (bool tableta : {false, true}) {
        SCOPED_TRACE(tableta ? "tablet" : "phone");
        prueba::AppEnPantalla a(comun::dispositivoOrientado(tableta, false));
        ASSERT_TRUE(a.resultado);
        using I = secciones::IndiceSeccion;
        const std::pair<I, const char*> pestanas[] = {
            {I::Acordes, "botonHome"},  {I::Arpegios, "botonHome"},  {I::Escalas, "botonHome"},
            {I::Afinador, "botonHome"}, {I::Metronomo, "botonHome"}, {I::Lecciones, "botonAtras"}};
        for (auto [pestana, boton] : pestanas) {
            SCOPED_TRACE(static_cast<int>(pestana));
            a.tabs->setSelectedIndex(static_cast<int>(pestana));
            QApplication::processEvents();
            EXPECT_EQ(prueba::AppEnPantalla::pulsar(a.tabs->selectedViewController(), boton), boton);
            EXPECT_EQ(a.tabs->selectedIndex(), static_cast<int>(I::Home));
        }

        // The settings from home, and the tuning editor over them.
        ASSERT_EQ(prueba::AppEnPantalla::pulsar(a.home, "botonSeccionConfiguracion"),
                  "botonSeccionConfiguracion");
        auto* config = qobject_cast<aplicacion::ConfiguracionViewController*>(a.home->presentado());
        ASSERT_NE(config, nullptr);
        EXPECT_EQ(prueba::AppEnPantalla::pulsar(config, "botonNuevaAfinacion"), "botonNuevaAfinacion");
        ui::ViewController* editor = config->presentado();
        ASSERT_NE(editor, nullptr);
        EXPECT_EQ(prueba::AppEnPantalla::pulsar(editor, "botonVolver"), "botonVolver");
        EXPECT_EQ(config->presentado(), nullptr);
        EXPECT_EQ(prueba::AppEnPantalla::pulsar(config, "botonVolver"), "botonVolver");
        EXPECT_EQ(a.home->presentado(), nullptr);

        // The settings from the chords screen's gear.
        a.tabs->setSelectedIndex(static_cast<int>(I::Acordes));
        QApplication::processEvents();
        auto* acordes = qobject_cast<ui::ViewController*>(a.tabs->selectedViewController());
        ASSERT_EQ(prueba::AppEnPantalla::pulsar(acordes, "botonConfiguracion"), "botonConfiguracion");
        ui::ViewController* popover = acordes->presentado();
        ASSERT_NE(popover, nullptr);
        EXPECT_EQ(prueba::AppEnPantalla::pulsar(popover, "botonVolver"), "botonVolver");
        EXPECT_EQ(acordes->presentado(), nullptr);
    }
}
