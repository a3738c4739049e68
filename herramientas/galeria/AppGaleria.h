#pragma once

// One launched application for the gallery, on a throw-away user store and a silent instrument, and
// the four devices it is shown on.
#include <QCoreApplication>

#include <memory>

#include "Galeria.h"
#include "aplicacion/AppDelegate.h"
#include "aplicacion/HomeViewController.h"
#include "aplicacion/Pantallas.h"
#include "comun/CarpetaTemporal.h"
#include "comun/DispositivoOrientado.h"
#include "plataforma/audio/DispositivoOffline.h"
#include "plataforma/idiomas/BundleLocalization.h"
#include "plataforma/preferencias/ClavesPreferencias.h"
#include "plataforma/preferencias/PreferenciasMemoria.h"
#include "plataforma/ui/Dispositivo.h"
#include "plataforma/ui/RegistroPantallas.h"
#include "plataforma/ui/TabBarController.h"

namespace galeria {

namespace pc = preferencias::claves;

struct Dispositivo {
    const char* nombre;
    bool tableta;
    bool horizontal;
};

inline constexpr Dispositivo kDispositivos[] = {{"telefono-vertical", false, false},
                                                {"telefono-horizontal", false, true},
                                                {"tableta-vertical", true, false},
                                                {"tableta-horizontal", true, true}};

inline ui::Dispositivo dispositivo(const Dispositivo& v) {
    ui::Dispositivo d = comun::dispositivoOrientado(v.tableta, v.horizontal);
    if (v.horizontal && !v.tableta)
        d.alturaBarraEstado = 0;  // a phone shows no status bar in landscape
    return d;
}

// One launched application on a throw-away user store.
struct App {
    // `sinNavegador`: a build with its addresses set, on a machine where nothing opens them;
    // `idiomaSistema`: the system language the interface starts in.
    App(const ui::Dispositivo& d, bool basico, bool sinNavegador = false,
        const QString& idiomaSistema = QStringLiteral("en"))
        : bundle(idiomas::BundleLocalization::conTablasIncluidas(idiomaSistema)) {
        ui::Dispositivo::establecer(d);
        aplicacion::registrarPantallas(registro);
        prefs.escribirBool(pc::configModo, basico);
        prefs.escribirBool(pc::indicadorModoMostrado, true);
        aplicacion::OpcionesAppDelegate o;
        o.carpetaDocumentos = usuario.ruta();
        o.opcionesGuitarra.dispositivo =
            std::make_shared<audio::DispositivoOffline>();  // an output never driven: silent
        o.preferencias = &prefs;
        o.bundle = bundle.get();
        o.pantallas = &registro;
        o.abrirUrl = [sinNavegador](const QUrl&) { return !sinNavegador; };
        if (sinNavegador)
            o.direcciones = {QStringLiteral("https://tienda.example/dudavuquillfret/resena"),
                             QStringLiteral("https://dudavuquillfret.example"),
                             QStringLiteral("comentarios@dudavuquillfret.example"), QString(), QString()};
        delegado = std::make_unique<aplicacion::AppDelegate>(std::move(o));
        aplicacion::AppDelegate::establecerCompartido(delegado.get());
        delegado->applicationDidFinishLaunching();
    }
    ~App() { QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete); }
    aplicacion::HomeViewController* home() const {
        return static_cast<aplicacion::HomeViewController*>(
            delegado->tabBarController()->viewControllerAtIndex(0));
    }
    bool guardar(const QString& ruta) {
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        return galeria::guardar(*delegado->window(), ruta);
    }

    std::unique_ptr<idiomas::BundleLocalization> bundle;
    comun::CarpetaTemporal usuario{"dq_galeria_app_"};
    preferencias::PreferenciasMemoria prefs;
    ui::RegistroPantallas registro;
    std::unique_ptr<aplicacion::AppDelegate> delegado;
};

}  // namespace galeria
