// The window around the screens: the alerts of the rating flow drawn over the screen they interrupt,
// on phone and tablet.

#include <QCoreApplication>

#include <memory>

#include "Galeria.h"
#include "aplicacion/AppDelegate.h"
#include "aplicacion/Pantallas.h"
#include "aplicacion/UsoYValoracion.h"
#include "comun/CarpetaTemporal.h"
#include "comun/DispositivoOrientado.h"
#include "plataforma/audio/DispositivoNulo.h"
#include "plataforma/llavero/LlaveroMemoria.h"
#include "plataforma/preferencias/ClavesPreferencias.h"
#include "plataforma/preferencias/PreferenciasMemoria.h"
#include "plataforma/ui/Dispositivo.h"
#include "plataforma/ui/RegistroPantallas.h"
#include "plataforma/ui/TabBarController.h"

namespace {

namespace pc = preferencias::claves;

// One launched application on a throw-away user store, its window on view.
struct App {
    explicit App(const ui::Dispositivo& d) {
        ui::Dispositivo::establecer(d);
        aplicacion::registrarPantallas(registro);
        galeria::ComoUnUsuario usuario(prefs);
        prefs.escribirBool(pc::configModo, false);
        aplicacion::OpcionesAppDelegate o;
        o.carpetaDocumentos = carpeta.ruta();
        o.opcionesGuitarra.dispositivo = std::make_shared<audio::DispositivoNulo>();
        o.preferencias = &prefs;
        o.pantallas = &registro;
        o.llavero = &llavero;
        o.precargarSecciones = false;
        o.abrirUrl = [](const QUrl&) { return true; };
        delegado = std::make_unique<aplicacion::AppDelegate>(std::move(o));
        aplicacion::AppDelegate::establecerCompartido(delegado.get());
        delegado->applicationDidFinishLaunching();
        QCoreApplication::processEvents();
    }
    ~App() {
        aplicacion::AppDelegate::establecerCompartido(nullptr);
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    }
    bool guardar(const QString& ruta) {
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        QCoreApplication::processEvents();
        return galeria::guardar(*delegado->window(), ruta);
    }

    comun::CarpetaTemporal carpeta{"dq_galeria_ventana_"};
    preferencias::PreferenciasMemoria prefs;
    llavero::LlaveroMemoria llavero;
    ui::RegistroPantallas registro;
    std::unique_ptr<aplicacion::AppDelegate> delegado;
};

int pintarAlertas(const QString& carpeta, int& fallos) {
    struct Caso {
        const char* nombre;
        bool tableta, horizontal;
        int seccion;
    };
    for (const Caso c :
         {Caso{"telefono-vertical", false, false, 0}, Caso{"telefono-horizontal", false, true, 1},
          Caso{"tableta-vertical", true, false, 3}, Caso{"tableta-horizontal", true, true, 0}}) {
        App app(comun::dispositivoOrientado(c.tableta, c.horizontal));
        app.delegado->tabBarController()->setSelectedIndex(c.seccion);
        auto& uso = app.delegado->uso();
        const QString n = QString::fromLatin1(c.nombre);
        auto ruta = [&](const char* que) {
            return carpeta + QStringLiteral("/alerta-") + QString::fromLatin1(que) + QLatin1Char('-') + n +
                   QStringLiteral(".png");
        };
        uso.preguntarSiLeGusta();
        fallos += !app.guardar(ruta("le-gusta"));
        // "No" leads on to the feedback question; a second launch shows the thanks.
        if (QWidget* no = app.delegado->window()->findChild<QWidget*>(QStringLiteral("botonAlerta0")))
            static_cast<void>(QMetaObject::invokeMethod(no, "click"));
        fallos += !app.guardar(ruta("feedback"));
        if (QWidget* no = app.delegado->window()->findChild<QWidget*>(QStringLiteral("botonAlerta0")))
            static_cast<void>(QMetaObject::invokeMethod(no, "click"));
        uso.mostrarMensajeGraciasApoyo();
        fallos += !app.guardar(ruta("gracias"));
    }
    return fallos;
}

int pintarVentana(const QString& carpeta) {
    const ui::Dispositivo previo = ui::Dispositivo::actual();
    int fallos = 0;
    pintarAlertas(carpeta, fallos);
    ui::Dispositivo::establecer(previo);
    return fallos;
}

const galeria::Registro registro("ventana", pintarVentana);

}  // namespace
