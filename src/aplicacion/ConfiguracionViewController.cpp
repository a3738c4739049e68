/*
 * Runs the settings screen on a working copy of the settings. The presenter fills that copy with
 * establecerValores before loading, the controls change it, and diccionarioConfiguracion packs it
 * for the delegate. Picking a tuning, opening the editor and saving an edit send it at once; other
 * changes wait for the next sending, at the latest when the screen disappears. inicializar
 * rebuilds list, texts, states and layout from the copy, and also runs after a language change or
 * an edit. Visibility must be settled before ajustarInterfaz, which lays out according to what is
 * hidden.
 */
#include "aplicacion/ConfiguracionViewController.h"

#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QScrollArea>
#include <QSlider>

#include <algorithm>

#include "afinador/pantalla/EdicionAfinacionViewController.h"
#include "aplicacion/AppDelegate.h"
#include "aplicacion/ConfiguracionAplicacion.h"
#include "aplicacion/ControlSegmentado.h"
#include "aplicacion/DeslizadorCapo.h"
#include "aplicacion/DisposicionConfiguracion.h"
#include "aplicacion/EstiloConfiguracion.h"
#include "aplicacion/EtiquetaNotasAfinacion.h"
#include "aplicacion/PopoverTextoAyuda.h"
#include "aplicacion/internal/PinturaConfiguracion.h"
#include "guitarra/Dudavura.h"
#include "plataforma/idiomas/BundleLocalization.h"
#include "plataforma/preferencias/ClavesPreferencias.h"
#include "plataforma/preferencias/Preferencias.h"
#include "plataforma/ui/Dispositivo.h"
#include "plataforma/ui/Fuentes.h"
#include "plataforma/ui/Interruptor.h"
#include "plataforma/ui/RegistroPantallas.h"
#include "secciones/FilasTablaSeccion.h"
#include "vistas/botones/BotonVectorView.h"
#include "vistas/botones/BotonVolverView.h"

namespace aplicacion {

namespace ec = estilo_configuracion;
namespace pc = preferencias::claves;
using internal::fondo;
using internal::fuente;
using internal::texto;
using secciones::DiccionarioConfiguracion;

namespace {

// Pointers to the six optional fields, so that loading and packing can loop over them. The order
// is that of opciones_, of the switches and of the text keys below.
std::optional<bool> DiccionarioConfiguracion::*const kOpciones[6] = {
    &DiccionarioConfiguracion::aperturaManoExtendida,
    &DiccionarioConfiguracion::cuerdasEnMedioSinUsar,
    &DiccionarioConfiguracion::sonoridadConNotasOmitidasORepetidas,
    &DiccionarioConfiguracion::numeroTrastesExtendido,
    &DiccionarioConfiguracion::sonoridadDisonante,
    &DiccionarioConfiguracion::usoPulgar};

// Keys of the option labels' localized texts, in the order of kOpciones.
constexpr const char* kClavesOpciones[6] = {
    "Apertura mano extendida",     "Cuerdas en medio sin usar", "Sonoridad con notas omitidas o repetidas",
    "Numero de trastes extendido", "Sonoridad disonante",       "Uso Pulgar"};

}  // namespace

// The rows call back here for two actions: the first callback opens the editor, the second
// switches the favourite and returns its result to the row.
ConfiguracionViewController::ConfiguracionViewController(QWidget* parent)
    : ui::ViewController(parent),
      filas_(this, {[this](const std::shared_ptr<modelo::Afinaciones>& a) { mostrarEditarAfinacion(a); },
                    [this](const std::shared_ptr<modelo::Afinaciones>& a) { return conmutarFavorito(a); }}) {
    setObjectName(QStringLiteral("configuracion"));
    // The rows get the address of the vector, so the notes that inicializar may load later go into
    // this same member.
    filas_.setArrayNotas(&arrayNotas_);
}

ConfiguracionViewController::~ConfiguracionViewController() {
    // The table goes with the widget's children, after the rows' source.
    if (afinacionesTableView_)
        afinacionesTableView_->setDataSource(nullptr);
}

AppDelegate* ConfiguracionViewController::app() const {
    return AppDelegate::compartido();
}

// Gives a language's name in that language. Codes are compared whole: "de" gives "Deutsch", while
// a code outside the table, such as "pt", comes back unchanged and serves as its own title.
QString ConfiguracionViewController::nombreIdiomaPropio(const QString& codigo) {
    static const std::pair<const char*, const char*> nombres[] = {
        {"en", "English"}, {"es", "Español"},       {"fr", "Français"},
        {"de", "Deutsch"}, {"it", "Italiano"},      {"ja", "日本語"},
        {"ko", "한국어"},  {"zh-Hans", "简体中文"}, {"zh-Hant", "繁體中文"}};
    for (const auto& [c, n] : nombres)
        if (codigo == QLatin1String(c))
            return QString::fromUtf8(n);
    return codigo;
}

// Copies the presenter's values into the members and touches no control, so it can run before the
// widgets exist. The controls take the values when inicializar runs.
void ConfiguracionViewController::establecerValores(const DiccionarioConfiguracion& v) {
    afinacionSeleccionada_ = v.afinacion;
    // Keeps the fret within the slider's range: a stored -1 becomes 0.
    trasteSeleccionadoParaCapo_ = std::clamp(v.capo(), 0, AppDelegate::kTrasteCapoMaximo);
    modoZurdo_ = DiccionarioConfiguracion::si(v.modoZurdo);
    mostrarSimbolosDobles_ = DiccionarioConfiguracion::si(v.mostrarSimbolosDobles);
    modoAvanzado_ = DiccionarioConfiguracion::si(v.modoAvanzado);
    modo_ = DiccionarioConfiguracion::si(v.modo);
    idiomaNotas_ = DiccionarioConfiguracion::si(v.idiomaNotas);
    conOpcionesPosicion_ = false;
    for (std::size_t i = 0; i < opciones_.size(); ++i) {
        opciones_[i] = DiccionarioConfiguracion::si(v.*kOpciones[i]);
        // What counts is that the presenter sent the option, not its value: a single option sent
        // as false is enough to show the group and to have it returned.
        conOpcionesPosicion_ = conOpcionesPosicion_ || (v.*kOpciones[i]).has_value();
    }
}

// The reverse of establecerValores: packs the current members into a new dictionary, together with
// the mark that a user tuning was edited.
DiccionarioConfiguracion ConfiguracionViewController::diccionarioConfiguracion() const {
    DiccionarioConfiguracion d;
    // A tuning the editor deleted is no tuning to hand over.
    if (afinacionSeleccionada_ && !afinacionSeleccionada_->eliminado())
        d.afinacion = afinacionSeleccionada_;
    d.trasteCapo = trasteSeleccionadoParaCapo_;
    d.modoZurdo = modoZurdo_;
    d.mostrarSimbolosDobles = mostrarSimbolosDobles_;
    d.modoAvanzado = modoAvanzado_;
    d.modo = modo_;
    d.afinacionUsuarioSeleccionadaModificada = afinacionUsuarioSeleccionadaModificada_;
    d.idiomaNotas = idiomaNotas_;
    // A presenter that sent no position options gets none back. One that sent some gets all six,
    // the ones it left out with the value they were loaded with or later given.
    if (conOpcionesPosicion_)
        for (std::size_t i = 0; i < opciones_.size(); ++i)
            d.*kOpciones[i] = opciones_[i];
    return d;
}

// Without a delegate nothing is sent, and the values simply stay in the members.
void ConfiguracionViewController::actualizarConfiguracionDelegado() {
    if (delegado_)
        delegado_->ActualizarConfiguracion(diccionarioConfiguracion());
}

// ---- Loading ----

void ConfiguracionViewController::viewDidLoad() {
    // Has to be asked before the base call, which loads the view; afterwards a first load could
    // not be told from a reload.
    const bool primera = !vistaCargada();
    ui::ViewController::viewDidLoad();
    inicializar();
    // A reload after a language change keeps a saved edit's flag, so the next sending still
    // re-tunes the receivers.
    if (primera)
        afinacionUsuarioSeleccionadaModificada_ = false;
}

// Brings the whole screen in line with the members, and can be run again at any time after the
// widgets exist. The order matters: list before selection, texts before label fitting, visibility
// before the final layout.
void ConfiguracionViewController::inicializar() {
    aplicarEstilo();
    // This first layout gives the list its width before the rows are made. The one at the end
    // repeats the work once it is known which rows are hidden.
    ajustarInterfaz();
    AppDelegate* d = app();
    // The list is made once and kept across reloads. It saves through the callback, so it does not
    // need to know the application object.
    if (!lista_)
        lista_ = std::make_unique<ListaAfinaciones>(d->managedObjectContext(),
                                                    [d] { return d->guardarContexto(); });
    filas_.setLista(lista_.get());
    if (arrayNotas_.empty()) {
        // A presenter that gave no notes: the rows still name theirs.
        almacen::ControladorResultados<modelo::Notas> notas(
            d->managedObjectContext(),
            almacen::PeticionBusqueda{"Notas", {}, {{"identificador"}}, "identificador", 0, ""});
        if (notas.ejecutar())
            arrayNotas_ = notas.objetos();
    }
    lista_->cargar(modo_);
    recargarTabla();
    // With no tuning, a deleted one or one without an identifier, the first row of the first
    // section stands in. An empty list may leave none at all, which seleccionarAfinacion accepts.
    if (!afinacionSeleccionada_ || afinacionSeleccionada_->eliminado() ||
        afinacionSeleccionada_->id_afinacion().empty())
        afinacionSeleccionada_ = lista_->afinacion({0, 0});
    seleccionarAfinacion();

    aplicarTextos();
    ajustarTextosEtiquetas();
    // modo_ is true for the basic mode, whose title comes first, so the index is the reverse of
    // the flag: basic 0, advanced 1. The language controls below have English as segment 1.
    controlSegmentadoModo_->setSelectedSegmentIndex(modo_ ? 0 : 1);
    controlSegmentadoIdioma_->setSelectedSegmentIndex(d->idiomaSeleccionado() == "en" ? 1 : 0);
    controlSegmentadoIdiomaAcordesEscalas_->setSelectedSegmentIndex(
        d->idiomaNombresAcordesEscalasSeleccionado() == "en" ? 1 : 0);
    controlSegmentadoIdiomaNotas_->setSelectedSegmentIndex(idiomaNotas_ ? 1 : 0);
    modoZurdoSwitch_->setChecked(modoZurdo_);
    mostrarSimbolosDoblesSwitch_->setChecked(mostrarSimbolosDobles_);
    switchModoAvanzado_->setChecked(modoAvanzado_);
    for (std::size_t i = 0; i < opciones_.size(); ++i)
        switchesOpciones_[i]->setChecked(opciones_[i]);
    // If this moves the slider, valueChanged runs configurarCapoEntraste, which sets capoMovido_.
    // The flag is therefore cleared after this call and not before.
    ajustarSliderCapo();
    // At load the number sits over the thumb; once the slider has moved it stays at its right.
    capoMovido_ = false;
    ajustarPosicionLabelCapoNumeroTraste(true);
    aplicarVisibilidad();
    conmutarVisibilidadElementosSegunModo();
    ajustarInterfaz();
}

void ConfiguracionViewController::aplicarEstilo() {
    fondo(this, ec::kFondo);
    fondo(fondoArribaView_, ec::kBarra);
}

// Sets the texts that depend on the language, which is why a reload after a language change runs
// it again. It also enables the buttons according to the addresses of the build.
void ConfiguracionViewController::aplicarTextos() {
    configuracionLabel_->setText(texto("Configuración"));
    botonVolver_->setTitulo(QStringLiteral("<"), fuente(ec::kFuenteFlecha, ec::kTamanoFlecha),
                            QStringLiteral(" ") + texto("Atrás"), fuente(ec::kFuente, ec::kTamanoTitulo),
                            ec::kSubidaTextoVolver);
    QString resena = texto("Reseña");
    resena.replace(QStringLiteral("%@"), QStringLiteral("Dudavu Quillfret"));
    rateUsBoton_->setText(resena);
    feedbackBoton_->setText(texto("Comentarios"));
    const DireccionesAplicacion& direcciones = app()->direcciones();
    // An empty address leaves its button visible but disabled. Feedback needs only one of its two
    // ways, the mail address or the contact page.
    rateUsBoton_->setEnabled(!direcciones.resena.isEmpty());
    feedbackBoton_->setEnabled(direcciones.hayComentarios());
    dudavuQuillfretBoton_->setEnabled(!direcciones.sitioWeb.isEmpty());
    modoLabel_->setText(texto("Modo"));
    controlSegmentadoModo_->setTitulos({texto("Básico"), texto("Avanzado")});
    versionLabel_->setText(QStringLiteral("v") + AppDelegate::versionAplicacion());
    modoZurdoLabel_->setText(texto("Modo Zurdo"));
    capoEnTrasteLabel_->setText(texto("Capo en traste"));
    afinacionLabel_->setText(texto("Afinacion"));
    mostrarSimbolosDoblesLabel_->setText(texto("Mostrar notas ♭♭ ♯♯"));
    opcionesAdicionalesAcordesLabel_->setText(texto("Opciones adicionales acordes"));
    modoAvanzadoAcordesLabel_->setText(texto("Modo Avanzado Acordes"));
    nombreNotasLabel_->setText(texto("nombre notas"));
    controlSegmentadoIdiomaNotas_->setTitulos({texto("nombre notas original"), texto("nombre notas inglés")});
    // The first segment names the system's language in its own words whatever the interface shows,
    // so a German user finds "Deutsch" even while the screen is in English.
    const QString propio = nombreIdiomaPropio(QString::fromStdString(app()->idiomaSistema()));
    idiomaLabel_->setText(texto("Idioma"));
    controlSegmentadoIdioma_->setTitulos({propio, texto("Inglés")});
    idiomaAcordesEscalasLabel_->setText(texto("Nombre acordes, escalas, ..."));
    controlSegmentadoIdiomaAcordesEscalas_->setTitulos({propio, texto("Inglés")});
    mostrarPosicionesAcordeQueLabel_->setText(texto("Mostrar posiciones de acorde que"));
    for (std::size_t i = 0; i < etiquetasOpciones_.size(); ++i)
        etiquetasOpciones_[i]->setText(texto(kClavesOpciones[i]));
}

// Apart from the chord options heading, this hides controls and does not show them again. Whoever
// makes a row possible again, as cambiarIdioma and seleccionarModo do, must show it first and then
// let this run or apply its rules.
void ConfiguracionViewController::aplicarVisibilidad() {
    AppDelegate* d = app();
    // On an English system both segments would mean English, so there is nothing to choose.
    if (d->idiomaSistema() == "en") {
        idiomaLabel_->hide();
        controlSegmentadoIdioma_->hide();
    }
    // With the interface in English the chord and scale names are English too, as cambiarIdioma
    // sets them.
    if (d->idiomaSeleccionado() == "en") {
        idiomaAcordesEscalasLabel_->hide();
        controlSegmentadoIdiomaAcordesEscalas_->hide();
    }
    // Equal titles mean that the language's own note names are the English ones, and the choice
    // would change nothing.
    if (texto("nombre notas inglés") == texto("nombre notas original")) {
        nombreNotasLabel_->hide();
        controlSegmentadoIdiomaNotas_->hide();
    }
    if (modo_)
        botonNuevaAfinacion_->hide();
    aplicarReglaOpcionesAdicionales();
}

// The heading needs three things at once: advanced mode, position options sent by the presenter,
// and an English interface. ajustarInterfaz then reads the result from the label itself.
void ConfiguracionViewController::aplicarReglaOpcionesAdicionales() {
    opcionesAdicionalesAcordesLabel_->setVisible(!modo_ && conOpcionesPosicion_ &&
                                                 app()->idiomaSeleccionado() == "en");
}

// Advanced mode shows the panel and its main switch. The six options need, besides that, a
// presenter that sent them: without them, the panel appears with the main switch and no option
// rows.
void ConfiguracionViewController::conmutarVisibilidadElementosSegunModo() {
    const bool avanzado = !modo_;
    for (QWidget* w : std::initializer_list<QWidget*>{modoAvanzadoAcordesLabel_, switchModoAvanzado_,
                                                      fondoOpcionesAcorde_})
        w->setVisible(avanzado);
    const bool opciones = avanzado && conOpcionesPosicion_;
    mostrarPosicionesAcordeQueLabel_->setVisible(opciones);
    for (std::size_t i = 0; i < etiquetasOpciones_.size(); ++i) {
        etiquetasOpciones_[i]->setVisible(opciones);
        switchesOpciones_[i]->setVisible(opciones);
    }
}

// Collects which rows are present, lets calcularDisposicionConfiguracion work out the frames and
// applies them. It can be called repeatedly; changes to the mode or to a row's visibility must
// come before it.
void ConfiguracionViewController::ajustarInterfaz() {
    FilasConfiguracion filas;
    // isHidden tells whether the control itself was hidden. isVisible would also be false while
    // the screen is not yet on display, and the layout made during loading would lose these rows.
    filas.nombreNotas = !controlSegmentadoIdiomaNotas_->isHidden();
    filas.idioma = !controlSegmentadoIdioma_->isHidden();
    filas.idiomaNombres = !controlSegmentadoIdiomaAcordesEscalas_->isHidden();
    filas.opcionesAvanzadas = !modo_;
    filas.opcionesAdicionales = !opcionesAdicionalesAcordesLabel_->isHidden();
    filas.opcionesPosicion = conOpcionesPosicion_;
    // In a popover only part of the screen-wide content shows: the controls keep to that part.
    const double visible = estiloPresentacion() == ui::EstiloPresentacion::Popover ? width() : 0;
    const DisposicionConfiguracion r =
        calcularDisposicionConfiguracion(ui::Dispositivo::actual(), filas, visible);
    fondoArribaView_->setGeometry(r.fondoArribaView.toRect());
    // In a popover the container also ends at the popover's bottom edge: the part below would be
    // cut off, and with it the end of the scroll range.
    QRectF contenedor = r.scrollContenedor;
    // With a popover 600 high and a container that starts at 64 and wants 700, the height becomes
    // min(700, 536) = 536.
    if (visible > 0 && height() > contenedor.y())
        contenedor.setHeight(std::min(contenedor.height(), height() - contenedor.y()));
    scrollContenedor_->setGeometry(contenedor.toRect());
    contenido_->resize(r.contenido.toSize());
    configuracionLabel_->setGeometry(r.configuracionLabel.toRect());
    botonVolver_->setGeometry(r.botonVolver.toRect());
    // The title and the button are siblings of the bar and the scroll area, so they are lifted
    // above both.
    configuracionLabel_->raise();
    botonVolver_->raise();
    afinacionLabel_->setGeometry(r.afinacionLabel.toRect());
    campoTextoBusqueda_->setGeometry(r.campoTextoBusqueda.toRect());
    botonNuevaAfinacion_->setGeometry(r.botonNuevaAfinacion.toRect());
    botonNuevaAfinacion_->autoAjustar();
    afinacionesTableView_->setGeometry(r.afinacionesTableView.toRect());
    // The rows place their pencil and star for the width they were made at; a popover gives the list
    // its width only once it has laid the screen out.
    if (anchoFilas_ >= 0 && anchoFilas_ != afinacionesTableView_->width()) {
        recargarTabla();
        seleccionarAfinacion();
    }
    capoEnTrasteLabel_->setGeometry(r.capoEnTrasteLabel.toRect());
    capoEnTrasteSlider_->setGeometry(r.capoEnTrasteSlider.toRect());
    modoZurdoLabel_->setGeometry(r.modoZurdoLabel.toRect());
    modoZurdoSwitch_->setGeometry(r.modoZurdoSwitch.toRect());
    mostrarSimbolosDoblesLabel_->setGeometry(r.mostrarSimbolosDoblesLabel.toRect());
    mostrarSimbolosDoblesSwitch_->setGeometry(r.mostrarSimbolosDoblesSwitch.toRect());
    modoLabel_->setGeometry(r.modoLabel.toRect());
    controlSegmentadoModo_->setGeometry(r.controlSegmentadoModo.toRect());
    botonAyuda_->setGeometry(r.botonAyuda.toRect());
    botonAyuda_->autoAjustar();
    nombreNotasLabel_->setGeometry(r.nombreNotasLabel.toRect());
    controlSegmentadoIdiomaNotas_->setGeometry(r.controlSegmentadoIdiomaNotas.toRect());
    idiomaLabel_->setGeometry(r.idiomaLabel.toRect());
    controlSegmentadoIdioma_->setGeometry(r.controlSegmentadoIdioma.toRect());
    idiomaAcordesEscalasLabel_->setGeometry(r.idiomaAcordesEscalasLabel.toRect());
    controlSegmentadoIdiomaAcordesEscalas_->setGeometry(r.controlSegmentadoIdiomaAcordesEscalas.toRect());
    fondoOpcionesAcorde_->setGeometry(r.fondoOpcionesAcorde.toRect());
    // The panel shares its parent with the controls it frames; at the bottom of the stack it
    // neither covers them nor takes their clicks.
    fondoOpcionesAcorde_->lower();
    modoAvanzadoAcordesLabel_->setGeometry(r.modoAvanzadoAcordesLabel.toRect());
    switchModoAvanzado_->setGeometry(r.switchModoAvanzado.toRect());
    opcionesAdicionalesAcordesLabel_->setGeometry(r.opcionesAdicionalesAcordesLabel.toRect());
    mostrarPosicionesAcordeQueLabel_->setGeometry(r.mostrarPosicionesAcordeQueLabel.toRect());
    for (std::size_t i = 0; i < 6; ++i) {
        etiquetasOpciones_[i]->setGeometry(r.etiquetasOpciones[i].toRect());
        switchesOpciones_[i]->setGeometry(r.switchesOpciones[i].toRect());
    }
    rateUsBoton_->setGeometry(r.rateUsBoton.toRect());
    feedbackBoton_->setGeometry(r.feedbackBoton.toRect());
    dudavuQuillfretBoton_->setGeometry(r.dudavuQuillfretBoton.toRect());
    versionLabel_->setGeometry(r.versionLabel.toRect());
    // Placed after the slider has its frame, since the number follows the thumb. Until the capo
    // has been moved it stays over the thumb.
    ajustarPosicionLabelCapoNumeroTraste(!capoMovido_);
    // The labels are fitted last, when each has the frame its text must go into.
    ajustarTextosEtiquetas();
}

// Each fit is given the full-size font and a smallest size, not the label's current font, so a
// text shortened by a language change does not keep the reduction made for a longer one.
void ConfiguracionViewController::ajustarTextosEtiquetas() {
    const QFont normal = fuente(ec::kFuenteLigera, ec::kTamanoEtiqueta);
    for (QLabel* l : {afinacionLabel_, capoEnTrasteLabel_, modoZurdoLabel_, mostrarSimbolosDoblesLabel_,
                      modoLabel_, nombreNotasLabel_, idiomaLabel_, idiomaAcordesEscalasLabel_,
                      modoAvanzadoAcordesLabel_, mostrarPosicionesAcordeQueLabel_})
        secciones::ajustarTextoLegible(l, normal, ec::kTamanoMinimoEtiqueta);
    // The heading of the chord options right under it: it opens nothing, so it is not drawn as a link
    // is, underlined.
    secciones::ajustarTextoLegible(opcionesAdicionalesAcordesLabel_, normal, ec::kTamanoMinimoEtiqueta);
    for (QLabel* l : etiquetasOpciones_)
        secciones::ajustarTextoLegible(l, fuente(ec::kFuenteLigera, ec::kTamanoOpcion),
                                       ec::kTamanoMinimoOpcion);
}

void ConfiguracionViewController::resizeEvent(QResizeEvent* e) {
    ui::ViewController::resizeEvent(e);
    // A popover sizes the screen after it has loaded.
    if (vistaCargada() && estiloPresentacion() == ui::EstiloPresentacion::Popover)
        ajustarInterfaz();
}

void ConfiguracionViewController::viewWillAppear(bool animado) {
    ui::ViewController::viewWillAppear(animado);
    // Allows the settings to be sent again the next time the screen goes away.
    desaparecida_ = false;
}

void ConfiguracionViewController::viewDidAppear(bool animado) {
    ui::ViewController::viewDidAppear(animado);
    ajustarInterfaz();
}

void ConfiguracionViewController::viewWillDisappear(bool animado) {
    ui::ViewController::viewWillDisappear(animado);
    // A hide and a close can both arrive; the settings go out once.
    if (desaparecida_)
        return;
    desaparecida_ = true;
    // The sending that carries the changes merely stored until now, such as the switches and the
    // capo fret.
    actualizarConfiguracionDelegado();
    // The blur belongs to a second interface that the delegate may or may not implement. The cast
    // gives null when it does not, and also when there is no delegate.
    if (auto* blur = dynamic_cast<secciones::FondoBlurDelegate*>(delegado_))
        blur->borrarFondoBlur();
}

void ConfiguracionViewController::viewDidDisappear(bool animado) {
    ui::ViewController::viewDidDisappear(animado);
    emit cerrada();
}

void ConfiguracionViewController::viewWillTransitionToSize(QSizeF tamano,
                                                           ui::CoordinadorTransicion& coordinador) {
    ui::ViewController::viewWillTransitionToSize(tamano, coordinador);
    // The rows are rebuilt here even if the list's width has not changed, and the selection is set
    // again on the new rows.
    coordinador.animarJuntoCon({}, [this] {
        ajustarInterfaz();
        recargarTabla();
        seleccionarAfinacion();
    });
}

// ---- Tuning list ----

void ConfiguracionViewController::recargarTabla() {
    // The width is noted with each reload; ajustarInterfaz compares it with the current one to
    // decide whether the rows still fit.
    anchoFilas_ = afinacionesTableView_->width();
    afinacionesTableView_->recargarDatos();
}

void ConfiguracionViewController::seleccionarAfinacion() {
    // A search can leave the selected tuning out of the list. The row is then deselected but
    // afinacionSeleccionada_ stays, so clearing the search finds the tuning and marks it again.
    filaSeleccionada_ = lista_ ? lista_->buscarIndexPath(afinacionSeleccionada_.get()) : std::nullopt;
    if (!filaSeleccionada_) {
        afinacionesTableView_->deseleccionarFila(false);
        return;
    }
    const ui::RutaIndice ruta{filaSeleccionada_->seccion, filaSeleccionada_->fila};
    afinacionesTableView_->seleccionarFila(
        ruta, false,
        ruta.fila == 0 ? ui::PosicionDesplazamiento::Arriba : ui::PosicionDesplazamiento::Ninguna);
    afinacionesTableView_->desplazarAFila(ruta, ui::PosicionDesplazamiento::Centro, false);
}

double ConfiguracionViewController::tableViewHeightForHeaderInSection(ui::TablaView&, int seccion) {
    return filas_.alturaCabecera(seccion);
}

QWidget* ConfiguracionViewController::tableViewViewForHeaderInSection(ui::TablaView& tabla, int seccion) {
    return filas_.vistaCabecera(tabla, seccion);
}

std::vector<EtiquetaNotasAfinacion::Cuerda> ConfiguracionViewController::cuerdasFila(
    const modelo::Afinaciones& a) const {
    return filas_.cuerdasFila(a);
}

void ConfiguracionViewController::tableViewDidSelectRowAtIndexPath(ui::TablaView&, ui::RutaIndice ruta) {
    seleccionarFila({ruta.seccion, ruta.fila});
}

// Makes the row's tuning the selected one and sends the settings at once, so the receiver changes
// while the screen is still open. A path without a tuning changes nothing.
void ConfiguracionViewController::seleccionarFila(ListaAfinaciones::IndexPath ip) {
    auto a = lista_ ? lista_->afinacion(ip) : nullptr;
    if (!a)
        return;
    afinacionSeleccionada_ = std::move(a);
    filaSeleccionada_ = ip;
    // After a tap the table may have this row selected already; it is asked to select it only when
    // its own selection differs.
    if (afinacionesTableView_->filaSeleccionada() != ui::RutaIndice{ip.seccion, ip.fila})
        afinacionesTableView_->seleccionarFila({ip.seccion, ip.fila}, false,
                                               ui::PosicionDesplazamiento::Ninguna);
    actualizarConfiguracionDelegado();
}

void ConfiguracionViewController::buscarAfinacion(const QString& t) {
    // The field can report a change before the list exists, and a text equal to the current search
    // would only rebuild the same rows.
    if (!lista_ || t == lista_->textoBusqueda())
        return;
    lista_->buscar(t);
    recargarTabla();
    seleccionarAfinacion();
}

bool ConfiguracionViewController::conmutarFavorito(const std::shared_ptr<modelo::Afinaciones>& a) {
    return lista_ && a ? lista_->conmutarFavorito(*a) : false;
}

// Opens the tuning editor for `a`, or for a new tuning when it is null. The settings go out first,
// with the edited mark cleared, so the receiver is up to date before the editor appears.
void ConfiguracionViewController::mostrarEditarAfinacion(const std::shared_ptr<modelo::Afinaciones>& a) {
    afinacionSeleccionadaParaEditar_ = a;
    afinacionUsuarioSeleccionadaModificada_ = false;
    actualizarConfiguracionDelegado();
    // The editor belongs to the tuner; it takes part once it is registered.
    auto& registro = app()->pantallas();
    const QString storyboard = ui::RegistroPantallas::storyboardDispositivo(false);
    // Without a registered editor nothing opens, though the settings have already been sent.
    if (!registro.contiene(storyboard, QStringLiteral("editarAfinacion")))
        return;
    ui::ViewController* vc = registro.instanciar(storyboard, QStringLiteral("editarAfinacion"));
    if (auto* editor = qobject_cast<afinador::pantalla::EdicionAfinacionViewController*>(vc)) {
        editor->setAfinacionRecibida(a);
        editor->setArrayNotas(arrayNotas_);
        editor->setDelegado(this);
        editor->setTamanoContenidoPreferido(tamanoContenidoPreferido());
        // All the editor tells: the tuning it edited and whether it saved it.
        QPointer<ConfiguracionViewController> yo(this);
        editor->setAlVolver([yo](const std::shared_ptr<modelo::Afinaciones>& enEdicion, bool guardado) {
            if (yo)
                yo->volverDeEdicion(enEdicion, guardado);
        });
    }
    presentar(vc, true);
}

void ConfiguracionViewController::mostrarCrearNuevaAfinacion() {
    mostrarEditarAfinacion(nullptr);
}

// Takes the editor's result. After a save, the tuning becomes the selected one and is sent with
// the mark still false; the mark is set afterwards and travels with the next sending. Without a
// save the selection stays as it was.
void ConfiguracionViewController::volverDeEdicion(const std::shared_ptr<modelo::Afinaciones>& enEdicion,
                                                  bool guardado) {
    afinacionUsuarioSeleccionadaModificada_ = false;
    if (enEdicion && guardado) {
        afinacionSeleccionada_ = enEdicion;
        actualizarConfiguracionDelegado();
        afinacionUsuarioSeleccionadaModificada_ = true;
    }
    // The editor may have added, renamed or deleted tunings, so everything is loaded again. If the
    // selected one was deleted, inicializar falls back to the first row.
    inicializar();
}

// ---- Controls ----

void ConfiguracionViewController::volverDeConfiguracion() {
    // Nothing is sent from here: closing leads to viewWillDisappear, which does it.
    cerrarPresentado(true);
}

void ConfiguracionViewController::ajustarSliderCapo() {
    capo_->mostrar(trasteSeleccionadoParaCapo_);
}

// Runs for each value of the slider, including those set by code. The fret is stored and the
// number moves beside the thumb; the delegate learns of it with the next sending.
void ConfiguracionViewController::configurarCapoEntraste(int valor) {
    trasteSeleccionadoParaCapo_ = std::clamp(valor, 0, AppDelegate::kTrasteCapoMaximo);
    // Setting the slider again only when it differs keeps the signal from calling back without
    // end.
    if (capoEnTrasteSlider_->value() != trasteSeleccionadoParaCapo_)
        ajustarSliderCapo();
    capoMovido_ = true;
    ajustarPosicionLabelCapoNumeroTraste(false);
}

void ConfiguracionViewController::ajustarPosicionLabelCapoNumeroTraste(bool sobrePulgar) {
    if (capo_)
        capo_->colocar(trasteSeleccionadoParaCapo_, sobrePulgar);
}

void ConfiguracionViewController::cambiarModoZurdo(bool zurdo) {
    modoZurdo_ = zurdo;
    // The guitar, if there is one, follows at once; the delegate gets the value with the next
    // sending.
    if (guitarra::Dudavura* g = app()->guitarra())
        g->setModoZurdo(zurdo);
}

void ConfiguracionViewController::cambiarMostrarSimbolosDobles(bool mostrar) {
    mostrarSimbolosDobles_ = mostrar;
}

void ConfiguracionViewController::cambiarModoAvanzadoAcodes(bool avanzado) {
    modoAvanzado_ = avanzado;
}

void ConfiguracionViewController::cambiarOpcion(int opcion, bool valor) {
    // A number outside the six options is ignored and does not write beyond the array.
    if (opcion >= 0 && opcion < 6)
        opciones_[static_cast<std::size_t>(opcion)] = valor;
}

// Changes between basic and advanced. The list takes the new mode before the table reloads, and
// the first row becomes the selected tuning whatever was chosen before. That choice is not sent
// until the next sending.
void ConfiguracionViewController::seleccionarModo(int segmento) {
    {
        // Clearing the field would otherwise run buscarAfinacion and rebuild the rows of the list
        // that is about to change. The braces end the blocking right after the clearing.
        const QSignalBlocker b(campoTextoBusqueda_);
        campoTextoBusqueda_->clear();
    }
    modo_ = segmento == 0;
    botonNuevaAfinacion_->setVisible(!modo_);
    conmutarVisibilidadElementosSegunModo();
    lista_->cambiarModo(modo_);
    recargarTabla();
    afinacionSeleccionada_ = lista_->afinacion({0, 0});
    seleccionarAfinacion();
    // Has to come before the layout, which reserves room for the heading according to whether it
    // is hidden.
    aplicarReglaOpcionesAdicionales();
    ajustarInterfaz();
}

// Segment 1 means English note names. The application is told first and the rows are rebuilt
// afterwards, so that they show the strings with the new names.
void ConfiguracionViewController::seleccionarIdiomaNotas(int segmento) {
    idiomaNotas_ = segmento != 0;
    app()->setIdiomaNotas(idiomaNotas_ ? AppDelegate::idiomaNotasIngles : AppDelegate::idiomaNotasOriginal);
    recargarTabla();
    seleccionarAfinacion();
}

// Stores the choice and applies it: true in the preferences stands for English, false for the
// system's language. With `sinReload` the caller takes over the reload, which keeps cambiarIdioma
// from doing it twice.
void ConfiguracionViewController::cambiarIdiomaAcordesEscalas(int segmento, bool sinReload) {
    AppDelegate* d = app();
    const bool ingles = segmento != 0;
    d->preferencias().escribirBool(pc::configIdiomaNombresAcordesEscalas, ingles);
    d->actualizarIdiomaNombresAcordesEscalasSeleccionado(ingles ? "en" : d->idiomaSistema());
    d->preferencias().sincronizar();
    if (!sinReload)
        recargarTrasCambioDeIdioma();
}

// Changes the interface language and the name settings that depend on it. Setting a segment and
// calling its handler go together: the first updates the control, the second the stored value.
// Preferences are saved and the screen reloaded once, at the end.
void ConfiguracionViewController::cambiarIdioma(int segmento) {
    AppDelegate* d = app();
    auto& prefs = d->preferencias();
    if (segmento == 1) {
        d->bundle().setLanguage(QStringLiteral("en"));
        controlSegmentadoIdiomaNotas_->setSelectedSegmentIndex(1);
        seleccionarIdiomaNotas(1);
        // In English these two choices fall away; both were just set to English, so what is hidden
        // agrees with what is stored.
        nombreNotasLabel_->hide();
        controlSegmentadoIdiomaNotas_->hide();
        controlSegmentadoIdiomaAcordesEscalas_->setSelectedSegmentIndex(1);
        cambiarIdiomaAcordesEscalas(1, true);
        idiomaAcordesEscalasLabel_->hide();
        controlSegmentadoIdiomaAcordesEscalas_->hide();
        prefs.escribirBool(pc::configIdioma, true);
        d->actualizarIdiomaSeleccionado("en");
    } else {
        const std::string sistema = d->idiomaSistema();
        d->bundle().setLanguage(QString::fromStdString(sistema));
        controlSegmentadoIdiomaNotas_->setSelectedSegmentIndex(0);
        seleccionarIdiomaNotas(0);
        // The rows are shown again here because aplicarVisibilidad, run by the reload, does not do
        // it. It can still hide one that offers no choice in this language.
        nombreNotasLabel_->show();
        controlSegmentadoIdiomaNotas_->show();
        idiomaAcordesEscalasLabel_->show();
        controlSegmentadoIdiomaAcordesEscalas_->show();
        prefs.escribirBool(pc::configIdioma, false);
        // Languages in this set default to English chord and scale names, so the present choice is
        // left alone. For the others the names return to the system's language along with the
        // interface.
        if (!AppDelegate::idiomasConInglesPorDefectoEnNombresAcordesEscalas().contains(
                QString::fromStdString(sistema))) {
            controlSegmentadoIdiomaAcordesEscalas_->setSelectedSegmentIndex(0);
            cambiarIdiomaAcordesEscalas(0, true);
        }
        d->actualizarIdiomaSeleccionado(sistema);
    }
    prefs.sincronizar();
    recargarTrasCambioDeIdioma();
}

void ConfiguracionViewController::recargarTrasCambioDeIdioma() {
    app()->reloadViews();
    // Loading again renews texts, rows and visibility in the new language. As the view is already
    // loaded, the mark of a saved edit survives.
    viewDidLoad();
    ajustarInterfaz();
}

void ConfiguracionViewController::mostrarAyuda() {
    // A second press replaces the open help: the old one closes without animation before the new
    // one is shown.
    if (popoverAyuda_)
        cerrarPresentado(false);
    auto* ayuda =
        new PopoverTextoAyuda({"popoverAyuda", "textoAyuda", ec::kFondoAyuda, Qt::white, Qt::transparent,
                               Qt::AlignLeft | Qt::AlignVCenter, ec::kFuente, ec::kTamanoAyuda},
                              QStringLiteral("Ayuda seleccion modo"));
    ayuda->setEstiloPresentacion(ui::EstiloPresentacion::Popover);
    ayuda->setTamanoContenidoPreferido(tamanoAyudaConfiguracion(ui::Dispositivo::actual()));
    auto& p = ayuda->controladorPopover();
    p.vistaOrigen = controlSegmentadoModo_;
    // The arrow's target is a point, not an area: the middle of the mode control, 5 above its
    // lower edge. A control of 300 by 32 gives (150, 27), and the arrow points up at it.
    p.rectanguloOrigen =
        QRectF(controlSegmentadoModo_->width() / 2.0, controlSegmentadoModo_->height() - 5, 0, 0);
    p.direccionesPermitidas = ui::DireccionFlecha::Arriba;
    p.colorFondo = ec::kFondoAyuda;
    popoverAyuda_ = ayuda;
    presentar(ayuda, true);
}

// The button is disabled when this address is empty, so a click arrives here with something to
// open.
void ConfiguracionViewController::irARateUs() {
    app()->abrirDireccion(app()->direcciones().resena);
}

void ConfiguracionViewController::mosrtrarEmail() {
    app()->mosrtrarEmail();
}

void ConfiguracionViewController::irASitioWeb() {
    app()->abrirDireccion(app()->direcciones().sitioWeb);
}

}  // namespace aplicacion
