#pragma once

#include <QIcon>
#include <QObject>
#include <QPointer>
#include <QStringList>
#include <QUrl>
#include <QWidget>

#include <cstdint>
#include <filesystem>
#include <functional>
#include <memory>
#include <string>

#include "aplicacion/ConfiguracionAplicacion.h"
#include "guitarra/Dudavura.h"
#include "modelo/Afinaciones.h"
#include "plataforma/almacen/ContextoObjetos.h"
#include "plataforma/almacen/ControladorResultados.h"
#include "plataforma/almacen/CoordinadorAlmacenes.h"
#include "plataforma/almacen/Esquema.h"
#include "plataforma/servicios/ServiciosAplicacion.h"
#include "secciones/IndiceSeccion.h"

struct sqlite3;
namespace preferencias {
class Preferencias;
}
namespace idiomas {
class BundleLocalization;
}
namespace llavero {
class Llavero;
}
namespace secciones {
class CaminoConfiguracion;
class NavegadorSecciones;
}  // namespace secciones
namespace ui {
class RegistroPantallas;
class TabBarController;
class ViewController;
}  // namespace ui

namespace aplicacion {

class InhibidorReposo;
class PrecargaSecciones;
class PresentadorAlertas;
class UsoYValoracion;
class VentanaDispositivo;

struct OpcionesAppDelegate {
    // Empty: the bundled resource "<DQ_NOMBRE_STORE_BASE>.sqlite".
    std::filesystem::path rutaStoreBase{};
    // Empty: the user's data folder ($XDG_DATA_HOME/DudavuQuillfret).
    std::filesystem::path carpetaDocumentos{};
    // How the user is told about the stores (a kept-aside file, a failed save); stderr when empty.
    std::function<void(const std::string& mensaje)> avisarUsuario{};
    // Device, dispatcher and samples of the shared instrument; empty members take the
    // application's (its device factory, main dispatcher and resource bundle).
    guitarra::OpcionesDudavura opcionesGuitarra{};
    // The user defaults; null: the application's.
    preferencias::Preferencias* preferencias = nullptr;
    // The interface-language bundle; null: the shared one. Its system localization is the system
    // language the launch settles the selections from.
    idiomas::BundleLocalization* bundle = nullptr;
    // Where the screens come from; null: the application's registry.
    ui::RegistroPantallas* pantallas = nullptr;
    // Opens an address (the review page, the web site, a mail); empty: the desktop's handler.
    std::function<bool(const QUrl&)> abrirUrl{};
    // The review page, web site, feedback and contact addresses; the build's by default.
    DireccionesAplicacion direcciones = DireccionesAplicacion::deLaConstruccion();
    // Puts a text on the clipboard (an address nothing could open); empty: the desktop's clipboard.
    std::function<void(const QString&)> copiar{};
    // Analytics, messaging, social events, the review prompt and the desktop's URL handler; null
    // members take the application's.
    servicios::ServiciosAplicacion servicios{};
    // The store of usage minutes and rating answers; null: the application's.
    llavero::Llavero* llavero = nullptr;
    // Where the rating questions and notices show; null: drawn inside the main window.
    PresentadorAlertas* alertas = nullptr;
    // The section tabs are built in idle time once the first frame is painted, so a tab opens as
    // fast the first time as later (needs the instrument's dispatcher or the main one); false: each
    // tab is built on its first visit.
    bool precargarSecciones = true;
};

// The application delegate: hosts the object-store stack, built on first use and kept for the
// run, the three language selections the model reads at every name lookup, the shared instrument
// and the main window with its hidden tab navigation; maps the application's life cycle.
class AppDelegate : public QObject {
    Q_OBJECT
  public:
    static constexpr std::uint8_t idiomaNotasOriginal = 0;
    static constexpr std::uint8_t idiomaNotasIngles = 1;
    static constexpr int kNumeroSecciones = 7;
    // The application's version, a build setting.
    static QString versionAplicacion();
    // The capo frets the settings offer; a stored value outside is clamped into them.
    static constexpr int kTrasteCapoMaximo = 12;
    // Storyboard and identifier of each tab screen on this kind of device.
    static std::pair<QString, QString> pantallaDeSeccion(secciones::IndiceSeccion indice, bool tableta);

    explicit AppDelegate(OpcionesAppDelegate opciones = {});
    ~AppDelegate();
    AppDelegate(const AppDelegate&) = delete;
    AppDelegate& operator=(const AppDelegate&) = delete;

    // The process-wide delegate ("the shared application's delegate"); tests install their own.
    static AppDelegate* compartido();
    static void establecerCompartido(AppDelegate* delegado);
    // Resource name of the base store, a build setting.
    static std::string nombreStoreBase();

    const almacen::EsquemaModelo& managedObjectModel() const;
    // First call opens both stores. A base store that cannot be used ends start-up through
    // almacen::FalloFatal with a clear message; an unreadable user store is kept aside and the
    // user is told once.
    almacen::CoordinadorAlmacenes& persistentStoreCoordinator();
    // First call builds the coordinator and loads every stored object once.
    almacen::ContextoObjetos& managedObjectContext();
    sqlite3* storeBase();
    sqlite3* storeUsuario();
    std::filesystem::path applicationDocumentsDirectory() const;

    // Built-in tunings by category, then identificador; sections by category.
    almacen::ControladorResultados<modelo::Afinaciones>& fetchedResultsControllerAfinaciones();
    // User tunings by category, then the typed name; sections by category.
    almacen::ControladorResultados<modelo::Afinaciones>& fetchedResultsControllerAfinacionesUsuario();

    // The tuning saved under `clave`: a built-in one first, else a user one; nullptr when neither
    // has it (the instrument then takes its default). A one-off query, so the shared tuning
    // controllers keep whatever predicate their screens set.
    std::shared_ptr<modelo::Afinaciones> afinacionGuardada(const std::string& clave);

    // Saves the context when it has changes. A failed save is reported to the user and to the
    // caller (false); the context is back at the stored state and the application goes on.
    bool guardarContexto();
    // Termination: saves pending changes. Any screen still presented disappears first, so the
    // settings it holds reach their receiver before the save.
    bool applicationWillTerminate();

    // ---- Launch ----

    // Runs the launch in its fixed order: stores, the three languages, the saved mode, the shared
    // instrument and the tab navigation opened on home.
    bool applicationDidFinishLaunching();
    // The interface languages, in the order the settings list them, and those whose chord, scale
    // and tuning names default to English.
    static const QStringList& idiomasSoportados();
    static const QStringList& idiomasConInglesPorDefectoEnNombresAcordesEscalas();
    // The system language: the system-chosen localization when it is supported, else "en".
    const std::string& idiomaSistema() const { return idiomaSistema_; }
    void actualizarIdiomaSeleccionado(const std::string& codigo) { setIdiomaSeleccionado(codigo); }
    void actualizarIdiomaNombresAcordesEscalasSeleccionado(const std::string& codigo) {
        setIdiomaNombresAcordesEscalasSeleccionado(codigo);
    }

    // Builds the seven tab screens and shows home (or the tab saved under "configSeccion" when
    // "indicadorLeccionesMostrado" allows it) in the main window, replacing the guide if it was up.
    void mostrarApp();
    // The tab controller has no bar or overflow chrome to hide; kept for the screens that call it
    // after a rotation.
    void ocultarMoreNavigationController() {}
    // Runs every tab screen's load step again after a language change: a playing metronome stops
    // before its screen reloads, a listening tuner is deactivated after. Then the root and tonic
    // symbols of the chord and scale types follow the new language.
    void reloadViews();
    // Shows the first-run guide in the main window until it calls mostrarApp.
    void mostrarGuia();
    // Shows the main window in front, restored if it was minimized (another start asked for it).
    void traerAlFrente();

    QWidget* window() const { return ventana_.get(); }
    // What makes the window's size the device's bounds; null until the window exists.
    VentanaDispositivo* ventanaDispositivo() const { return ventanaDispositivo_; }
    // The application's icon, as the desktop's menu shows it (the installed file is the same).
    static QIcon iconoAplicacion();
    ui::TabBarController* tabBarController() const { return tabBarController_; }
    // The idle-time building of the section tabs; null when there is none (see the options).
    const PrecargaSecciones* precargaSecciones() const;
    // The tab screens' way to each other, over the tab controller.
    secciones::NavegadorSecciones* navegador() const;
    // The one path for settings: whoever presents the settings screen (home, a section screen) hands
    // what it reports here; the instrument, the note naming and the defaults take it once, then every
    // tab screen that shows a setting (home, the three sections, the tuner) learns it, in tab order.
    // Null while the first-run guide is up.
    secciones::CaminoConfiguracion* caminoConfiguracion() const;
    idiomas::BundleLocalization& bundle() const;
    preferencias::Preferencias& preferencias() const;
    llavero::Llavero& llavero() const;
    // Usage minutes, the rating question and the feedback mail; made on first use.
    UsoYValoracion& uso();
    // Where alerts show: the one the options gave, else drawn inside the main window.
    PresentadorAlertas& alertas();
    // Tells the user `mensaje` in an alert inside the main window, with one button that puts it away;
    // false, showing nothing, while the window is not on view (start-up, before it opens).
    bool avisarEnVentana(const QString& mensaje);
    // Opens the feedback mail (the contact page when no mail program takes it).
    void mosrtrarEmail();
    // Opens an address through the desktop (or the handler the options gave).
    bool abrirUrl(const QUrl& url) const;
    // The same, and when nothing opens it the user is told, with the address to copy.
    void abrirDireccion(const QString& direccion);
    const DireccionesAplicacion& direcciones() const { return opciones_.direcciones; }
    const servicios::ServiciosAplicacion& servicios() const { return opciones_.servicios; }
    // An address the application was asked to open: the social client's answer.
    bool applicationOpenUrl(const QUrl& url, const QString& aplicacionOrigen, const QVariant& anotacion);
    ui::RegistroPantallas& pantallas() const;
    // The text of a string-table key with every "%@" replaced by `argumento`.
    QString textoConArgumento(const char* clave, const QString& argumento) const;
    // The same with "%1$@", "%2$@", ... replaced by the arguments in turn ("%@" by the first).
    QString textoConArgumentos(const char* clave, const QStringList& argumentos) const;

    // ---- Life cycle ----

    // Follows the application's state and the main window's visibility: minimized or hidden is
    // the background; restored from it, foreground then active; the first show is active. A plain
    // focus change only resigns (it happens all the time on a desktop and must not restart the
    // usage measurement).
    void observarCicloDeVida();
    void applicationWillResignActive() {}
    // True once the application is closing: screens leave their sheets without new prompts.
    bool terminando() const { return terminando_; }
    void applicationDidEnterBackground();
    void applicationWillEnterForeground();
    void applicationDidBecomeActive();

  signals:
    // The usage measurement's start and stop.
    void medicionIniciada();
    void medicionDetenida();

  public:
    const std::string& idiomaSeleccionado() const;
    void setIdiomaSeleccionado(std::string codigo);
    const std::string& idiomaNombresAcordesEscalasSeleccionado() const;
    void setIdiomaNombresAcordesEscalasSeleccionado(std::string codigo);
    std::uint8_t idiomaNotas() const;
    void setIdiomaNotas(std::uint8_t valor);

    bool runningOnMacCatalyst() const { return false; }

    // The shared instrument; null until inicializarDudavura has run.
    guitarra::Dudavura* guitarra() const { return guitarra_.get(); }
    // The same instrument for the screens that keep a share of it.
    const std::shared_ptr<guitarra::Dudavura>& guitarraCompartida() const { return guitarra_; }
    // The shared instrument's device and dispatcher, which the metronome plays through as well.
    const guitarra::OpcionesDudavura& opcionesAudio() const { return opciones_.opcionesGuitarra; }
    // Creates the shared instrument tuned to the tuning saved under `clave` (a built-in one first,
    // else a user one; empty or unknown: the instrument's default tuning), with the capo from
    // "configCapo" (kept within the neck) and the hand from "configModoZurdo", sound on.
    void inicializarDudavura(const std::string& clave);

  protected:
    bool eventFilter(QObject* objeto, QEvent* evento) override;

  private:
    void avisar(const std::string& mensaje) const;
    // Tells the user store's notice, if it has one not yet told.
    void avisarAlmacen();
    // Tells the user where a settings or keychain file that could not be opened was kept.
    void avisarArchivosApartados();
    void seleccionarIdiomasArranque();
    void refrescarSimbolos();
    void cerrarPresentaciones();
    void mostrarEnVentana(QWidget* raiz);

    std::string idiomaSistema_ = "en";
    std::unique_ptr<QWidget> ventana_;
    InhibidorReposo* inhibidor_ = nullptr;              // a child of the delegate
    VentanaDispositivo* ventanaDispositivo_ = nullptr;  // a child of the delegate
    QPointer<QWidget> raiz_;
    ui::TabBarController* tabBarController_ = nullptr;  // owned by the window
    QPointer<PrecargaSecciones> precarga_;              // a child of the tab controller
    std::unique_ptr<secciones::NavegadorSecciones> navegador_;
    std::unique_ptr<secciones::CaminoConfiguracion> caminoConfiguracion_;
    bool enSegundoPlano_ = false;
    bool terminando_ = false;
    // Notices given so far: one given while the window closes must be read before it goes.
    mutable int avisosDados_ = 0;
    int avisoAlmacenDado_ = 0;
    bool activadaUnaVez_ = false;
    bool apartadosAvisados_ = false;
    bool observaPreferencias_ = false;

    OpcionesAppDelegate opciones_;
    std::unique_ptr<almacen::CoordinadorAlmacenes> coordinador_;
    std::unique_ptr<almacen::ContextoObjetos> contexto_;
    std::unique_ptr<almacen::ControladorResultados<modelo::Afinaciones>> afinaciones_;
    std::unique_ptr<almacen::ControladorResultados<modelo::Afinaciones>> afinacionesUsuario_;
    // Last, so the instrument's engine stops before the stores it read its tuning from go away.
    std::shared_ptr<guitarra::Dudavura> guitarra_;
    std::unique_ptr<PresentadorAlertas> alertasPropias_;
    std::unique_ptr<UsoYValoracion> uso_;
};

// A text of the interface language: the shared delegate's bundle answers (the application's, or the
// one a test gave it); without a delegate, the shared bundle.
QString textoLocalizado(const QString& clave);

}  // namespace aplicacion
