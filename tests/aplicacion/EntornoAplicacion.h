#pragma once

// The application on a temporary user store and in-memory user defaults: its instrument plays into an offline
// device on virtual time, its interface bundle takes the system language the test gives, and its
// screens come from the test's registry (the real ones unless the test registers fakes).
#include <gtest/gtest.h>

#include <QApplication>

#include <filesystem>
#include <memory>
#include <optional>

#include "aplicacion/AppDelegate.h"
#include "aplicacion/Pantallas.h"
#include "aplicacion/PresentadorAlertas.h"
#include "comun/CarpetaTemporal.h"
#include "modelo/Localizador.h"
#include "modelo/SeleccionIdiomas.h"
#include "plataforma/audio/DispositivoOffline.h"
#include "plataforma/despacho/DespachadorVirtual.h"
#include "plataforma/idiomas/BundleLocalization.h"
#include "plataforma/llavero/LlaveroMemoria.h"
#include "plataforma/preferencias/PreferenciasMemoria.h"
#include "plataforma/servicios/AnaliticaRegistro.h"
#include "plataforma/servicios/EventosSocialesRegistro.h"
#include "plataforma/servicios/MensajeriaRegistro.h"
#include "plataforma/servicios/SolicitudResenaRegistro.h"
#include "plataforma/ui/Dispositivo.h"
#include "plataforma/ui/RegistroPantallas.h"

namespace prueba {

// Kept for the process and never destroyed: the pointing device the test events create must not
// outlive it at exit.
inline void aplicacionQt() {
    static int argc = 1;
    static char nombre[] = "tests_aplicacion";
    static char* argv[] = {nombre, nullptr};
    if (!QApplication::instance())
        new QApplication(argc, argv);
}

// Keeps each alert until the test answers it by button index.
struct AlertasGrabadas : aplicacion::PresentadorAlertas {
    void mostrar(const QString& titulo, const QStringList& botones, int c,
                 std::function<void(int)> alElegir) override {
        cancelar = c;
        titulos << titulo;
        ultimosBotones = botones;
        pendiente = std::move(alElegir);
        abierta = true;
    }
    void mostrarConMensaje(const QString& titulo, const QString& mensaje, const QStringList& botones, int c,
                           std::function<void(int)> alElegir) override {
        mensajes << mensaje;
        mostrar(titulo, botones, c, std::move(alElegir));
    }
    // Answering when no alert is up is the test's mistake, not a silent no-op.
    void responder(int i) {
        if (!abierta) {
            ADD_FAILURE() << "no alert is up to answer";
            return;
        }
        abierta = false;
        auto f = std::move(pendiente);
        pendiente = nullptr;
        if (f)
            f(i);
    }
    QStringList titulos;
    QStringList mensajes;  // of the alerts shown with one
    QStringList ultimosBotones;
    std::function<void(int)> pendiente;
    bool abierta = false;
    int cancelar = -1;
};

struct ExtrasEntorno {
    // The rating flow's alerts are recorded in `alertas` and answered by the test, instead of
    // showing over the window.
    bool grabarAlertas = false;
    // The product's addresses; none: test addresses for all of them.
    std::optional<aplicacion::DireccionesAplicacion> direcciones;
};

struct EntornoAplicacion {
    // `carpetaUsuario`: where the user store lives (empty: a folder of its own), so two runs can
    // share one.
    explicit EntornoAplicacion(const QString& idiomaSistema = QStringLiteral("es"),
                               ui::Dispositivo dispositivoPantalla = ui::Dispositivo::telefono(),
                               std::filesystem::path carpetaUsuario = {}, ExtrasEntorno extras = {})
        : carpeta(temporal.ruta()),
          dispositivoAnterior(ui::Dispositivo::actual()),
          bundlePropio(idiomas::BundleLocalization::conTablasIncluidas(idiomaSistema)),
          bundle(*bundlePropio),
          localizador([this](const std::string& clave) {
              return bundle.texto(QString::fromStdString(clave)).toStdString();
          }) {
        aplicacionQt();
        ui::Dispositivo::establecer(dispositivoPantalla);
        carpetaUsuario_ = carpetaUsuario.empty() ? carpeta / "usuario" : carpetaUsuario;
        grabarAlertas_ = extras.grabarAlertas;
        direccionesPropias_ = extras.direcciones;
        delegado = std::make_unique<aplicacion::AppDelegate>(opciones());
        aplicacion::AppDelegate::establecerCompartido(delegado.get());
    }
    ~EntornoAplicacion() {
        delegado.reset();
        ui::Dispositivo::establecer(dispositivoAnterior);
        std::error_code ec;
        std::filesystem::remove_all(carpeta, ec);
    }

    // The application quit as a user quits it (the on-quit save, then the delegate and its window
    // gone) and a new one made as main.cpp makes it, on the same settings, keychain and user store;
    // the interface bundle and the language selections are back as a new process finds them. The
    // caller launches it.
    void reiniciar() {
        delegado->applicationWillTerminate();
        delegado.reset();
        bundle.setLanguage(bundle.localizacionSistema());
        modelo::seleccionIdiomas() = {};
        delegado = std::make_unique<aplicacion::AppDelegate>(opciones());
        aplicacion::AppDelegate::establecerCompartido(delegado.get());
    }

    // The delegate's options: this environment's folders, stores, services and recorders.
    aplicacion::OpcionesAppDelegate opciones() {
        aplicacion::OpcionesAppDelegate o;
        o.carpetaDocumentos = carpetaUsuario_;
        o.opcionesGuitarra.dispositivo = dispositivoAudio;
        o.opcionesGuitarra.despachador = &despachador;
        o.preferencias = &preferencias;
        o.bundle = &bundle;
        o.pantallas = &registro;
        o.llavero = &llavero;
        o.servicios.analitica = analitica;
        o.servicios.mensajeria = mensajeria;
        o.servicios.eventosSociales = eventosSociales;
        o.servicios.resena = resena;
        o.avisarUsuario = [this](const std::string& m) { avisos.push_back(m); };
        o.abrirUrl = [this](const QUrl& u) {
            direcciones.push_back(u);
            return abreDirecciones;
        };
        o.direcciones = direccionesPropias_.value_or(direccionesProducto);
        o.copiar = [this](const QString& t) { copiados.push_back(t); };
        if (grabarAlertas_)
            o.alertas = &alertas;
        return o;
    }

    static std::filesystem::path carpetaNueva() {
        std::random_device r;
        auto c =
            std::filesystem::temp_directory_path() / ("dq_app_" + std::to_string(r()) + std::to_string(r()));
        std::filesystem::create_directories(c);
        return c;
    }

    // The real screens, for tests of the application as it runs.
    void registrarPantallasReales() { aplicacion::registrarPantallas(registro); }

    comun::CarpetaTemporal temporal{"dq_app_"};
    std::filesystem::path carpeta;
    ui::Dispositivo dispositivoAnterior;
    modelo::SeleccionIdiomasTemporal selecciones{{}};
    preferencias::PreferenciasMemoria preferencias;
    std::unique_ptr<idiomas::BundleLocalization> bundlePropio;
    idiomas::BundleLocalization& bundle;
    modelo::LocalizadorTemporal localizador;
    ui::RegistroPantallas registro;
    std::shared_ptr<audio::DispositivoOffline> dispositivoAudio =
        std::make_shared<audio::DispositivoOffline>();
    despacho::DespachadorVirtual despachador;
    std::vector<std::string> avisos;
    std::vector<QUrl> direcciones;
    // What the desktop's handler answers for every address, and the texts put on the clipboard.
    bool abreDirecciones = true;
    std::vector<QString> copiados;
    // The product's addresses unless the extras give others (a build's own are empty).
    aplicacion::DireccionesAplicacion direccionesProducto{
        QStringLiteral("https://tienda.example/resena"), QStringLiteral("https://dudavuquillfret.example"),
        QStringLiteral("comentarios@dudavuquillfret.example"),
        QStringLiteral("https://dudavuquillfret.example/contacto"), QString()};
    AlertasGrabadas alertas;
    llavero::LlaveroMemoria llavero;
    std::shared_ptr<servicios::AnaliticaRegistro> analitica =
        std::make_shared<servicios::AnaliticaRegistro>();
    std::shared_ptr<servicios::MensajeriaRegistro> mensajeria =
        std::make_shared<servicios::MensajeriaRegistro>();
    std::shared_ptr<servicios::EventosSocialesRegistro> eventosSociales =
        std::make_shared<servicios::EventosSocialesRegistro>();
    std::shared_ptr<servicios::SolicitudResenaRegistro> resena =
        std::make_shared<servicios::SolicitudResenaRegistro>();
    std::unique_ptr<aplicacion::AppDelegate> delegado;

  private:
    std::filesystem::path carpetaUsuario_;
    bool grabarAlertas_ = false;
    std::optional<aplicacion::DireccionesAplicacion> direccionesPropias_;
};

}  // namespace prueba
