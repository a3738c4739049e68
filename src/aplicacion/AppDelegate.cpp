/*
 * Runs the application as a whole: opens the stores, chooses the languages, tunes the guitar,
 * builds the tabbed screens in one window and follows that window to the background and back.
 * applicationDidFinishLaunching sets the order, since the languages refresh stored symbols, the
 * guitar needs the context and the screens need the guitar. Several collaborators are built on
 * first request and kept, and those given in the options replace the shared ones. Notices pass
 * through avisar, whose count decides whether a closing window may really close.
 * observarCicloDeVida has to come after the window exists, or no event filter is installed.
 */
#include "aplicacion/AppDelegate.h"

#include <QClipboard>
#include <QEvent>
#include <QGuiApplication>
#include <QVBoxLayout>
#include <QWindowStateChangeEvent>

#include <algorithm>
#include <cstdio>
#include <cstdlib>

#include "aplicacion/ConfiguracionAplicacion.h"
#include "aplicacion/InhibidorReposo.h"
#include "aplicacion/Mensajes.h"
#include "aplicacion/NavegadorAplicacion.h"
#include "aplicacion/PrecargaSecciones.h"
#include "aplicacion/PresentadorAlertasVentana.h"
#include "aplicacion/UsoYValoracion.h"
#include "aplicacion/VentanaDispositivo.h"
#include "modelo/Acordes.h"
#include "modelo/Escalas.h"
#include "modelo/SeleccionIdiomas.h"
#include "plataforma/almacen/FalloFatal.h"
#include "plataforma/idiomas/BundleLocalization.h"
#include "plataforma/llavero/Llavero.h"
#include "plataforma/preferencias/ClavesPreferencias.h"
#include "plataforma/preferencias/Preferencias.h"
#include "plataforma/recursos/Recursos.h"
#include "plataforma/servicios/CentroNotificaciones.h"
#include "plataforma/ui/Dispositivo.h"
#include "plataforma/ui/RegistroPantallas.h"
#include "plataforma/ui/TabBarController.h"
#include "plataforma/ui/ViewController.h"
#include "secciones/CaminoConfiguracion.h"
#include "secciones/PantallaSeccion.h"
#include "vistas/mastil/MastilDudavuraView.h"

using guitarra::Dudavura;
using guitarra::OpcionesDudavura;

#ifndef DQ_VERSION_APLICACION
// Used when the build defines no version of its own.
#define DQ_VERSION_APLICACION "0"
#endif

#ifndef DQ_NOMBRE_STORE_BASE
#define DQ_NOMBRE_STORE_BASE "DudavuQuillfretBase"
#endif

namespace aplicacion {

namespace {
// Returns a reference to the static pointer, so the same function serves for reading and for
// assigning. The pointer does not own the delegate.
AppDelegate*& delegadoCompartido() {
    static AppDelegate* d = nullptr;
    return d;
}
}  // namespace

namespace pc = preferencias::claves;

AppDelegate::AppDelegate(OpcionesAppDelegate opciones) : opciones_(std::move(opciones)) {
    // The services are dereferenced without a test from here on, so they are completed before
    // anything else can ask for one.
    opciones_.servicios.completar();
}

AppDelegate::~AppDelegate() {
    // The callback registered at launch captures this object, while the preferences can be the
    // shared instance, which outlives it. Without the reset a later failed write would call into a
    // destroyed delegate.
    if (observaPreferencias_)
        preferencias().alFallarEscritura({});
    uso_.reset();  // its timers go before the dispatcher may
    // The screens hold stored objects and the instrument: they go before the stores do.
    ventana_.reset();
    // Destroying a delegate that is not the registered one leaves the registered one in place.
    if (delegadoCompartido() == this)
        delegadoCompartido() = nullptr;
}

AppDelegate* AppDelegate::compartido() {
    return delegadoCompartido();
}
void AppDelegate::establecerCompartido(AppDelegate* d) {
    delegadoCompartido() = d;
}
QString AppDelegate::versionAplicacion() {
    return QStringLiteral(DQ_VERSION_APLICACION);
}

std::string AppDelegate::nombreStoreBase() {
    return DQ_NOMBRE_STORE_BASE;
}

void AppDelegate::avisar(const std::string& mensaje) const {
    // Counted whichever way the message is delivered: the close handling compares this number
    // before and after it closes the presented screens.
    ++avisosDados_;
    if (opciones_.avisarUsuario)
        opciones_.avisarUsuario(mensaje);
    else
        std::fprintf(stderr, "DudavuQuillfret: %s\n", mensaje.c_str());
}

void AppDelegate::avisarArchivosApartados() {
    if (apartadosAvisados_)
        return;
    // Set before the notices go out, so a second call during one of them tells nothing twice.
    apartadosAvisados_ = true;
    // Each was set aside when its store first opened in this run; the next start finds a fresh
    // file, so the user hears of it this once.
    if (const QString ruta = preferencias().archivoApartado(); !ruta.isEmpty())
        avisar(textoConArgumento("Aviso ajustes apartado", ruta).toStdString());
    if (const QString ruta = llavero().archivoApartado(); !ruta.isEmpty())
        avisar(textoConArgumento("Aviso llavero apartado", ruta).toStdString());
    // A file the disk failed to read was left as it is, and is read again at the next start.
    if (const QString ruta = preferencias().archivoNoLeido(); !ruta.isEmpty())
        avisar(textoConArgumento("Aviso ajustes no leidos", ruta).toStdString());
    if (const QString ruta = llavero().archivoNoLeido(); !ruta.isEmpty())
        avisar(textoConArgumento("Aviso llavero no leido", ruta).toStdString());
}

const almacen::EsquemaModelo& AppDelegate::managedObjectModel() const {
    return almacen::EsquemaModelo::instancia();
}

std::filesystem::path AppDelegate::applicationDocumentsDirectory() const {
    return opciones_.carpetaDocumentos.empty() ? almacen::CoordinadorAlmacenes::carpetaDatosUsuario()
                                               : opciones_.carpetaDocumentos;
}

// Opens the stores on the first call and hands out the same coordinator afterwards. A base path
// given in the options wins over the one found among the resources.
almacen::CoordinadorAlmacenes& AppDelegate::persistentStoreCoordinator() {
    if (coordinador_)
        return *coordinador_;
    std::filesystem::path base = opciones_.rutaStoreBase;
    if (base.empty())
        base = recursos::rutaRecurso(nombreStoreBase(), "sqlite");
    if (base.empty()) {
        // Not in the bundle: the message names the file and every folder it was looked for in.
        QStringList carpetas;
        for (const auto& c : recursos::carpetasRecursos())
            carpetas << QString::fromStdString(c.string());
        const char* variable = std::getenv("DQ_RECURSOS");
        if (carpetas.isEmpty())
            carpetas << (variable && *variable ? QString::fromLocal8Bit(variable)
                                               : QStringLiteral("(no resource folder)"));
        // A coordinator without a base store is made before the fatal error, so there is an object
        // to return a reference to if the handler comes back.
        coordinador_ = std::make_unique<almacen::CoordinadorAlmacenes>(
            almacen::OpcionesAlmacenes{{}, applicationDocumentsDirectory(), "DudavuQuillfretUsuario.sqlite"});
        almacen::FalloFatal::terminar(
            textoConArgumentos("Error base no encontrada",
                               {QString::fromStdString(nombreStoreBase() + ".sqlite"), carpetas.join(", ")})
                .toStdString());
        return *coordinador_;  // only reached when a test's handler returns
    }
    coordinador_ = std::make_unique<almacen::CoordinadorAlmacenes>(
        almacen::OpcionesAlmacenes{base, applicationDocumentsDirectory(), "DudavuQuillfretUsuario.sqlite"});
    // A damaged base store and unusable data lead to different messages; both carry the
    // coordinator's own error text.
    if (!coordinador_->abrir()) {
        almacen::FalloFatal::terminar(textoConArgumento(coordinador_->baseDanada()
                                                            ? "Error instalacion danada"
                                                            : "Error datos inutilizables",
                                                        QString::fromStdString(coordinador_->error()))
                                          .toStdString());
        return *coordinador_;  // only reached when a test's handler returns
    }
    avisarAlmacen();
    return *coordinador_;
}

void AppDelegate::avisarAlmacen() {
    // Each notice once: the store gives a second one when the disk fails it after it opened.
    if (!coordinador_ || coordinador_->claveAviso().empty() ||
        coordinador_->numeroAviso() == avisoAlmacenDado_)
        return;
    // Noted by number and not by a plain flag, so a second, different notice still gets through
    // while the same one is not repeated.
    avisoAlmacenDado_ = coordinador_->numeroAviso();
    QStringList argumentos;
    for (const auto& a : coordinador_->argumentosAviso())
        argumentos << QString::fromStdString(a);
    // A notice that names a cause ends with it: in the user's language where a key says it.
    if (const auto& causa = coordinador_->claveCausaAviso(); !causa.empty() && !argumentos.isEmpty())
        argumentos.back() = bundle().texto(QString::fromStdString(causa));
    avisar(textoConArgumentos(coordinador_->claveAviso().c_str(), argumentos).toStdString());
}

// Builds the context over the opened stores on the first call. Nearly everything that reads stored
// objects comes through here, so the first caller pays for opening and loading.
almacen::ContextoObjetos& AppDelegate::managedObjectContext() {
    if (contexto_)
        return *contexto_;
    auto& coordinador = persistentStoreCoordinator();
    contexto_ = std::make_unique<almacen::ContextoObjetos>(coordinador);
    // Loading is tried only with a base store open; without one, persistentStoreCoordinator has
    // already reported the failure.
    if (coordinador.storeBase() && !contexto_->cargar())
        almacen::FalloFatal::terminar(
            textoConArgumento("Error datos inutilizables", QString::fromStdString(contexto_->ultimoError()))
                .toStdString());
    // Asked again after loading, as the store may have raised another notice since it opened. One
    // already given is skipped by its number.
    avisarAlmacen();
    return *contexto_;
}

sqlite3* AppDelegate::storeBase() {
    return persistentStoreCoordinator().storeBase();
}
sqlite3* AppDelegate::storeUsuario() {
    return persistentStoreCoordinator().storeUsuario();
}

// Built on the first call and then shared, so every caller works with the same controller. It
// sorts by category and then by identifier, whereas the user's own tunings are sorted by category
// and then by name.
almacen::ControladorResultados<modelo::Afinaciones>& AppDelegate::fetchedResultsControllerAfinaciones() {
    if (!afinaciones_)
        afinaciones_ = std::make_unique<almacen::ControladorResultados<modelo::Afinaciones>>(
            managedObjectContext(),
            almacen::PeticionBusqueda{
                "Afinaciones", {}, {{"categoria"}, {"identificador"}}, "categoria", 100, ""});
    return *afinaciones_;
}

almacen::ControladorResultados<modelo::Afinaciones>&
AppDelegate::fetchedResultsControllerAfinacionesUsuario() {
    if (!afinacionesUsuario_)
        afinacionesUsuario_ = std::make_unique<almacen::ControladorResultados<modelo::Afinaciones>>(
            managedObjectContext(),
            almacen::PeticionBusqueda{
                "AfinacionesUsuario", {}, {{"categoria"}, {"nombre_usuario"}}, "categoria", 0, ""});
    return *afinacionesUsuario_;
}

// Looks for the key among the supplied tunings first and then among the user's, so a supplied one
// wins if both hold it. The result is null when neither does.
std::shared_ptr<modelo::Afinaciones> AppDelegate::afinacionGuardada(const std::string& clave) {
    for (auto* controlador :
         {&fetchedResultsControllerAfinaciones(), &fetchedResultsControllerAfinacionesUsuario()}) {
        // A separate query built from the controller's request: setting the predicate on the
        // shared controller itself would narrow the list that others read from it.
        almacen::ControladorResultados<modelo::Afinaciones> consulta(managedObjectContext(),
                                                                     controlador->peticion());
        if (!consulta.establecerPredicado("(id_afinacion = %@)", {clave}) || !consulta.ejecutar()) {
            // A failed query is fatal, unlike a key that is not found. The null is returned only
            // if the handler comes back.
            almacen::FalloFatal::terminar("The tunings cannot be read: " + consulta.error());
            return nullptr;
        }
        if (!consulta.objetos().empty())
            return consulta.objetos().front();
    }
    return nullptr;
}

void AppDelegate::inicializarDudavura(const std::string& clave) {
    std::shared_ptr<modelo::Afinaciones> afinacion;
    // An empty key skips the search, and the guitar is then tuned with a null tuning, as it is
    // when the key is unknown.
    if (!clave.empty())
        afinacion = afinacionGuardada(clave);

    // A copy, since it is moved into the guitar below while the options kept here are read again
    // later, for instance for their dispatcher.
    OpcionesDudavura opciones = opciones_.opcionesGuitarra;
    opciones.contexto = &managedObjectContext();
    guitarra_ = std::make_shared<Dudavura>(std::move(opciones));
    guitarra_->afinar(afinacion);

    const auto& prefs = preferencias();
    // A hand-edited settings file must not put the capo where the settings cannot show it.
    const int capo = prefs.enteroParaClave(preferencias::claves::configCapo);
    // A stored -3 becomes 0, and a number past the last allowed fret becomes that fret.
    guitarra_->setCapoEnTraste(std::clamp(capo, 0, kTrasteCapoMaximo));
    guitarra_->setModoZurdo(prefs.boolParaClave(preferencias::claves::configModoZurdo));
    guitarra_->conmutarSonido(true);
}

// Returns true when there is nothing to save, including when no context was ever built. On a
// failure the user is told and the changes stay unsaved.
bool AppDelegate::guardarContexto() {
    if (!contexto_ || !contexto_->tieneCambios())
        return true;
    if (contexto_->guardar())
        return true;
    // A cause with a key of its own is told in the user's language; otherwise the store's raw
    // error text is used.
    const std::string& causa = contexto_->claveCausaError();
    avisar(textoConArgumento("Aviso guardado fallido", causa.empty()
                                                           ? QString::fromStdString(contexto_->ultimoError())
                                                           : bundle().texto(QString::fromStdString(causa)))
               .toStdString());
    return false;
}

bool AppDelegate::applicationWillTerminate() {
    // Comes before the save below: screens hand over what they hold as they close, and changes
    // made after the save would be lost.
    cerrarPresentaciones();
    // Ending with the window up (a signal, a log-out) never passes through the background: the
    // minutes of this stay are counted here. A measurement already stopped adds nothing.
    if (uso_)
        uso_->stopMeasuring();
    const bool guardado = guardarContexto();
    // The process ends anyway; stopping mid-shutdown would only lose the message.
    if (!guardado)
        std::fprintf(stderr, "DudavuQuillfret: pending changes were not saved at quit\n");
    return guardado;
}

// An instance given in the options takes precedence over the shared one. The preferences, the key
// store and the screen registry are chosen in the same way, so code in this class should go
// through these accessors.
idiomas::BundleLocalization& AppDelegate::bundle() const {
    return opciones_.bundle ? *opciones_.bundle : idiomas::BundleLocalization::sharedInstance();
}

preferencias::Preferencias& AppDelegate::preferencias() const {
    return opciones_.preferencias ? *opciones_.preferencias : preferencias::Preferencias::estandar();
}

bool AppDelegate::abrirUrl(const QUrl& url) const {
    return opciones_.abrirUrl ? opciones_.abrirUrl(url) : opciones_.servicios.abridorUrl->abrir(url);
}

secciones::NavegadorSecciones* AppDelegate::navegador() const {
    return navegador_.get();
}

secciones::CaminoConfiguracion* AppDelegate::caminoConfiguracion() const {
    return caminoConfiguracion_.get();
}

ui::RegistroPantallas& AppDelegate::pantallas() const {
    return opciones_.pantallas ? *opciones_.pantallas : ui::RegistroPantallas::global();
}

QString AppDelegate::textoConArgumento(const char* clave, const QString& argumento) const {
    QString t = bundle().texto(QString::fromUtf8(clave));
    t.replace(QStringLiteral("%@"), argumento);
    return t;
}

// Fills a translated text with its arguments. With "a" and "b", the text "%2$@: %1$@" becomes "b:
// a"; a plain "%@" gets the first argument wherever it appears.
QString AppDelegate::textoConArgumentos(const char* clave, const QStringList& argumentos) const {
    QString t = bundle().texto(QString::fromUtf8(clave));
    // Positional first, so a language can order the arguments as its grammar needs.
    for (qsizetype i = 0; i < argumentos.size(); ++i)
        t.replace(QLatin1Char('%') + QString::number(i + 1) + QStringLiteral("$@"), argumentos[i]);
    if (!argumentos.isEmpty())
        t.replace(QStringLiteral("%@"), argumentos.front());
    return t;
}

// ---- Launch ----

const QStringList& AppDelegate::idiomasSoportados() {
    // Compared as whole strings, script suffix included, so a system language missing from this
    // list falls back to English.
    static const QStringList l{"en", "es", "fr", "de", "it", "ja", "ko", "zh-Hans", "zh-Hant"};
    return l;
}

const QStringList& AppDelegate::idiomasConInglesPorDefectoEnNombresAcordesEscalas() {
    // For these languages chord and scale names start out in English until the user has a stored
    // choice.
    static const QStringList l{"ja", "ko", "zh-Hans", "zh-Hant"};
    return l;
}

std::pair<QString, QString> AppDelegate::pantallaDeSeccion(secciones::IndiceSeccion seccion, bool tableta) {
    // Indexed by the section's number, so the order has to follow the enumeration. A section added
    // there needs its identifier here at the same position.
    static const char* const identificadores[kNumeroSecciones] = {"Home",
                                                                  "SeccionAcordesViewController",
                                                                  "SeccionArpegiosViewController",
                                                                  "SeccionEscalasViewController",
                                                                  "Afinador",
                                                                  "Metronomo",
                                                                  "Lecciones"};
    using I = secciones::IndiceSeccion;
    // These three have separate phone and tablet storyboards; the other sections share a common
    // one.
    const bool delDispositivo = seccion == I::Acordes || seccion == I::Arpegios || seccion == I::Escalas;
    // Keeps a number outside the enumeration from reading past the table.
    const int indice = std::clamp(static_cast<int>(seccion), 0, kNumeroSecciones - 1);
    const QString storyboard = delDispositivo ? ui::RegistroPantallas::storyboardDispositivo(tableta)
                                              : QStringLiteral("StoryboardComun");
    return {storyboard, QString::fromLatin1(identificadores[indice])};
}

bool AppDelegate::applicationDidFinishLaunching() {
    auto& serv = opciones_.servicios;
    serv.eventosSociales->aplicacionLanzada();
    uso();  // no rating alert is up yet; ready before the window's first show starts a measurement
    // Made once even if the launch runs again, and owned by this object as its parent.
    if (!inhibidor_) {
        inhibidor_ = new InhibidorReposo(this);
        inhibidor_->inhibir();
    }
    // Every write of the settings is checked from here on; the first that fails is told once, as
    // a store that cannot be written is.
    if (!observaPreferencias_) {
        observaPreferencias_ = true;
        preferencias().alFallarEscritura([this](const QString& ubicacion, const QString& motivo) {
            avisar(textoConArgumentos("Aviso ajustes no guardados", {ubicacion, bundle().texto(motivo)})
                       .toStdString());
        });
    }
    managedObjectContext();  // both stores open before anything reads them
    // Needs the context opened just above: refrescarSimbolos does nothing while there is none, and
    // the symbols would keep their old language.
    seleccionarIdiomasArranque();
    avisarArchivosApartados();
    auto& prefs = preferencias();
    const QString guardada = prefs.textoParaClave(pc::configIdAfinacion);
    // A missing setting means the standard tuning. One that is present but empty stays empty, and
    // inicializarDudavura then looks nothing up.
    const std::string afinacion = prefs.contiene(pc::configIdAfinacion) ? guardada.toStdString() : "standard";
    // Saving the tuning this run started from along with every other setting is no change of this
    // run's over another run's choice.
    prefs.partirDe(pc::configIdAfinacion, QString::fromStdString(afinacion));
    // The first start stores the default at once, so later readers find a real value and not the
    // false of a missing key.
    if (!prefs.contiene(pc::configModo)) {
        prefs.escribirBool(pc::configModo, true);
        prefs.sincronizar();
    }
    // Before mostrarApp, which copies the guitar's shared pointer into the configuration path;
    // built later, the path would hold an empty one.
    inicializarDudavura(afinacion);
    mostrarApp();
    serv.analitica->configurar();
    serv.mensajeria->configurar();
    // The token is published as a notification, so whoever needs it can listen without knowing the
    // messaging service.
    serv.mensajeria->establecerReceptorToken([](const QString& token) {
        servicios::CentroNotificaciones::compartido().publicar(
            QString::fromLatin1(servicios::kNotificacionTokenMensajeria), {{QStringLiteral("token"), token}});
    });
    // A review is requested only when the key store holds exactly this answer.
    if (llavero().texto(QStringLiteral("leGusta")) == QStringLiteral("SI"))
        serv.resena->pedirResena();
    return true;
}

PresentadorAlertas& AppDelegate::alertas() {
    if (opciones_.alertas)
        return *opciones_.alertas;
    // The presenter gets a function and not the window itself: uso() asks for it during launch,
    // before mostrarEnVentana has made any window.
    if (!alertasPropias_)
        alertasPropias_ = std::make_unique<PresentadorAlertasVentana>([this] { return window(); });
    return *alertasPropias_;
}

// Returns false without showing anything while there is no visible window, so the caller can pick
// another way to tell the user. The button pressed is ignored, as there is just one.
bool AppDelegate::avisarEnVentana(const QString& mensaje) {
    if (!ventana_ || !ventana_->isVisible())
        return false;
    alertas().mostrarConMensaje(QStringLiteral("Dudavu Quillfret"), mensaje,
                                {bundle().texto(QStringLiteral("Aceptar"))}, 0, [](int) {});
    return true;
}

UsoYValoracion& AppDelegate::uso() {
    // Built once, on the first call. The functions handed over run when they are needed, so a text
    // requested after a change of language comes out in the new one. They capture this object,
    // which is why the destructor drops the tracker itself.
    if (!uso_) {
        PresentadorAlertas* alertas = &this->alertas();
        DependenciasUso d;
        d.despachador = opciones_.opcionesGuitarra.despachador ? opciones_.opcionesGuitarra.despachador
                                                               : despacho::despachadorPrincipal();
        d.llavero = &llavero();
        d.alertas = alertas;
        d.abrirUrl = [this](const QUrl& u) { return abrirUrl(u); };
        d.texto = [this](const QString& clave) { return bundle().texto(clave); };
        d.urlCorreo = [this] { return urlCorreoComentarios(opciones_.direcciones); };
        d.correoComentarios = opciones_.direcciones.correoComentarios;
        d.paginaContacto = QUrl(opciones_.direcciones.paginaContacto);
        d.copiar = [this](const QString& t) {
            if (opciones_.copiar)
                opciones_.copiar(t);
            else if (QClipboard* c = QGuiApplication::clipboard())
                c->setText(t);
        };
        uso_ = std::make_unique<UsoYValoracion>(std::move(d));
    }
    return *uso_;
}

void AppDelegate::mosrtrarEmail() {
    uso().mosrtrarEmail();
}

void AppDelegate::abrirDireccion(const QString& direccion) {
    // The address goes in twice, as a link to open and as plain text for the notice.
    uso().abrirOAvisar(QUrl(direccion), direccion);
}

llavero::Llavero& AppDelegate::llavero() const {
    return opciones_.llavero ? *opciones_.llavero : llavero::Llavero::compartido();
}

bool AppDelegate::applicationOpenUrl(const QUrl& url, const QString& aplicacionOrigen,
                                     const QVariant& anotacion) {
    return opciones_.servicios.eventosSociales->abrirUrl(url, aplicacionOrigen, anotacion);
}

// Settles the interface language and the language of chord and scale names, storing a default for
// either setting that is missing. The system language is kept apart from the selected one, so
// choosing English does not lose it.
void AppDelegate::seleccionarIdiomasArranque() {
    auto& prefs = preferencias();
    auto& b = bundle();
    if (prefs.contiene(pc::configIdioma)) {
        // A stored true forces English. It is set before language() is read below, so that the
        // selection takes it into account.
        if (prefs.boolParaClave(pc::configIdioma))
            b.setLanguage(QStringLiteral("en"));
    } else {
        prefs.escribirBool(pc::configIdioma, false);
        prefs.sincronizar();
    }

    const QString preferida = b.localizacionSistema();
    if (idiomasSoportados().contains(preferida)) {
        idiomaSistema_ = preferida.toStdString();
        actualizarIdiomaSeleccionado(b.language().toStdString());
    } else {
        // An unsupported system language makes both the system language and the selected one
        // English, whatever the setting says.
        idiomaSistema_ = "en";
        actualizarIdiomaSeleccionado("en");
    }

    bool nombresEnIngles;
    if (prefs.contiene(pc::configIdiomaNombresAcordesEscalas)) {
        nombresEnIngles = prefs.boolParaClave(pc::configIdiomaNombresAcordesEscalas);
    } else {
        nombresEnIngles = idiomasConInglesPorDefectoEnNombresAcordesEscalas().contains(preferida);
        prefs.escribirBool(pc::configIdiomaNombresAcordesEscalas, nombresEnIngles);
        prefs.sincronizar();
    }
    // With no stored choice, a system in "ja" gets names in "en", while one in "fr" gets them in
    // "fr".
    actualizarIdiomaNombresAcordesEscalasSeleccionado(nombresEnIngles ? "en" : idiomaSistema_);
    refrescarSimbolos();
}

void AppDelegate::refrescarSimbolos() {
    // Tests the member so that a mere change of symbols never opens the stores.
    if (!contexto_)
        return;
    modelo::Acordes::actualizarSimbolosFundamentales(*contexto_);
    modelo::Escalas::actualizarSimbolosTonica(*contexto_);
}

QIcon AppDelegate::iconoAplicacion() {
    return QIcon(QStringLiteral(":/escritorio/DudavuQuillfret.svg"));
}

// Puts a widget in the main window as its root, making the window on the first call. The same
// window stays for later roots, so its size, its event filter and its device handling carry over.
// The window itself is not shown here.
void AppDelegate::mostrarEnVentana(QWidget* raiz) {
    if (!ventana_) {
        ventana_ = std::make_unique<QWidget>();
        ventana_->setObjectName(QStringLiteral("ventanaPrincipal"));
        ventana_->setWindowTitle(QStringLiteral("Dudavu Quillfret"));
        ventana_->setWindowIcon(iconoAplicacion());
        auto* capa = new QVBoxLayout(ventana_.get());
        capa->setContentsMargins(0, 0, 0, 0);
        capa->setSpacing(0);
        const QSizeF limites = ui::Dispositivo::actual().limitesPantalla;
        ventana_->resize(limites.toSize());
        // Asks for the root each time, since the root is replaced while this object stays.
        ventanaDispositivo_ = new VentanaDispositivo(
            *ventana_, [this] { return raiz_.data(); }, this);
    }
    QWidget* anterior = raiz_;
    // Showing the current root again must stop here: the steps below would otherwise hide and
    // delete it.
    if (anterior == raiz)
        return;
    ventana_->layout()->addWidget(raiz);
    raiz->show();
    raiz_ = raiz;
    if (anterior) {
        ventana_->layout()->removeWidget(anterior);
        anterior->hide();
        // Deleted from the event loop, because the change of root may have been started by code of
        // the old root that is still running.
        anterior->deleteLater();
    }
    // The new root takes the window's size now, not at the next turn of the event loop.
    ventana_->layout()->activate();
}

// Builds the sections and the objects that connect them, then makes them the window's root. It can
// be called again to replace the guide or an earlier set of tabs.
void AppDelegate::mostrarApp() {
    auto& prefs = preferencias();
    int primera = prefs.enteroParaClave(pc::configSeccion);
    // Home comes first until the lessons indicator has been set, and also when the stored number
    // is not a section, such as -1 or kNumeroSecciones itself.
    if (!prefs.boolParaClave(pc::indicadorLeccionesMostrado) || primera < 0 || primera >= kNumeroSecciones)
        primera = static_cast<int>(secciones::IndiceSeccion::Home);
    setIdiomaNotas(static_cast<std::uint8_t>(prefs.enteroParaClave(pc::configIdiomaNotas) != 0));

    auto& registro = pantallas();
    const bool tableta = ui::Dispositivo::actual().esTableta();
    std::vector<ui::ViewController*> pantallas;
    for (int i = 0; i < kNumeroSecciones; ++i) {
        // Created in section order, so a tab's index equals its section number. reloadViews and
        // the preloading both rely on that.
        const auto [storyboard, identificador] =
            pantallaDeSeccion(static_cast<secciones::IndiceSeccion>(i), tableta);
        pantallas.push_back(registro.instanciar(storyboard, identificador));
    }
    auto* tabs = new ui::TabBarController;
    tabs->setViewControllers(pantallas);
    tabBarController_ = tabs;
    navegador_ = std::make_unique<NavegadorAplicacion>(*tabs);
    secciones::CaminoConfiguracion::Destinos destinos;
    destinos.guitarra = guitarra_;
    destinos.preferencias = &prefs;
    // Holds the tabs weakly: once they are destroyed the list comes out empty. A screen that
    // receives no configuration leaves a null in its place, which keeps positions equal to section
    // numbers.
    destinos.receptores = [tabs = QPointer<ui::TabBarController>(tabs)] {
        std::vector<secciones::ReceptorConfiguracion*> r;
        for (int i = 0; tabs && i < tabs->numeroPantallas(); ++i)
            r.push_back(dynamic_cast<secciones::ReceptorConfiguracion*>(tabs->viewControllerAtIndex(i)));
        return r;
    };
    destinos.fijarIdiomaNotas = [this](bool ingles) {
        setIdiomaNotas(ingles ? idiomaNotasIngles : idiomaNotasOriginal);
    };
    destinos.trasteCapoMaximo = kTrasteCapoMaximo;
    caminoConfiguracion_ = std::make_unique<secciones::CaminoConfiguracion>(std::move(destinos));
    for (ui::ViewController* vc : pantallas) {
        // Only screens that implement the section interface are wired. They get plain pointers,
        // and this object keeps ownership of the navigator and the path.
        if (auto* seccion = dynamic_cast<secciones::PantallaSeccion*>(vc)) {
            seccion->setNavegador(navegador_.get());
            seccion->setPreferencias(&prefs);
            seccion->setCaminoConfiguracion(caminoConfiguracion_.get());
        }
    }
    ocultarMoreNavigationController();
    // The tabs being replaced build nothing more.
    delete precarga_;
    mostrarEnVentana(tabs);
    ventana_->show();
    tabs->setSelectedIndex(primera);
    despacho::Despachador* cola = opciones_.opcionesGuitarra.despachador
                                      ? opciones_.opcionesGuitarra.despachador
                                      : despacho::despachadorPrincipal();
    // Without a dispatcher nothing is built ahead.
    if (opciones_.precargarSecciones && cola) {
        using I = secciones::IndiceSeccion;
        // The chords tab first: it has the most to build. The neck's pictures, which all three
        // share and which are most of a first neck, take a step of their own.
        precarga_ = new PrecargaSecciones(
            *tabs,
            {static_cast<int>(I::Acordes), static_cast<int>(I::Arpegios), static_cast<int>(I::Escalas)},
            *cola, {[] { vistas::MastilDudavuraView::prepararImagenes(false); }});
    }
}

const PrecargaSecciones* AppDelegate::precargaSecciones() const {
    return precarga_.data();
}

void AppDelegate::traerAlFrente() {
    QWidget* w = window();
    if (!w)
        return;
    // Clears just the minimized bit, so a maximized window comes back maximized.
    w->setWindowState((w->windowState() & ~Qt::WindowMinimized) | Qt::WindowActive);
    w->show();
    w->raise();
    w->activateWindow();
}

void AppDelegate::mostrarGuia() {
    auto& registro = pantallas();
    ui::ViewController* guia =
        registro.instanciar(QStringLiteral("Tutorial"), QStringLiteral("TutorialViewController"));
    // A guide that cannot be created leaves the current screens untouched.
    if (!guia)
        return;
    // Loaded before it is shown, so the widgets it builds show with it.
    guia->cargarVistaSiHaceFalta();
    // With no tab controller, reloadViews and cerrarPresentaciones have no screens to go through
    // while the guide is up.
    tabBarController_ = nullptr;
    delete precarga_;
    mostrarEnVentana(guia);
    // Dropped once the guide has replaced the tabs, because the section screens were handed plain
    // pointers to both objects.
    navegador_.reset();
    caminoConfiguracion_.reset();
    ventana_->show();
    // The guide is the window's root, with no tab controller around it, so its appearance steps
    // are called from here.
    guia->viewWillAppear(false);
    guia->viewDidAppear(false);
}

void AppDelegate::reloadViews() {
    // The screens read the root and tonic symbols while they reload, so these change first.
    refrescarSimbolos();
    if (!tabBarController_)
        return;
    for (int i = 0; i < tabBarController_->numeroPantallas(); ++i) {
        ui::ViewController* vc = tabBarController_->viewControllerAtIndex(i);
        if (!vc)
            continue;
        // A running metronome is stopped before its screen loads again. The message toggles, so it
        // is sent only when the screen says it is running; otherwise it would start it.
        if (i == static_cast<int>(secciones::IndiceSeccion::Metronomo) &&
            mensajes::preguntar(vc, "estadoMetronomo"))
            mensajes::mandar(vc, "cambiarEstadoMetronomo");
        // A screen never shown loads once; a loaded one runs its load step again.
        if (vc->vistaCargada())
            vc->viewDidLoad();
        else
            vc->cargarVistaSiHaceFalta();
        // Asked after the load step, unlike the metronome, so a tuner that is active at that point
        // ends up switched off.
        if (i == static_cast<int>(secciones::IndiceSeccion::Afinador) &&
            mensajes::preguntar(vc, "estadoActivo"))
            mensajes::mandar(vc, "desactivar");
    }
}

void AppDelegate::cerrarPresentaciones() {
    // Set even when there are no tabs to go through.
    terminando_ = true;
    if (!tabBarController_)
        return;
    for (int i = 0; i < tabBarController_->numeroPantallas(); ++i) {
        ui::ViewController* vc = tabBarController_->viewControllerAtIndex(i);
        if (vc && vc->presentado())
            vc->cerrarPresentado(false);
    }
}

// ---- Life cycle ----

void AppDelegate::observarCicloDeVida() {
    // The window has to exist by now, which means after mostrarApp or mostrarGuia.
    if (ventana_)
        ventana_->installEventFilter(this);
    connect(qGuiApp, &QGuiApplication::applicationStateChanged, this, [this](Qt::ApplicationState estado) {
        if (estado == Qt::ApplicationInactive)
            applicationWillResignActive();
    });
    // A window shown before the filter was installed has already had its Show event, so the first
    // activation is made here. The flag keeps the filter from making it again.
    if (ventana_ && ventana_->isVisible() && !activadaUnaVez_) {
        activadaUnaVez_ = true;
        applicationDidBecomeActive();
    }
}

bool AppDelegate::eventFilter(QObject* objeto, QEvent* evento) {
    if (objeto == ventana_.get()) {
        const bool minimizada = ventana_->windowState() & Qt::WindowMinimized;
        switch (evento->type()) {
            case QEvent::WindowStateChange:
            case QEvent::Hide:
            case QEvent::Show: {
                // Minimized and hidden both count as background. Minimizing can bring a state
                // change and then a Hide: the first sets enSegundoPlano_ and the second finds
                // nothing left to do. On return the foreground step runs before the activation.
                const bool fuera = minimizada || !ventana_->isVisible();
                if (fuera && !enSegundoPlano_) {
                    enSegundoPlano_ = true;
                    applicationDidEnterBackground();
                } else if (!fuera && enSegundoPlano_) {
                    enSegundoPlano_ = false;
                    applicationWillEnterForeground();
                    applicationDidBecomeActive();
                } else if (!fuera && !activadaUnaVez_) {
                    activadaUnaVez_ = true;
                    applicationDidBecomeActive();
                }
                break;
            }
            case QEvent::Close: {
                // The window closing ends the application: presented screens hand their settings
                // over while everything still exists.
                const int antes = avisosDados_;
                cerrarPresentaciones();
                // What they handed over could not be kept (the settings cannot be written): the
                // notice is in the window, which stays for it to be read; closing again ends the
                // application, as the notice has been given.
                if (avisosDados_ != antes) {
                    // The application goes on, so the mark left by cerrarPresentaciones is taken
                    // back.
                    terminando_ = false;
                    evento->ignore();
                    // Returning true ends the event here, so the window never handles the close
                    // and stays open.
                    return true;
                }
                break;
            }
            default:
                break;
        }
    }
    return QObject::eventFilter(objeto, evento);
}

void AppDelegate::applicationDidEnterBackground() {
    uso().stopMeasuring();
    emit medicionDetenida();
}

// On a return from the background applicationDidBecomeActive follows at once, so listeners receive
// medicionIniciada from both.
void AppDelegate::applicationWillEnterForeground() {
    uso().startMeasuring();
    emit medicionIniciada();
}

void AppDelegate::applicationDidBecomeActive() {
    uso().startMeasuring();
    emit medicionIniciada();
}

// The language choices live in the model's shared selection and not in this object, so model code
// can read them without a delegate. These accessors only pass through to it.
const std::string& AppDelegate::idiomaSeleccionado() const {
    return modelo::seleccionIdiomas().idiomaSeleccionado;
}
void AppDelegate::setIdiomaSeleccionado(std::string c) {
    modelo::seleccionIdiomas().idiomaSeleccionado = std::move(c);
}
const std::string& AppDelegate::idiomaNombresAcordesEscalasSeleccionado() const {
    return modelo::seleccionIdiomas().idiomaNombresAcordesEscalasSeleccionado;
}
void AppDelegate::setIdiomaNombresAcordesEscalasSeleccionado(std::string c) {
    modelo::seleccionIdiomas().idiomaNombresAcordesEscalasSeleccionado = std::move(c);
}
std::uint8_t AppDelegate::idiomaNotas() const {
    return modelo::seleccionIdiomas().idiomaNotas;
}
void AppDelegate::setIdiomaNotas(std::uint8_t v) {
    // Stored as 0 or 1, whatever non-zero value comes in.
    modelo::seleccionIdiomas().idiomaNotas = v ? 1 : 0;
}

QString textoLocalizado(const QString& clave) {
    // Before a delegate is registered, or after it is gone, the text comes from the general
    // lookup, so this can be called at any time.
    if (const AppDelegate* d = AppDelegate::compartido())
        return d->bundle().texto(clave);
    return idiomas::localizado(clave);
}

}  // namespace aplicacion
