#include <QApplication>
#include <QMessageBox>
#include <cstdio>
#include <cstdlib>

#include "aplicacion/AppDelegate.h"
#include "aplicacion/VentanaNotas.h"
#include "modelo/Localizador.h"
#include "plataforma/almacen/FalloFatal.h"
#include "plataforma/audio/FabricaDispositivos.h"
#include "plataforma/audio/qt/DispositivoQt.h"
#include "plataforma/despacho/qt/DespachadorQt.h"
#include "plataforma/idiomas/BundleLocalization.h"
#include "plataforma/preferencias/ClavesPreferencias.h"
#include "plataforma/preferencias/Preferencias.h"
#include "plataforma/ui/Dispositivo.h"

using aplicacion::AppDelegate;
using aplicacion::OpcionesAppDelegate;
using aplicacion::VentanaNotas;

int main(int argc, char** argv) {
    QApplication app(argc, argv);
    QApplication::setApplicationName("DudavuQuillfret");

    // The main run loop and the sound device every engine uses; both outlive the delegate below,
    // whose instrument posts to the one and plays through the other.
    despacho::DespachadorQt despachador;
    despacho::instalarDespachadorPrincipal(&despachador);
    audio::instalarFabricaDispositivos(audio::DispositivoQt::fabrica());
    ui::Dispositivo::establecer(ui::Dispositivo::desdeArgumentos(QApplication::arguments()));

    // Without usable music data nothing can work: say so clearly and stop.
    almacen::FalloFatal::establecerManejador([](const std::string& motivo) {
        std::fprintf(stderr, "DudavuQuillfret: %s\n", motivo.c_str());
        QMessageBox::critical(nullptr, "Dudavu Quillfret", QString::fromStdString(motivo));
        std::exit(1);
    });

    OpcionesAppDelegate opciones;
    opciones.avisarUsuario = [](const std::string& mensaje) {
        std::fprintf(stderr, "DudavuQuillfret: %s\n", mensaje.c_str());
        QMessageBox::warning(nullptr, "Dudavu Quillfret", QString::fromStdString(mensaje));
    };
    AppDelegate delegado(std::move(opciones));
    AppDelegate::establecerCompartido(&delegado);

    // The interface language: --idioma <code>, else the one the system prefers.
    auto& bundle = idiomas::BundleLocalization::sharedInstance();
    QString idioma = bundle.localizacionSistema();
    const QStringList argumentos = QApplication::arguments();
    int i = argumentos.indexOf("--idioma");
    if (i >= 0 && i + 1 < argumentos.size())
        idioma = argumentos[i + 1];
    bundle.setLanguage(idioma);
    delegado.setIdiomaSeleccionado(bundle.language().toStdString());
    delegado.setIdiomaNombresAcordesEscalasSeleccionado(bundle.language().toStdString());
    modelo::establecerLocalizador(idiomas::funcionLocalizacion());

    delegado.managedObjectContext();  // builds the whole store stack before any screen
    const QString afinacion =
        preferencias::Preferencias::estandar().textoParaClave(preferencias::claves::configIdAfinacion);
    delegado.inicializarDudavura(afinacion.isEmpty() ? "standard" : afinacion.toStdString());
    QObject::connect(&app, &QCoreApplication::aboutToQuit,
                     [&delegado] { delegado.applicationWillTerminate(); });

    VentanaNotas ventana(delegado);
    ventana.show();
    return app.exec();
}
