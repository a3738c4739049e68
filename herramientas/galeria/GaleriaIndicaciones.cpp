// What a new user meets on a machine with no sound output: home's basic-mode hint, each section's
// first-visit hint with the no-sound notice beside it, the chords screen's second hint on a later
// visit, and a voicing tapped once the notice has been read; in English and Japanese, on phone and
// tablet, in both orientations ("indicaciones-<language>").

#include <QCoreApplication>
#include <QTimer>

#include <memory>

#include "AppGaleria.h"
#include "Galeria.h"
#include "acordes/SeccionAcordesViewController.h"
#include "aplicacion/AppDelegate.h"
#include "aplicacion/HomeViewController.h"
#include "aplicacion/Pantallas.h"
#include "comun/CarpetaTemporal.h"
#include "plataforma/animacion/AnimacionPropiedad.h"
#include "plataforma/audio/DispositivoNulo.h"
#include "plataforma/despacho/DespachadorVirtual.h"
#include "plataforma/idiomas/BundleLocalization.h"
#include "plataforma/llavero/LlaveroMemoria.h"
#include "plataforma/preferencias/ClavesPreferencias.h"
#include "plataforma/preferencias/PreferenciasMemoria.h"
#include "plataforma/ui/Dispositivo.h"
#include "plataforma/ui/RegistroPantallas.h"
#include "plataforma/ui/TabBarController.h"
#include "secciones/EstiloVistaAyuda.h"
#include "secciones/VistaAyuda.h"

namespace {

namespace pc = preferencias::claves;

// A first run in basic mode with no sound device: no hint seen yet.
struct Estreno {
    Estreno(const ui::Dispositivo& d, const QString& idioma)
        : idiomaPrevio(idiomas::BundleLocalization::sharedInstance().language()) {
        idiomas::BundleLocalization::sharedInstance().setLanguage(idioma);
        for (const char* clave : {pc::indicadorAyudaMostrado, pc::indicadorBuscadorAcordesMostrado,
                                  pc::indicadorModoMostrado, pc::indicadorLeccionesMostrado})
            prefs.escribirBool(QString::fromLatin1(clave), false);
        prefs.escribirBool(pc::configModo, true);
        despacho::instalarDespachadorPrincipal(&reloj);
        ui::Dispositivo::establecer(d);
        aplicacion::registrarPantallas(registro);
        aplicacion::OpcionesAppDelegate o;
        o.carpetaDocumentos = carpeta.ruta();
        o.opcionesGuitarra.dispositivo = std::make_shared<audio::DispositivoNulo>();
        o.opcionesGuitarra.despachador = &reloj;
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
    ~Estreno() {
        aplicacion::AppDelegate::establecerCompartido(nullptr);
        delegado.reset();
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        despacho::instalarDespachadorPrincipal(nullptr);
        idiomas::BundleLocalization::sharedInstance().setLanguage(idiomaPrevio);
    }
    bool guardar(const QString& ruta) {
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        usuario.terminar();
        // A hint's text pulses: shown at its fullest.
        for (auto* v : delegado->window()->findChildren<secciones::VistaAyuda*>())
            if (auto* pulso = v->pulso())
                pulso->setCurrentTime(secciones::estilo::kDuracionPulsoAyudaMs);
        return galeria::guardar(*delegado->window(), ruta);
    }
    ui::TabBarController* tabs() const { return delegado->tabBarController(); }

    despacho::DespachadorVirtual reloj;
    QString idiomaPrevio;
    comun::CarpetaTemporal carpeta{"dq_galeria_indicaciones_"};
    preferencias::PreferenciasMemoria prefs;
    llavero::LlaveroMemoria llavero;
    // Holds the animation clock; the hints are then marked unseen again.
    galeria::ComoUnUsuario usuario{prefs};
    ui::RegistroPantallas registro;
    std::unique_ptr<aplicacion::AppDelegate> delegado;
};

// The notice's time run out, as once it has been read.
void leerAvisos(QWidget& ventana) {
    QCoreApplication::processEvents();
    for (auto* t : ventana.findChildren<QTimer*>(QStringLiteral("temporizadorAvisoSinSonido")))
        if (t->isActive())
            t->start(0);
    QCoreApplication::processEvents();
}

int pintarIndicaciones(const QString& carpeta, const char* idioma) {
    const ui::Dispositivo previo = ui::Dispositivo::actual();
    int fallos = 0;
    for (const galeria::Dispositivo& v : galeria::kDispositivos) {
        Estreno app(galeria::dispositivo(v), QString::fromLatin1(idioma));
        const auto ruta = [&](const char* que) {
            return carpeta + QLatin1Char('/') + QString::fromLatin1(que) + QLatin1Char('-') +
                   QString::fromLatin1(v.nombre) + QStringLiteral(".png");
        };
        auto* tabs = app.tabs();
        fallos += !app.guardar(ruta("home"));
        // Put away as a tap does on the way to a section.
        app.delegado->tabBarController()->viewControllerAtIndex(0)->cerrarPresentado(false);
        for (int i : {1, 3}) {
            tabs->setSelectedIndex(i);
            fallos += !app.guardar(ruta(i == 1 ? "acordes-primera-visita" : "escalas-primera-visita"));
        }
        tabs->setSelectedIndex(0);
        tabs->setSelectedIndex(1);
        fallos += !app.guardar(ruta("acordes-segunda-visita"));
        auto* acordes = dynamic_cast<acordes::SeccionAcordesViewController*>(tabs->viewControllerAtIndex(1));
        if (!acordes)
            continue;
        acordes->cerrarPresentado(false);
        leerAvisos(*app.delegado->window());
        acordes->celdaDeGridPulsadaEnIndice(1);
        fallos += !app.guardar(ruta("acordes-voz-tocada"));
    }
    ui::Dispositivo::establecer(previo);
    return fallos;
}

const galeria::Registro enIndicaciones("indicaciones-en",
                                       [](const QString& c) { return pintarIndicaciones(c, "en"); });
const galeria::Registro jaIndicaciones("indicaciones-ja",
                                       [](const QString& c) { return pintarIndicaciones(c, "ja"); });

}  // namespace
