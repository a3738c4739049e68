#pragma once

#include <QApplication>

#include <string>

#include "EntornoAplicacion.h"
#include "aplicacion/HomeViewController.h"
#include "comun/ClicReal.h"
#include "plataforma/preferencias/ClavesPreferencias.h"
#include "plataforma/ui/TabBarController.h"

namespace prueba {

// The application as it runs, its window on view, in advanced mode (unless `basico`) so every screen
// is reachable, with its first-visit hints already seen; it starts in the system language `idioma`.
struct AppEnPantalla {
    explicit AppEnPantalla(const ui::Dispositivo& d, bool basico = false,
                           const QString& idioma = QStringLiteral("en"))
        : e(idioma, d) {
        e.registrarPantallasReales();
        e.preferencias.escribirBool(preferencias::claves::configModo, basico);
        // A first-visit hint would take the first click, as any popover does.
        namespace pc = preferencias::claves;
        for (const char* k : {pc::indicadorAyudaMostrado, pc::indicadorBuscadorAcordesMostrado,
                              pc::indicadorModoMostrado, pc::indicadorLeccionesMostrado})
            e.preferencias.escribirBool(k, true);
        lanzar();
    }
    // Quit and started again on the same settings and stores (EntornoAplicacion::reiniciar).
    void reiniciar() {
        e.reiniciar();
        lanzar();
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

    void lanzar() {
        resultado = e.delegado->applicationDidFinishLaunching();
        tabs = e.delegado->tabBarController();
        home = static_cast<aplicacion::HomeViewController*>(tabs->viewControllerAtIndex(0));
        e.delegado->window()->show();
        QApplication::processEvents();
    }

    prueba::EntornoAplicacion e;
    bool resultado = false;
    ui::TabBarController* tabs = nullptr;
    aplicacion::HomeViewController* home = nullptr;
};

}  // namespace prueba
