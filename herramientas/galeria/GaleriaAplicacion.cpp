// The application shell: home, the settings screen with its tuning list, and the first-run guide,
// on phone and tablet in both orientations, over the shipped base store with a silent instrument.

#include <QAbstractButton>
#include <QCoreApplication>
#include <QLineEdit>
#include <QScrollArea>
#include <QScrollBar>

#include <memory>

#include "AppGaleria.h"
#include "Galeria.h"
#include "acordes/SeccionAcordesViewController.h"
#include "aplicacion/AppDelegate.h"
#include "aplicacion/ConfiguracionViewController.h"
#include "aplicacion/HomeViewController.h"
#include "aplicacion/TutorialViewController.h"
#include "modelo/Afinaciones.h"
#include "plataforma/idiomas/BundleLocalization.h"
#include "plataforma/preferencias/ClavesPreferencias.h"
#include "plataforma/ui/Dispositivo.h"
#include "plataforma/ui/RegistroPantallas.h"
#include "plataforma/ui/TabBarController.h"
#include "plataforma/ui/TablaView.h"

namespace {

namespace pc = preferencias::claves;
using galeria::App;
using galeria::Dispositivo;
using galeria::dispositivo;
using galeria::kDispositivos;

// Draws the shell's screens as PNG files in the given folder and returns how many pictures could
// not be saved. Each scene builds an App of its own, leads it to a state through the home
// controller, the tab bar or widgets found by object name, and then saves what the window shows.
// An App ends with its block, so two are never alive together. The device in force at the start is
// put back once the last App is gone.
int pintarAplicacion(const QString& carpeta) {
    const ui::Dispositivo previo = ui::Dispositivo::actual();
    int fallos = 0;
    auto ruta = [&](const QString& nombre) {
        return carpeta + QLatin1Char('/') + nombre + QStringLiteral(".png");
    };
    for (const Dispositivo& v : kDispositivos) {
        const QString n = QString::fromLatin1(v.nombre);
        {
            // The second argument chooses the mode: false for advanced here, true for the basic
            // pictures further down.
            App app(dispositivo(v), false);
            // guardar answers true on success, so its negation adds 0 for a saved picture and 1
            // for a failed one. The same idiom counts the failures of every scene.
            fallos += !app.guardar(ruta(QStringLiteral("home-") + n));
            // One App serves several pictures, so order matters: home has to be saved before the
            // settings cover it.
            app.home()->irASeccionConfiguracion();
            fallos += !app.guardar(ruta(QStringLiteral("configuracion-") + n));
            // Further down: the options and the buttons.
            if (auto* scroll = app.delegado->window()->findChild<QScrollArea*>("scrollContenedor")) {
                // The bar's own maximum is used because the height of the content differs between
                // devices; a fixed number would not reach the end on all of them.
                scroll->verticalScrollBar()->setValue(scroll->verticalScrollBar()->maximum());
                fallos += !app.guardar(ruta(QStringLiteral("configuracion-final-") + n));
            }
        }
        {
            App app(dispositivo(v), true);
            app.home()->irASeccionConfiguracion();
            fallos += !app.guardar(ruta(QStringLiteral("configuracion-basico-") + n));
        }
    }
    {
        // The tuning list searched, and the basic-mode hint on home.
        App app(dispositivo(kDispositivos[0]), false);
        app.home()->irASeccionConfiguracion();
        // setText emits textChanged and not textEdited, which matters to whoever rewires the
        // search field.
        if (auto* campo = app.delegado->window()->findChild<QLineEdit*>("campoTextoBusqueda"))
            campo->setText(QStringLiteral("drop"));
        fallos += !app.guardar(ruta(QStringLiteral("afinaciones-busqueda-telefono-vertical")));
        // The settings are still up from the search picture. They are closed first because the
        // hint belongs to home.
        app.home()->cerrarPresentado(false);
        app.home()->mostrarIndicadorModo();
        fallos += !app.guardar(ruta(QStringLiteral("home-indicador-telefono-vertical")));
    }
    // The braces make a temporary array of copies that lives until the loop ends, so the reference
    // v stays valid in the body.
    for (const Dispositivo& v : {kDispositivos[0], kDispositivos[3]}) {
        // Rate us with no browser: the address that could not be opened, to copy.
        App app(dispositivo(v), false, true);
        app.home()->irARateUs();
        fallos += !app.guardar(ruta(QStringLiteral("home-sin-navegador-") + QString::fromLatin1(v.nombre)));
    }
    for (const Dispositivo& v : {kDispositivos[0], kDispositivos[2]}) {
        // The settings as the chords screen's popover.
        App app(dispositivo(v), false);
        // The tab is selected before its controller is asked for the popover, so the popover opens
        // over the screen in front.
        app.delegado->tabBarController()->setSelectedIndex(1);
        // The cast gives null both for an absent controller and for one of another type. The
        // picture is then skipped and nothing is added to the count.
        if (auto* acordes = dynamic_cast<acordes::SeccionAcordesViewController*>(
                app.delegado->tabBarController()->viewControllerAtIndex(1))) {
            acordes->mostrarConfiguracion();
            fallos += !app.guardar(
                ruta(QStringLiteral("configuracion-desde-acordes-") + QString::fromLatin1(v.nombre)));
        }
    }
    for (const Dispositivo& v : {kDispositivos[0], kDispositivos[2]}) {
        const QString n = QString::fromLatin1(v.nombre);
        {
            // A tuning of the user's with a long name, and a seven-string one, in the settings list.
            App app(dispositivo(v), false);
            auto& ctx = app.delegado->managedObjectContext();
            auto larga = ctx.insertar<modelo::Afinaciones>("AfinacionesUsuario");
            larga->definirIdAfinacion("galeria-larga");
            larga->definirNombreUsuario("My open tuning for slide blues on the old resonator");
            larga->definirCategoria(1);
            // This number and the bound of the loop below describe the same strings, so they have
            // to change together.
            larga->definirNumeroCuerdas(7);
            // Strings count from 0: c from 0 to 5 takes 7 and 2, and the seventh, c == 6, takes 11
            // and 1.
            for (int c = 0; c < 7; ++c)
                larga->definirNota(c == 6 ? 11 : 7, c == 6 ? 1 : 2, "", c);
            // Saved before the settings open, so that the list is first shown with the new tuning
            // already stored.
            app.delegado->guardarContexto();
            app.home()->irASeccionConfiguracion();
            if (auto* tabla = app.delegado->window()->findChild<ui::TablaView*>("afinacionesTableView"))
                tabla->desplazarAFila({1, 0}, ui::PosicionDesplazamiento::Arriba, false);
            fallos += !app.guardar(ruta(QStringLiteral("configuracion-nombre-largo-") + n));
        }
        {
            // The chords screen's popover opened in basic mode, Advanced chosen in it, scrolled to its end.
            App app(dispositivo(v), true);
            app.delegado->tabBarController()->setSelectedIndex(1);
            if (auto* acordes = dynamic_cast<acordes::SeccionAcordesViewController*>(
                    app.delegado->tabBarController()->viewControllerAtIndex(1))) {
                acordes->mostrarConfiguracion();
                QWidget* v2 = app.delegado->window();
                // click() acts as a press and emits clicked, which setChecked would not do, so the
                // mode changes by the path a user's tap takes.
                if (auto* modo = v2->findChild<QAbstractButton*>("controlSegmentadoModo_1"))
                    modo->click();
                // The maximum is read after the mode has changed; read earlier, it would belong to
                // the basic content.
                if (auto* scroll = v2->findChild<QScrollArea*>("scrollContenedor"))
                    scroll->verticalScrollBar()->setValue(scroll->verticalScrollBar()->maximum());
                fallos +=
                    !app.guardar(ruta(QStringLiteral("configuracion-desde-acordes-avanzado-final-") + n));
            }
        }
    }
    for (const Dispositivo& v : kDispositivos) {
        // The chords gear's popover in advanced mode, at its capo, hand, mode and language rows, in
        // languages whose labels run long or wrap.
        for (const char* idioma : {"en", "es", "ja"}) {
            // The language is given at construction, so each device and language pair needs a
            // fresh App.
            App app(dispositivo(v), false, false, QString::fromLatin1(idioma));
            app.delegado->tabBarController()->setSelectedIndex(1);
            auto* acordes = dynamic_cast<acordes::SeccionAcordesViewController*>(
                app.delegado->tabBarController()->viewControllerAtIndex(1));
            // Moves on to the next language; the App of this turn is destroyed on the way.
            if (!acordes)
                continue;
            acordes->mostrarConfiguracion();
            // A scroll bar holds its value within its range: with a maximum of 200, asking for 340
            // stops at 200. A short popover therefore just shows its end.
            if (auto* scroll = app.delegado->window()->findChild<QScrollArea*>("scrollContenedor"))
                scroll->verticalScrollBar()->setValue(340);
            // The language is filled in before the device name is joined on, so for ja the name
            // begins configuracion-desde-acordes-filas-ja-.
            fallos += !app.guardar(ruta(
                QStringLiteral("configuracion-desde-acordes-filas-%1-").arg(QString::fromLatin1(idioma)) +
                QString::fromLatin1(v.nombre)));
        }
    }
    {
        // A small phone's whole settings screen in Spanish: its narrow column puts labels above
        // their controls.
        ui::Dispositivo pequeno = dispositivo(kDispositivos[0]);
        // Only the bounds change, to 320 wide by 568 high; the rest of the description stays that
        // of the first device.
        pequeno.limitesPantalla = {320, 568};
        App app(pequeno, false, false, QStringLiteral("es"));
        app.home()->irASeccionConfiguracion();
        if (auto* scroll = app.delegado->window()->findChild<QScrollArea*>("scrollContenedor"))
            scroll->verticalScrollBar()->setValue(250);
        fallos += !app.guardar(ruta(QStringLiteral("configuracion-filas-es-telefono-pequeno")));
    }
    for (const Dispositivo& v : {kDispositivos[0], kDispositivos[2], kDispositivos[3]}) {
        App app(dispositivo(v), true);
        app.delegado->mostrarGuia();
        // Found by type alone, with no object name, so the first guide in the window's tree is
        // taken.
        auto* guia = app.delegado->window()->findChild<aplicacion::TutorialViewController*>();
        // With no guide in the window the condition fails at once and no page is drawn.
        for (int p = 0; guia && p < guia->presentationCount(); ++p) {
            fallos +=
                !app.guardar(ruta(QStringLiteral("guia%1-").arg(p + 1) + QString::fromLatin1(v.nombre)));
            // The page is turned after its picture, so p and the page shown keep in step: p = 0
            // saves the first page as guia1-, p = 1 the second as guia2-.
            guia->goToNextContentViewController();
        }
    }
    ui::Dispositivo::establecer(previo);
    return fallos;
}

// Constructed during static initialisation, which ties the name to the function with no call in
// this file. The unnamed namespace lets each gallery file have a registro of its own.
const galeria::Registro registro("aplicacion", pintarAplicacion);

}  // namespace
