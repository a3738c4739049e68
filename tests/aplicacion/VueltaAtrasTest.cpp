#include <gtest/gtest.h>

#include <QTest>

#include "EntornoAplicacion.h"
#include "aplicacion/ConfiguracionViewController.h"
#include "aplicacion/HomeViewController.h"
#include "comun/ClicReal.h"
#include "plataforma/preferencias/ClavesPreferencias.h"
#include "plataforma/ui/TabBarController.h"

using aplicacion::AppDelegate;

namespace {

// The application as it runs, its window on view, in advanced mode so every screen is reachable.
struct AppEnPantalla {
    explicit AppEnPantalla(const ui::Dispositivo& d) : e(QStringLiteral("en"), d) {
        e.registrarPantallasReales();
        e.preferencias.escribirBool(preferencias::claves::configModo, false);
        // A first-visit hint would take the first click, as any popover does.
        namespace pc = preferencias::claves;
        for (const char* k : {pc::indicadorAyudaMostrado, pc::indicadorBuscadorAcordesMostrado,
                              pc::indicadorModoMostrado, pc::indicadorLeccionesMostrado})
            e.preferencias.escribirBool(k, true);
        resultado = e.delegado->applicationDidFinishLaunching();
        tabs = e.delegado->tabBarController();
        home = static_cast<aplicacion::HomeViewController*>(tabs->viewControllerAtIndex(0));
        e.delegado->window()->show();
        QApplication::processEvents();
    }
    // Clicks the named button of `w` where a finger would, and answers the name of what took it.
    static std::string pulsar(QWidget* w, const char* nombre) {
        auto* b = w->findChild<QWidget*>(QString::fromLatin1(nombre));
        if (!b)
            return std::string("no ") + nombre;
        QWidget* tomo = comun::clicEnCentro(b);
        QApplication::processEvents();
        return tomo == b || b->isAncestorOf(tomo) ? nombre : tomo->objectName().toStdString();
    }

    prueba::EntornoAplicacion e;
    bool resultado = false;
    ui::TabBarController* tabs = nullptr;
    aplicacion::HomeViewController* home = nullptr;
};

ui::Dispositivo dispositivo(bool tableta, bool horizontal) {
    ui::Dispositivo d = tableta ? ui::Dispositivo::tableta() : ui::Dispositivo::telefono();
    if (horizontal) {
        d.orientacion = 3;
        d.limitesPantalla = d.limitesPantalla.transposed();
    }
    return d;
}

}  // namespace

// Every screen's way back, taken by a click at the centre of its button as the window delivers
// it: the home button of each tab, the settings screen from home and from a section's gear, and the
// tuning editor over the settings.
TEST(VueltaAtras, CadaPantallaSaleConUnClicEnSuBoton) {
    for (bool tableta : {false, true}) {
        SCOPED_TRACE(tableta ? "tablet" : "phone");
        AppEnPantalla a(dispositivo(tableta, false));
        ASSERT_TRUE(a.resultado);
        using I = secciones::IndiceSeccion;
        const std::pair<I, const char*> pestanas[] = {
            {I::Acordes, "botonHome"},  {I::Arpegios, "botonHome"},  {I::Escalas, "botonHome"},
            {I::Afinador, "botonHome"}, {I::Metronomo, "botonHome"}, {I::Lecciones, "botonAtras"}};
        for (auto [pestana, boton] : pestanas) {
            SCOPED_TRACE(static_cast<int>(pestana));
            a.tabs->setSelectedIndex(static_cast<int>(pestana));
            QApplication::processEvents();
            EXPECT_EQ(AppEnPantalla::pulsar(a.tabs->selectedViewController(), boton), boton);
            EXPECT_EQ(a.tabs->selectedIndex(), static_cast<int>(I::Home));
        }

        // The settings from home, and the tuning editor over them.
        ASSERT_EQ(AppEnPantalla::pulsar(a.home, "botonSeccionConfiguracion"), "botonSeccionConfiguracion");
        auto* config = qobject_cast<aplicacion::ConfiguracionViewController*>(a.home->presentado());
        ASSERT_NE(config, nullptr);
        EXPECT_EQ(AppEnPantalla::pulsar(config, "botonNuevaAfinacion"), "botonNuevaAfinacion");
        ui::ViewController* editor = config->presentado();
        ASSERT_NE(editor, nullptr);
        EXPECT_EQ(AppEnPantalla::pulsar(editor, "botonVolver"), "botonVolver");
        EXPECT_EQ(config->presentado(), nullptr);
        EXPECT_EQ(AppEnPantalla::pulsar(config, "botonVolver"), "botonVolver");
        EXPECT_EQ(a.home->presentado(), nullptr);

        // The settings from the chords screen's gear.
        a.tabs->setSelectedIndex(static_cast<int>(I::Acordes));
        QApplication::processEvents();
        auto* acordes = qobject_cast<ui::ViewController*>(a.tabs->selectedViewController());
        ASSERT_EQ(AppEnPantalla::pulsar(acordes, "botonConfiguracion"), "botonConfiguracion");
        ui::ViewController* popover = acordes->presentado();
        ASSERT_NE(popover, nullptr);
        EXPECT_EQ(AppEnPantalla::pulsar(popover, "botonVolver"), "botonVolver");
        EXPECT_EQ(acordes->presentado(), nullptr);
    }
}
