#include <QApplication>
#include <QMessageBox>
#include <QScreen>
#include <cstdio>
#include <cstdlib>

#include "aplicacion/AppDelegate.h"
#include "aplicacion/DispositivoArranque.h"
#include "aplicacion/InstanciaUnica.h"
#include "aplicacion/Pantallas.h"
#include "aplicacion/SenalesSalida.h"
#include "modelo/Localizador.h"
#include "plataforma/almacen/FalloFatal.h"
#include "plataforma/audio/FabricaDispositivos.h"
#include "plataforma/audio/qt/DispositivoQt.h"
#include "plataforma/despacho/qt/DespachadorQt.h"
#include "plataforma/idiomas/BundleLocalization.h"
#include "plataforma/ui/Dispositivo.h"
#include "plataforma/ui/EstiloTactil.h"
#include "plataforma/ui/Fuentes.h"
#include "plataforma/ui/RegistroPantallas.h"

using aplicacion::AppDelegate;
using aplicacion::OpcionesAppDelegate;

// Arguments: --telefono or --tableta (the default), --horizontal, and --guia to open the first-run
// guide over the application for a manual look at it.
int main(int argc, char** argv) {
    // The lesson page's web view shares its rendering context with the windows; it must be asked
    // for before the application exists.
    QCoreApplication::setAttribute(Qt::AA_ShareOpenGLContexts);
    // Before the application: Qt reads the font configuration once, when it starts.
    ui::Fuentes::prepararRespaldos();
    QApplication app(argc, argv);
    QApplication::setApplicationName("DudavuQuillfret");
    QApplication::setApplicationVersion(QStringLiteral(DQ_VERSION_APLICACION));
    // The desktop matches the windows to the installed entry by this name and shows this icon for
    // every window, message boxes included.
    QGuiApplication::setDesktopFileName(QStringLiteral("DudavuQuillfret"));
    QApplication::setWindowIcon(AppDelegate::iconoAplicacion());
    ui::EstiloTactil::instalar();
    // SIGTERM and SIGINT quit through the run loop, so the on-quit save runs. Taken first: the
    // start-up below can wait on the user (a notice), and a session logging out meanwhile must
    // end the application the ordinary way, not kill it.
    aplicacion::SenalesSalida senales;

    // A second start brings the running window forward and ends here, before it opens the stores
    // the first one is using.
    aplicacion::InstanciaUnica instancia;
    if (!instancia.esPrincipal()) {
        if (!instancia.avisarPrincipal())
            std::fprintf(stderr, "DudavuQuillfret: already running, and it did not answer\n");
        return 0;
    }

    // The main run loop and the sound device every engine uses; both outlive the delegate below,
    // whose instrument posts to the one and plays through the other.
    despacho::DespachadorQt despachador;
    despacho::instalarDespachadorPrincipal(&despachador);
    audio::instalarFabricaDispositivos(audio::DispositivoQt::fabrica());
    const QScreen* pantalla = QGuiApplication::primaryScreen();
    ui::Dispositivo::establecer(aplicacion::dispositivoDeArranque(
        QApplication::arguments(), pantalla ? pantalla->availableGeometry().size() : QSize()));

    // Without usable music data nothing can work: say so clearly and stop.
    almacen::FalloFatal::establecerManejador([](const std::string& motivo) {
        std::fprintf(stderr, "DudavuQuillfret: %s\n", motivo.c_str());
        QMessageBox::critical(nullptr, "Dudavu Quillfret", QString::fromStdString(motivo));
        std::exit(1);
    });

    OpcionesAppDelegate opciones;
    // Once the window is on view a notice is an alert inside it; before, at start-up, a dialog of
    // its own is all there is.
    AppDelegate* avisador = nullptr;
    opciones.avisarUsuario = [&avisador](const std::string& mensaje) {
        std::fprintf(stderr, "DudavuQuillfret: %s\n", mensaje.c_str());
        const QString texto = QString::fromStdString(mensaje);
        if (!avisador || !avisador->avisarEnVentana(texto))
            QMessageBox::warning(nullptr, "Dudavu Quillfret", texto);
    };
    AppDelegate delegado(std::move(opciones));
    avisador = &delegado;
    AppDelegate::establecerCompartido(&delegado);
    modelo::establecerLocalizador(idiomas::funcionLocalizacion(), idiomas::versionIdioma);
    aplicacion::registrarPantallas(ui::RegistroPantallas::global());

    delegado.applicationDidFinishLaunching();
    if (senales.pedida()) {
        // Asked to quit while a start-up notice was up: the main loop would never hear it again.
        delegado.applicationWillTerminate();
        return 0;
    }
    if (QApplication::arguments().contains(QStringLiteral("--guia")))
        delegado.mostrarGuia();
    delegado.observarCicloDeVida();
    QObject::connect(&instancia, &aplicacion::InstanciaUnica::activacionPedida, &delegado,
                     [&delegado] { delegado.traerAlFrente(); });
    QObject::connect(&app, &QCoreApplication::aboutToQuit, &delegado,
                     [&delegado] { delegado.applicationWillTerminate(); });
    return app.exec();
}
