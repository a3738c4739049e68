// The window around the screens: every tab screen at three window sizes per idiom (the smallest the
// window allows, the start size and a large one of the other shape), each screen loaded at the start
// size and laid out again by the resize, as a user dragging the window sees it; and the alerts of the
// rating flow drawn over the screen they interrupt, on phone and tablet. And every screen in English,
// Spanish and Japanese, on phone and tablet, in both orientations, at the device's size, a small one
// and a wide desktop window, on a machine with no sound output once its notice has been read, with a
// capo and the left hand ("pantallas-<language>-<idiom>"); and each step of each section's help tour
// ("ayuda-<language>-<idiom>").

#include <QCoreApplication>
#include <QTimer>

#include <memory>

#include "Galeria.h"
#include "aplicacion/AppDelegate.h"
#include "aplicacion/HomeViewController.h"
#include "aplicacion/Pantallas.h"
#include "aplicacion/UsoYValoracion.h"
#include "aplicacion/VentanaDispositivo.h"
#include "comun/CarpetaTemporal.h"
#include "comun/DispositivoOrientado.h"
#include "plataforma/audio/DispositivoNulo.h"
#include "plataforma/despacho/DespachadorVirtual.h"
#include "plataforma/idiomas/BundleLocalization.h"
#include "plataforma/llavero/LlaveroMemoria.h"
#include "plataforma/preferencias/ClavesPreferencias.h"
#include "plataforma/preferencias/PreferenciasMemoria.h"
#include "plataforma/ui/Dispositivo.h"
#include "plataforma/ui/RegistroPantallas.h"
#include "plataforma/ui/TabBarController.h"
#include "secciones/DiccionarioConfiguracion.h"
#include "secciones/PantallaSeccion.h"

namespace {

namespace pc = preferencias::claves;

// One launched application on a throw-away user store, its window on view.
struct App {
    // `idioma`: the interface language, as a system set to it gives every screen.
    // `capo`, `zurdo`: the capo fret and the hand the user chose on an earlier run.
    explicit App(const ui::Dispositivo& d, const QString& idioma = QStringLiteral("en"), int capo = 0,
                 bool zurdo = false)
        : idiomaPrevio(idiomas::BundleLocalization::sharedInstance().language()) {
        idiomas::BundleLocalization::sharedInstance().setLanguage(idioma);
        prefs.escribirEntero(pc::configCapo, capo);
        prefs.escribirBool(pc::configModoZurdo, zurdo);
        // The tuner and the usage timers run on the main run loop; here, one that never moves.
        despacho::instalarDespachadorPrincipal(&reloj);
        ui::Dispositivo::establecer(d);
        aplicacion::registrarPantallas(registro);
        prefs.escribirBool(pc::configModo, false);
        aplicacion::OpcionesAppDelegate o;
        o.carpetaDocumentos = carpeta.ruta();
        o.opcionesGuitarra.dispositivo = std::make_shared<audio::DispositivoNulo>();
        o.opcionesGuitarra.despachador = &reloj;
        o.preferencias = &prefs;
        o.pantallas = &registro;
        o.llavero = &llavero;
        o.precargarSecciones = false;
        o.abrirUrl = [](const QUrl&) { return true; };
        // A build that takes feedback, so the "no" to the rating question offers to write.
        o.direcciones.correoComentarios = QStringLiteral("comentarios@dudavu.example");
        delegado = std::make_unique<aplicacion::AppDelegate>(std::move(o));
        aplicacion::AppDelegate::establecerCompartido(delegado.get());
        delegado->applicationDidFinishLaunching();
        QCoreApplication::processEvents();
    }
    ~App() {
        aplicacion::AppDelegate::establecerCompartido(nullptr);
        delegado.reset();
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        despacho::instalarDespachadorPrincipal(nullptr);
        idiomas::BundleLocalization::sharedInstance().setLanguage(idiomaPrevio);
    }
    bool guardar(const QString& ruta) {
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        usuario.terminar();
        return galeria::guardar(*delegado->window(), ruta);
    }

    despacho::DespachadorVirtual reloj;
    QString idiomaPrevio;
    comun::CarpetaTemporal carpeta{"dq_galeria_ventana_"};
    preferencias::PreferenciasMemoria prefs;
    llavero::LlaveroMemoria llavero;
    // Before the screens: it holds the animation clock and marks the first-visit hints as seen.
    galeria::ComoUnUsuario usuario{prefs};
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

void pintarTamanos(const QString& carpeta, int& fallos) {
    static const char* const kPantallas[] = {"home",     "acordes",   "arpegios", "escalas",
                                             "afinador", "metronomo", "lecciones"};
    for (bool tableta : {false, true}) {
        const QSize inicio = tableta ? QSize(768, 1024) : QSize(375, 667);
        const QSize grande = tableta ? QSize(1400, 1000) : QSize(900, 500);
        // A window maximised on a wide monitor, wider than any device.
        const QSize maximizada = tableta ? QSize(1770, 1000) : QSize(1900, 1000);
        for (const QSize tamano :
             {aplicacion::VentanaDispositivo::tamanoMinimo(tableta, false), inicio, grande, maximizada}) {
            App app(comun::dispositivoOrientado(tableta, false));
            auto* tabs = app.delegado->tabBarController();
            for (int i = 1; i <= 7; ++i)
                tabs->setSelectedIndex(i % 7);
            QWidget* ventana = app.delegado->window();
            // Turned the way a user turns it: past the other shape first, then down to the size.
            if (tamano.width() > tamano.height()) {
                ventana->resize(tamano.width(), ventana->height());
                app.delegado->ventanaDispositivo()->asentar();
            }
            ventana->setMinimumSize(1, 1);
            ventana->resize(tamano);
            app.delegado->ventanaDispositivo()->asentar();
            const QString n = QStringLiteral("%1-%2x%3")
                                  .arg(tableta ? "tableta" : "telefono")
                                  .arg(tamano.width())
                                  .arg(tamano.height());
            for (int i = 0; i < 7; ++i) {
                tabs->setSelectedIndex(i);
                fallos += !app.guardar(carpeta + QLatin1Char('/') + QString::fromLatin1(kPantallas[i]) +
                                       QLatin1Char('-') + n + QStringLiteral(".png"));
            }
        }
    }
}

// The screen as a user sees it once a notice has been read: the "No sound output" notice goes after
// its time, which here runs out at once.
void pasarAvisos(QWidget& ventana) {
    QCoreApplication::processEvents();
    for (auto* t : ventana.findChildren<QTimer*>(QStringLiteral("temporizadorAvisoSinSonido")))
        if (t->isActive())
            t->start(0);
    QCoreApplication::processEvents();
}

// Every screen of one language and idiom, in both orientations, at the device's size, a small one
// and a wide desktop window; each loaded at the start size and laid out again by the resize.
int pintarPantallas(const QString& carpeta, const char* idioma, bool tableta) {
    static const char* const kPantallas[] = {"home",     "acordes",   "arpegios", "escalas",
                                             "afinador", "metronomo", "lecciones"};
    const ui::Dispositivo previo = ui::Dispositivo::actual();
    int fallos = 0;
    for (bool horizontal : {false, true}) {
        const ui::Dispositivo d = comun::dispositivoOrientado(tableta, horizontal);
        const QSize propio = d.limitesPantalla.toSize();
        const QSize pequeno = tableta ? aplicacion::VentanaDispositivo::tamanoMinimo(true, horizontal)
                                      : (horizontal ? QSize(568, 320) : QSize(320, 568));
        const QSize ancho = tableta ? QSize(1770, 1000) : QSize(1900, 1000);
        for (const QSize tamano : {propio, pequeno, ancho}) {
            App app(d, QString::fromLatin1(idioma));
            auto* tabs = app.delegado->tabBarController();
            for (int i = 1; i <= 7; ++i)
                tabs->setSelectedIndex(i % 7);
            QWidget* ventana = app.delegado->window();
            ventana->setMinimumSize(1, 1);
            ventana->resize(tamano);
            app.delegado->ventanaDispositivo()->asentar();
            const QString n = QStringLiteral("%1-%2-%3x%4")
                                  .arg(tableta ? "tableta" : "telefono")
                                  .arg(horizontal ? "horizontal" : "vertical")
                                  .arg(tamano.width())
                                  .arg(tamano.height());
            const auto ruta = [&](const char* pantalla) {
                return carpeta + QLatin1Char('/') + QString::fromLatin1(pantalla) + QLatin1Char('-') + n +
                       QStringLiteral(".png");
            };
            for (int i = 0; i < 7; ++i) {
                tabs->setSelectedIndex(i);
                pasarAvisos(*ventana);
                fallos += !app.guardar(ruta(kPantallas[i]));
            }
            tabs->setSelectedIndex(0);
            if (auto* home = dynamic_cast<aplicacion::HomeViewController*>(tabs->viewControllerAtIndex(0))) {
                home->irASeccionConfiguracion();
                fallos += !app.guardar(ruta("configuracion"));
            }
        }
    }
    // The sections with a capo and the left hand, whose labels the tablet's settings strip adds.
    for (bool horizontal : {false, true}) {
        const ui::Dispositivo d = comun::dispositivoOrientado(tableta, horizontal);
        App app(d, QString::fromLatin1(idioma), 3, true);
        auto* tabs = app.delegado->tabBarController();
        const QString n = QStringLiteral("-capo-zurdo-%1-%2")
                              .arg(tableta ? "tableta" : "telefono")
                              .arg(horizontal ? "horizontal" : "vertical");
        for (int i = 1; i <= 3; ++i) {
            tabs->setSelectedIndex(i);
            pasarAvisos(*app.delegado->window());
            fallos += !app.guardar(carpeta + QLatin1Char('/') + QString::fromLatin1(kPantallas[i]) + n +
                                   QStringLiteral(".png"));
        }
    }
    // A tablet's window on a wide monitor with a seven-string tuning, a capo and the left hand: the
    // widest charts the chords screen draws, in the most cells a row holds.
    if (tableta) {
        App app(comun::dispositivoOrientado(true, true), QString::fromLatin1(idioma), 2, true);
        auto* tabs = app.delegado->tabBarController();
        tabs->setSelectedIndex(0);
        if (auto* home = dynamic_cast<aplicacion::HomeViewController*>(tabs->viewControllerAtIndex(0))) {
            secciones::DiccionarioConfiguracion d;
            d.afinacion = app.delegado->afinacionGuardada("standard7");
            home->ActualizarConfiguracion(d);
        }
        QWidget* ventana = app.delegado->window();
        ventana->setMinimumSize(1, 1);
        ventana->resize(2560, 1410);
        app.delegado->ventanaDispositivo()->asentar();
        for (int i = 1; i <= 3; ++i) {
            tabs->setSelectedIndex(i);
            pasarAvisos(*ventana);
            fallos += !app.guardar(carpeta + QLatin1Char('/') + QString::fromLatin1(kPantallas[i]) +
                                   QStringLiteral("-siete-cuerdas-capo-zurdo-tableta-2560x1410.png"));
        }
    }
    ui::Dispositivo::establecer(previo);
    return fallos;
}

// Each step of each section's help tour in one language and idiom, in both orientations, its bubbles
// over the screen they explain.
int pintarAyuda(const QString& carpeta, const char* idioma, bool tableta) {
    static const char* const kSecciones[] = {"", "acordes", "arpegios", "escalas"};
    const ui::Dispositivo previo = ui::Dispositivo::actual();
    int fallos = 0;
    for (bool horizontal : {false, true}) {
        for (int i = 1; i <= 3; ++i) {
            App app(comun::dispositivoOrientado(tableta, horizontal), QString::fromLatin1(idioma));
            auto* tabs = app.delegado->tabBarController();
            tabs->setSelectedIndex(i);
            auto* seccion = dynamic_cast<secciones::PantallaSeccion*>(tabs->viewControllerAtIndex(i));
            if (!seccion)
                continue;
            pasarAvisos(*app.delegado->window());
            seccion->mostrarAyuda();
            for (int paso = 1, pasoPrevio = -1;
                 paso <= 20 && seccion->recorridoAyuda().pasoActual() != pasoPrevio; ++paso) {
                pasoPrevio = seccion->recorridoAyuda().pasoActual();
                fallos += !app.guardar(carpeta + QLatin1Char('/') + QString::fromLatin1(kSecciones[i]) +
                                       QStringLiteral("-ayuda%1-%2-%3.png")
                                           .arg(paso)
                                           .arg(tableta ? "tableta" : "telefono")
                                           .arg(horizontal ? "horizontal" : "vertical"));
                seccion->recorridoAyuda().siguiente();
            }
        }
    }
    ui::Dispositivo::establecer(previo);
    return fallos;
}

int pintarVentana(const QString& carpeta) {
    const ui::Dispositivo previo = ui::Dispositivo::actual();
    int fallos = 0;
    pintarTamanos(carpeta, fallos);
    pintarAlertas(carpeta, fallos);
    ui::Dispositivo::establecer(previo);
    return fallos;
}

const galeria::Registro registro("ventana", pintarVentana);
const galeria::Registro enTelefono("pantallas-en-telefono",
                                   [](const QString& c) { return pintarPantallas(c, "en", false); });
const galeria::Registro enTableta("pantallas-en-tableta",
                                  [](const QString& c) { return pintarPantallas(c, "en", true); });
const galeria::Registro esTelefono("pantallas-es-telefono",
                                   [](const QString& c) { return pintarPantallas(c, "es", false); });
const galeria::Registro esTableta("pantallas-es-tableta",
                                  [](const QString& c) { return pintarPantallas(c, "es", true); });
const galeria::Registro jaTelefono("pantallas-ja-telefono",
                                   [](const QString& c) { return pintarPantallas(c, "ja", false); });
const galeria::Registro jaTableta("pantallas-ja-tableta",
                                  [](const QString& c) { return pintarPantallas(c, "ja", true); });
const galeria::Registro ayudaEnTelefono("ayuda-en-telefono",
                                        [](const QString& c) { return pintarAyuda(c, "en", false); });
const galeria::Registro ayudaEnTableta("ayuda-en-tableta",
                                       [](const QString& c) { return pintarAyuda(c, "en", true); });
const galeria::Registro ayudaEsTelefono("ayuda-es-telefono",
                                        [](const QString& c) { return pintarAyuda(c, "es", false); });
const galeria::Registro ayudaEsTableta("ayuda-es-tableta",
                                       [](const QString& c) { return pintarAyuda(c, "es", true); });
const galeria::Registro ayudaJaTelefono("ayuda-ja-telefono",
                                        [](const QString& c) { return pintarAyuda(c, "ja", false); });
const galeria::Registro ayudaJaTableta("ayuda-ja-tableta",
                                       [](const QString& c) { return pintarAyuda(c, "ja", true); });

}  // namespace
