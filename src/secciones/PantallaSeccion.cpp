/*
 * Drives the behaviour the section screens share: loading, taking new settings, laying out again
 * after a turn, search mode, grid selection, help and settings popovers, and scrolling the neck.
 * Loading reads the stored preferences, lays over them what arrived earlier, and only then calls
 * the screen's own inicializar. A settings change runs in two steps: tomarConfiguracion updates
 * the fields and returns flags, and refrescarTrasConfiguracion redraws from flags like those.
 * Screens differ through hooks such as mastil(), procesar() and seleccionPatrones(), which may
 * return null where a pointer is checked. Public actions that touch widgets return early until
 * vistaCargada() is true.
 */
#include "secciones/PantallaSeccion.h"

#include <QAbstractButton>
#include <QFontMetricsF>
#include <QPalette>
#include <QPointer>
#include <QTimer>

#include <algorithm>

#include "guitarra/Dudavura.h"
#include "plataforma/audio/SesionAudio.h"
#include "plataforma/idiomas/BundleLocalization.h"
#include "plataforma/preferencias/ClavesPreferencias.h"
#include "plataforma/preferencias/Preferencias.h"
#include "plataforma/ui/BlurView.h"
#include "plataforma/ui/CoordinadorTransicion.h"
#include "plataforma/ui/Dispositivo.h"
#include "plataforma/ui/Fuentes.h"
#include "plataforma/ui/GridView.h"
#include "plataforma/ui/TablaView.h"
#include "secciones/AvisoSinSonido.h"
#include "secciones/CabeceraCategoriaView.h"
#include "secciones/DesplazamientoSeleccion.h"
#include "secciones/EstiloArbolSeccion.h"
#include "secciones/EstiloBotonesSeccion.h"
#include "secciones/EstiloVistaAyuda.h"
#include "secciones/SeleccionGridPosiciones.h"
#include "secciones/SuperposicionBusqueda.h"
#include "secciones/internal/OpcionesPosicion.h"
#include "vistas/botones/BotonCircularView.h"
#include "vistas/botones/BotonConPanDelegate.h"
#include "vistas/botones/BotonConfiguracionView.h"
#include "vistas/botones/BotonVectorView.h"
#include "vistas/celdas/PanelFiltroBusquedaView.h"
#include "vistas/fondos/FondoView.h"
#include "vistas/mastil/MastilDudavuraView.h"

namespace secciones {

namespace cl = preferencias::claves;

namespace {

using internal::kOpcionesPosicion;

// The options `d` carries, over `o`.
void tomarOpciones(const DiccionarioConfiguracion& d, motorAcordes::OpcionesPosicionesAcorde& o) {
    // Both members of an entry are pointers to members: `entrada` picks the optional in the
    // dictionary, `campo` the plain flag in the options. An empty optional leaves its flag alone,
    // so a partial dictionary changes only what it carries, and a present false does switch a flag
    // off.
    for (const auto& op : kOpcionesPosicion)
        if (const auto& v = d.*op.entrada)
            o.*op.campo = *v;
}

}  // namespace

PantallaSeccion::PantallaSeccion(IndiceSeccion indice, ContextoSeccion contexto, QWidget* parent)
    : ui::ViewController(parent), contexto_(std::move(contexto)), indice_(indice) {
    recorrido_.setPantalla(this);
}

QString PantallaSeccion::texto(const char* clave) {
    return idiomas::BundleLocalization::sharedInstance().texto(QString::fromUtf8(clave));
}

// Without an instrument the tuning, string count, hand and capo keep the values they had. The
// languages do not depend on it: a missing callback falls back to the app's current language for
// the texts and to 0 for the note names.
void PantallaSeccion::leerInstrumentoEIdiomas(const ContextoSeccion& contexto) {
    if (contexto.guitarra) {
        afinacionSeleccionada_ = contexto.guitarra->afinacion();
        numeroCuerdasDudavura_ = contexto.guitarra->numeroCuerdas();
        modoZurdo_ = contexto.guitarra->modoZurdo();
        capoEnTraste_ = contexto.guitarra->capoEnTraste();
    }
    idiomaSeleccionado_ = contexto.idiomaSeleccionado
                              ? QString::fromStdString(contexto.idiomaSeleccionado())
                              : idiomas::BundleLocalization::sharedInstance().language();
    idiomaNotas_ = contexto.idiomaNotas ? contexto.idiomaNotas() : 0;
}

// Needs leerInstrumentoEIdiomas first, because the hand comes from modoZurdo_ and not from the
// instrument. The setters run before initMastil, which closes the sequence;
// refrescarTrasConfiguracion keeps the same order when the hand changes.
void PantallaSeccion::prepararMastil(const ContextoSeccion& contexto, int modoMastil, double ratioTelefono,
                                     double ratioTableta) {
    mastilDudavura_->setDudavura(contexto.guitarra);
    mastilDudavura_->setModoZurdo(modoZurdo_);
    mastilDudavura_->setModoMastil(modoMastil);
    mastilDudavura_->setRatioTrastes(esTelefono() ? ratioTelefono : ratioTableta);
    // A wide window's frame would leave bare wood past fret 24: the neck fills it.
    mastilDudavura_->setLlenarMarco(true);
    mastilDudavura_->initMastil();
}

// A child widget does not fill its own background unless autoFillBackground is on, so the palette
// alone would not show. The colour goes into both Window and Button, which covers a widget that
// paints with either role.
void PantallaSeccion::darFondoPentagrama(QWidget* pentagrama, const QColor& fondo) {
    pentagrama->setAutoFillBackground(true);
    QPalette pp = pentagrama->palette();
    pp.setColor(QPalette::Window, fondo);
    pp.setColor(QPalette::Button, fondo);
    pentagrama->setPalette(pp);
}

// The header is created without a parent, so whoever receives it has to place it in a widget tree
// or delete it. The section number ends its object name: section 3 gives "cabeceraTipos3".
QWidget* PantallaSeccion::cabeceraTipos(int seccion, const QString& nombre, QPointF posicion, double tamano) {
    auto* h = new CabeceraCategoriaView(nombre, posicion, tamano);
    h->setObjectName(QStringLiteral("cabeceraTipos%1").arg(seccion));
    return h;
}

void PantallaSeccion::reiniciarConmutadores() {
    estadoConmutadorPentagrama_ = false;
    estadoConmutadorModoBusqueda_ = false;
    // Mode 2 is note names, the same value fijarEtiquetas(2) sets. Only the field changes here;
    // the label buttons are not touched.
    mostrarDedosNotasOIntervalos_ = 2;
    // Search mode ends here without its toggle: the tonic buttons it left faded take taps again.
    activarBotonesNota();
}

void PantallaSeccion::activarBotonesNota() {
    for (vistas::BotonCircularView* b : botonesNota_)
        if (b) {
            b->setEnabled(true);
            b->setOpacidad(1.0);
        }
}

// A store handed to the screen wins over the standard one. Reads and writes in this class go
// through here, so both use the same store.
preferencias::Preferencias& PantallaSeccion::preferencias() const {
    return preferencias_ ? *preferencias_ : preferencias::Preferencias::estandar();
}

bool PantallaSeccion::esTelefono() {
    return !ui::Dispositivo::actual().esTableta();
}
bool PantallaSeccion::esHorizontal() {
    return ui::Dispositivo::actual().esHorizontal();
}
bool PantallaSeccion::tieneMargenSeguroInferior() {
    return ui::Dispositivo::actual().margenesSeguros.bottom() > 0;
}
// Judged by the shorter side, so turning the device does not change the answer: 320 x 568 and 568
// x 320 are both small. The limit is exclusive, so a short side of exactly 375 is not small.
bool PantallaSeccion::esPantallaPequena() {
    const QSizeF lados = ui::Dispositivo::actual().limitesPantalla;
    return std::min(lados.width(), lados.height()) < 375;
}
int PantallaSeccion::orientacionActual() {
    return ui::Dispositivo::actual().orientacion;
}

// The three safe margins are written only when there is a bottom one; otherwise `e` keeps what the
// caller put there. The settings button's width is filled in on tablets alone, as the width of the
// tuning text plus 40: a text 130 wide gives 170.
void PantallaSeccion::leerDispositivo(EntradaDisposicionSeccion& e, int orientacion,
                                      const QString& nombresNotasAfinacion) const {
    const auto& dispositivo = ui::Dispositivo::actual();
    e.telefono = esTelefono();
    e.orientacion = orientacion;
    e.ladoCorto = dispositivo.limitesPantalla.width();
    e.ladoLargo = dispositivo.limitesPantalla.height();
    if (tieneMargenSeguroInferior()) {
        e.margenSuperior = dispositivo.margenesSeguros.top();
        e.margenIzquierdo = dispositivo.margenesSeguros.left();
        e.margenInferior = dispositivo.margenesSeguros.bottom();
    }
    e.alturaBarraEstado = dispositivo.alturaBarraEstado;
    e.modoBasico = modoBasico_;
    e.pantallaPequena = pantallaPequena_;
    if (!e.telefono)
        e.anchoBotonConfiguracion = QFontMetricsF(ui::Fuentes::fuente(QStringLiteral("HelveticaNeue"), 14))
                                        .horizontalAdvance(nombresNotasAfinacion) +
                                    40;
}

// Dictionaries that arrive before the load pile up field by field. A later value replaces an
// earlier one, while an empty field leaves the earlier one standing: {modo: true} followed by
// {modoAvanzado: false} keeps both.
void PantallaSeccion::recordarHastaLaCarga(const DiccionarioConfiguracion& d) {
    auto& r = recibidoAntesDeCargar_;
    auto tomar = [](auto& campo, const auto& valor) {
        if (valor)
            campo = valor;
    };
    tomar(r.modo, d.modo);
    tomar(r.modoAvanzado, d.modoAvanzado);
    tomar(r.idiomaNotas, d.idiomaNotas);
    for (const auto& op : kOpcionesPosicion)
        tomar(r.*op.entrada, d.*op.entrada);
}

void PantallaSeccion::ponerOpcionesPosicion(DiccionarioConfiguracion& d) const {
    for (const auto& op : kOpcionesPosicion)
        d.*op.entrada = opciones_.*op.campo;
}

void PantallaSeccion::aplicarRecibidoAntesDeCargar() {
    // The tuning, the capo and the hand are the shared instrument's, which the sender set; what the
    // load reads from the defaults gives way to what was passed on since.
    auto& r = recibidoAntesDeCargar_;
    auto dar = [](const std::optional<bool>& valor, bool& campo) {
        if (valor)
            campo = *valor;
    };
    dar(r.modo, modoBasico_);
    dar(r.modoAvanzado, modoAvanzado_);
    tomarOpciones(r, opciones_);
    // Emptied once applied, so that a second run of viewDidLoad takes the stored preferences and
    // does not bring back these old values.
    r = {};
}

// Compares against the screen's own tuning and does not force the position options, which a phone
// takes anyway and a tablet then leaves as they are.
PantallaSeccion::CambiosConfiguracion PantallaSeccion::tomarConfiguracion(const DiccionarioConfiguracion& d) {
    return tomarConfiguracion(d, afinacionSeleccionada_.get(), false);
}

// Updates the fields and reports what really changed, without drawing anything. A value equal to
// the one held raises no flag: going from capo 0 to 2 sets `capo` and `reconstruir`, and receiving
// 2 again sets neither. The caller passes the flags on to the refresh. `afinacionActual` is
// separate from the field so that a caller can compare with a tuning other than the screen's own.
PantallaSeccion::CambiosConfiguracion PantallaSeccion::tomarConfiguracion(
    const DiccionarioConfiguracion& d, const modelo::Afinaciones* afinacionActual, bool conOpciones) {
    if (!vistaCargada())
        recordarHastaLaCarga(d);
    CambiosConfiguracion c;
    if (d.modo && *d.modo != modoBasico_) {
        modoBasico_ = *d.modo;
        c.reinicializar = true;
    }
    if (d.afinacionCambiada(afinacionActual)) {
        afinacionSeleccionada_ = d.afinacion;
        // A tuning that does not state its number of strings keeps the count already held.
        numeroCuerdasDudavura_ = d.afinacion->numero_cuerdas().value_or(numeroCuerdasDudavura_);
        c.afinacion = true;
    }
    if (d.trasteCapo && *d.trasteCapo != capoEnTraste_) {
        capoEnTraste_ = *d.trasteCapo;
        c.capo = true;
        c.reconstruir = true;
    }
    if (d.modoZurdo && *d.modoZurdo != modoZurdo_) {
        modoZurdo_ = *d.modoZurdo;
        c.zurdo = true;
        c.reconstruir = true;
    }
    if (d.modoAvanzado && *d.modoAvanzado != modoAvanzado_) {
        modoAvanzado_ = *d.modoAvanzado;
        c.avanzado = true;
    }
    // Filled in on each call, changed or not, and it describes the state after the update.
    // `avanzado` is what tells whether there is a change to announce.
    c.alerta = modoAvanzado_ ? QStringLiteral("modo avanzado activado")
                             : QStringLiteral("modo avanzado desactivado");
    if (d.idiomaNotas && *d.idiomaNotas != (idiomaNotas_ != 0)) {
        // A load reads the note names afresh; until then the copy tells the next change from this one.
        idiomaNotas_ = *d.idiomaNotas ? 1 : 0;
        c.reinicializar = true;
    }
    if (conOpciones || esTelefono()) {
        // The options are compared as a whole before and after, so a dictionary that repeats the
        // current values leaves `opciones` false and causes no needless work.
        const auto anteriores = opciones_;
        tomarOpciones(d, opciones_);
        c.opciones = !(anteriores == opciones_);
    }
    return c;
}

// The three requests are ranked. A reinitialisation reloads the screen and returns, so the other
// two are ignored. A rebuild comes before reprocessing, because the request must be drawn on a
// neck that already has its new hand and layout. Before the load nothing happens: the fields are
// already set or remembered, and viewDidLoad draws from them.
void PantallaSeccion::refrescarTrasConfiguracion(bool reinicializar, bool reconstruir,
                                                 bool reprocesarPeticion) {
    if (!vistaCargada())
        return;
    if (reinicializar) {
        inicializar();
        aplicarPresetCompatible();
        return;
    }
    if (reconstruir) {
        if (auto* m = mastil()) {
            m->setModoZurdo(modoZurdo_);
            m->initMastil();
        }
        ajustarInterfaz(orientacionActual());
        // The search goes before the request draws: clearing it afterwards would take the neck back
        // to the nut, away from the chord or position just drawn.
        reiniciarBusqueda();
    }
    if (reprocesarPeticion) {
        procesar();
        // What the request drew on a fretboard in search mode goes with the search.
        if (busquedaActiva())
            if (auto* m = mastil())
                m->ocultarContenidoMastil();
    }
}

void PantallaSeccion::mostrarTonicaEnVista(ui::ScrollView* selector, int tonica, bool animado) {
    if (!selector)
        return;
    // The target is optional: when objetivoScrollTonica gives none, the row stays where it is and
    // no animation starts.
    if (const auto x = objetivoScrollTonica(tonica, selector->offsetFinal().x(), selector->width()))
        selector->setOffsetContenido(QPointF(*x, 0), animado);
}

void PantallaSeccion::mostrarNotaSeleccionadaCompletaEnScroll(bool animado) {
    mostrarTonicaEnVista(selectorNotasScroll_, tonicaSeleccionadaInt_, animado);
}

// The tonic goes back to pitch class 0 before the buttons are marked and the row scrolls, since
// the scroll reads tonicaSeleccionadaInt_. The first category is selected last, once the filter
// panel and its mode are gone.
void PantallaSeccion::salirDeModoFiltroBusqueda() {
    if (!vistaCargada())
        return;
    panelFiltroBusqueda_->hide();
    modoFiltroBusqueda_ = false;
    tonicaSeleccionadaInt_ = 0;
    marcarTonicaSeleccionada();
    if (esTelefono())
        mostrarNotaSeleccionadaCompletaEnScroll(true);
    seleccionarPrimeraCategoria();
}

// Pushes the grid down by at least one cell's height and leaves it alone if it is already further
// on. With cells 120 high, an offset of 40 becomes 120 and one of 300 stays.
void PantallaSeccion::ajustarScrollMinimoGrid(ui::GridView* grid, double altoCelda) {
    if (grid && grid->offsetContenido().y() < altoCelda)
        grid->setOffsetContenido(QPointF(0, altoCelda), false);
}

// The taps are emptied first, so that the results table reloads from an empty search and the
// overlay returns to its prompt. The neck's offset is read before its search mode is reset,
// because that reset moves it and the old place could not be recovered afterwards.
void PantallaSeccion::reiniciarBusqueda() {
    vaciarBusqueda();
    if (auto* m = mastil()) {
        const QPointF donde = m->contentOffset();
        m->reinicilizarModoBusqueda(modoMastilBusqueda());
        // Outside the search the neck shows the request: forgetting the taps leaves it where it is.
        if (busquedaActiva())
            m->ocultarContenidoMastil();
        else
            m->setContentOffset(donde, false);
    }
    if (auto* t = tablaResultados())
        t->recargarDatos();
    mostrarBusquedaSinNotas();
}

// Row 0 is brought to the top by the selection itself. Any other row is selected without asking
// for a place and then gets its own scroll request, also without a fixed place. Neither is
// animated.
void PantallaSeccion::seleccionarFilaResultado(int fila) {
    auto* t = tablaResultados();
    if (!t)
        return;
    t->seleccionarFila({0, fila}, false,
                       fila == 0 ? ui::PosicionDesplazamiento::Arriba : ui::PosicionDesplazamiento::Ninguna);
    if (fila != 0)
        t->desplazarAFila({0, fila}, ui::PosicionDesplazamiento::Ninguna, false);
}

// The order matters. The preferences are read first, then what was received before the load
// overrides them, then the size factor and the small-screen flag are set, and only after that does
// inicializar run, so it finds them all ready. The preset is applied to the screen that
// inicializar has prepared.
void PantallaSeccion::viewDidLoad() {
    ui::ViewController::viewDidLoad();  // builds the widgets on the first run only
    const auto& p = preferencias();
    modoAvanzado_ = p.boolParaClave(cl::configModoAvanzado);
    for (const auto& op : kOpcionesPosicion)
        opciones_.*op.campo = p.boolParaClave(op.clave);
    modoBasico_ = p.boolParaClave(cl::configModo);
    aplicarRecibidoAntesDeCargar();
    factorTamanoSeccion_ = esTelefono() ? 0.75 : 1.0;
    pantallaPequena_ = esPantallaPequena();
    inicializar();
    aplicarPresetCompatible();
    if (avisoSinSonido_) {
        avisoSinSonido_->fijarTexto(texto("sin salida de sonido"));
        avisoSinSonido_->seguir(contexto_.guitarra);
        avisoSinSonido_->actualizar(estadoConmutadorSonido_);
    }
}

void PantallaSeccion::viewWillAppear(bool animado) {
    ui::ViewController::viewWillAppear(animado);
    // The session never fails here; were it to, sound keeps the category it had.
    audio::SesionAudio::compartida().fijarCategoria(audio::CategoriaSesion::Reproduccion,
                                                    audio::opcionesSesion::kMezclarConOtros |
                                                        audio::opcionesSesion::kAltavozPorDefecto |
                                                        audio::opcionesSesion::kBluetoothA2dp);
    // The sound state is read again from the instrument at each appearance, because the instrument
    // is shared and its sound may have been switched while this screen was away.
    if (vistaCargada())
        actualizarBotonSonido();
}

// The section is stored as the current one and synchronised before the load check, so it is
// recorded even when there is nothing to draw. The fretboard is refreshed before the first-visit
// hint is offered, so the hint comes over a finished screen.
void PantallaSeccion::viewDidAppear(bool animado) {
    ui::ViewController::viewDidAppear(animado);
    auto& p = preferencias();
    p.escribirEntero(cl::configSeccion, static_cast<int>(indice_));
    p.sincronizar();
    if (!vistaCargada())
        return;
    deletrearTipoEnVista();
    refrescarMastil(false, false, false);
    if (avisoSinSonido_)
        avisoSinSonido_->nuevaVisita();
    mostrarSiguienteIndicador(p, indicadoresPrimeraVisita());
}

void PantallaSeccion::viewWillTransitionToSize(QSizeF tamano, ui::CoordinadorTransicion& coordinador) {
    ui::ViewController::viewWillTransitionToSize(tamano, coordinador);
    coordinador.animarJuntoCon({}, [this] { reubicar(true); });
}

// The entry for a neighbour that is not on view. It passes false, and that is what ends the chain:
// the visible screen tells its two neighbours, and they lay themselves out without telling anyone
// else.
void PantallaSeccion::rotacionDesdeOtroControladorDelTabController() {
    if (!vistaCargada())
        return;
    reubicar(false);
}

void PantallaSeccion::reubicar(bool visible) {
    if (!vistaCargada())
        return;
    // A window can change its size, and with it whether the small phone's layout is the one to take,
    // its bar titles included.
    const bool pequena = esPantallaPequena();
    // Compared before the field is overwritten; after the assignment the two would always be equal
    // and the bar titles would keep the font of the other layout.
    const bool cambia = pequena != pantallaPequena_;
    pantallaPequena_ = pequena;
    if (cambia)
        fijarFuenteTitulosBarra();
    ajustarInterfaz(orientacionActual());
    if (visible && navegador_)
        navegador_->ocultarMoreNavigationController();
    restaurarTrasRotacion();
    if (!visible || !navegador_)
        return;
    for (IndiceSeccion vecina : seccionesVecinas())
        if (ContratoSeccion* s = navegador_->seccion(vecina))
            s->rotacionDesdeOtroControladorDelTabController();
}

// Returns null without an origin and otherwise the view it has presented. `ancla` is in the
// coordinates of `origen`, and the source rectangle has no size, so the popover points at that
// exact point. `tamano` is passed to tamanoParaTexto along with the text and is not used directly
// as the popover's size.
VistaAyuda* PantallaSeccion::mostrarAyudaEnPopover(QWidget* origen, QPointF ancla, QSize tamano,
                                                   unsigned flechas, const QString& clave,
                                                   VistaAyuda::Forma forma, int paso, bool atras,
                                                   bool adelante) {
    if (!origen)
        return nullptr;
    const QString texto = idiomas::BundleLocalization::sharedInstance().texto(clave);
    auto* vista = new VistaAyuda(texto, forma);
    vista->clave = clave;
    vista->setProperty("paso", paso);
    vista->setEstiloPresentacion(ui::EstiloPresentacion::Popover);
    // As large as its text in the language on view, so that it covers no more than it says.
    vista->setTamanoContenidoPreferido(QSizeF(VistaAyuda::tamanoParaTexto(texto, forma, tamano)));
    auto& c = vista->controladorPopover();
    c.vistaOrigen = origen;
    c.rectanguloOrigen = QRectF(ancla, QSizeF(0, 0));
    c.direccionesPermitidas = ui::DireccionesFlecha(static_cast<int>(flechas));
    c.colorFondo = estilo::kAyuda;
    // A first-visit hint comes unasked: it leaves every tap to what it was meant for, the buttons it
    // stands over included.
    c.dejaPasarToques = forma != VistaAyuda::Forma::Paso;
    if (c.dejaPasarToques)
        for (QAbstractButton* b : findChildren<QAbstractButton*>())
            c.libres << b;
    // What is already presented closes without animation before the new view is presented, so
    // moving from one tour step to the next does not stack popovers.
    if (presentado())
        cerrarPresentado(false);
    presentar(vista, true);
    // Only tour steps get arrows. Their callbacks go to recorrido_, which decides the step before
    // or after; this method keeps no position of its own.
    if (forma == VistaAyuda::Forma::Paso)
        vista->setFlechas(
            atras, adelante, [this] { recorrido_.anterior(); }, [this] { recorrido_.siguiente(); });
    return vista;
}

void PantallaSeccion::mostrarIndicadorAyuda() {
    if (!vistaCargada() || !botonAyuda_)
        return;
    const AnclaAyuda a{AnclaAyuda::Horizontal::Medio, 0, AnclaAyuda::Vertical::Arriba, 0};
    VistaAyuda* vista =
        mostrarAyudaEnPopover(botonAyuda_, a.en(botonAyuda_->size()), QSize(150, 100), FlechaAyuda::Abajo,
                              QStringLiteral("Indicador ayuda"), VistaAyuda::Forma::IndicadorAyuda);
    if (!vista)
        return;
    // Read, it goes by itself: it stands over the buttons beside the neck.
    auto* reloj = new QTimer(vista);
    reloj->setObjectName(QStringLiteral("temporizadorIndicadorAyuda"));
    reloj->setSingleShot(true);
    // The timer is a child of the hint and dies with it. The guarded pointer and the comparison
    // with presentado() make sure that a late timeout closes this hint alone, and not a tour step
    // or the settings that took its place.
    connect(reloj, &QTimer::timeout, this, [this, v = QPointer<VistaAyuda>(vista)] {
        if (v && presentado() == v)
            cerrarPresentado(true);
    });
    reloj->start(estilo::kMilisegundosIndicadorAyuda);
}

// An empty size on a phone means there is no popover, and mostrarConfiguracion takes it as the
// signal to do nothing.
QSizeF PantallaSeccion::tamanoPopoverConfiguracion() const {
    if (esTelefono())
        return {};
    return {estilo::kAnchoPopoverConfiguracion, estilo::kAltoPopoverConfiguracion};
}

void PantallaSeccion::mostrarConfiguracion() {
    const QSizeF tamano = tamanoPopoverConfiguracion();
    if (!vistaCargada() || tamano.isEmpty() || !fabricaConfiguracion_ || !botonConfiguracion_)
        return;
    // The blur goes up before the factory is called, so a factory that returns null must have it
    // taken down again; otherwise the screen would stay dimmed with nothing over it.
    mostrarFondoBlur();
    ui::ViewController* vc = fabricaConfiguracion_(diccionarioActual(), this);
    if (!vc) {
        borrarFondoBlur();
        return;
    }
    vc->setEstiloPresentacion(ui::EstiloPresentacion::Popover);
    vc->setTamanoContenidoPreferido(tamano);
    auto& p = vc->controladorPopover();
    p.vistaOrigen = botonConfiguracion_;
    // A 1 x 1 rectangle at the middle of the button's top edge: a button 200 wide gives the point
    // (100, 1), so the popover stays centred whatever the length of the tuning text.
    p.rectanguloOrigen = QRectF(botonConfiguracion_->width() / 2.0, 1, 1, 1);
    p.colorFondo = estilo::kFondoPopoverConfiguracion;
    presentar(vc, true);
}

DiccionarioConfiguracion PantallaSeccion::diccionarioActual() const {
    return diccionarioSeccion(guitarraSeccion());
}

// On a tablet the position options are removed from a copy before the settings travel on, so what
// each receiver holds for them is left alone. A phone passes them on as they came.
void PantallaSeccion::ActualizarConfiguracion(const DiccionarioConfiguracion& d) {
    DiccionarioConfiguracion tomado = d;
    if (!esTelefono())
        for (const auto& op : kOpcionesPosicion)
            tomado.*op.entrada = std::nullopt;
    caminoConfiguracion().aplicar(tomado);
}

void PantallaSeccion::mostrarFondoBlur() {
    mostrarFondoBlurBajo(botonConfiguracion_);
}

// The full opacity is saved only on the step from enabled to disabled. Without that check,
// repeated calls would fade an already faded button: with a factor of 0.5, opacity 1.0 would go to
// 0.5 and then to 0.25. The saved value is put back on the opposite step, and isEnabled() must
// therefore be read before setEnabled.
void PantallaSeccion::actualizarBotonCompatibles() {
    auto* b = botonSeccionCompatibles_;
    if (!b)
        return;
    const bool puede = hayTipoParaCompatibles();
    if (puede) {
        if (!b->isEnabled())
            b->setOpacidad(opacidadCompatibles_);
    } else {
        if (b->isEnabled())
            opacidadCompatibles_ = b->opacidad();
        b->setOpacidad(opacidadCompatibles_ * estiloArbol::kAtenuacionSinTipo);
    }
    b->setEnabled(puede);
}

// For the chords section this gives arpeggios and scales. The bound on `n` protects the array if
// indice_ is none of the three, in which case the first two are returned.
std::array<IndiceSeccion, 2> PantallaSeccion::seccionesVecinas() const {
    std::array<IndiceSeccion, 2> vecinas{};
    std::size_t n = 0;
    for (IndiceSeccion s : {IndiceSeccion::Acordes, IndiceSeccion::Arpegios, IndiceSeccion::Escalas})
        if (s != indice_ && n < vecinas.size())
            vecinas[n++] = s;
    return vecinas;
}

// A path supplied from outside wins. Otherwise the screen builds its own at the first call and
// keeps it, with the instrument and the preferences of that moment, so both must be in place by
// then.
CaminoConfiguracion& PantallaSeccion::caminoConfiguracion() {
    if (camino_)
        return *camino_;
    if (!caminoPropio_) {
        CaminoConfiguracion::Destinos destinos;
        destinos.guitarra = contexto_.guitarra;
        destinos.preferencias = &preferencias();
        // The three section screens in tab order, this one among them.
        destinos.receptores = [this] {
            // The list is built each time it is asked for, so a navigator set after the path was
            // created still counts. Without a navigator the places of the other two sections hold
            // null, and the order stays the same.
            std::vector<ReceptorConfiguracion*> r;
            for (IndiceSeccion s : {IndiceSeccion::Acordes, IndiceSeccion::Arpegios, IndiceSeccion::Escalas})
                r.push_back(s == indice_ ? this : navegador_ ? navegador_->seccion(s) : nullptr);
            return r;
        };
        caminoPropio_ = std::make_unique<CaminoConfiguracion>(std::move(destinos));
    }
    return *caminoPropio_;
}

// The shared instrument's tuning, capo and hand come before the screen's copies, which serve only
// when there is no instrument. The position options are left empty here, so whoever takes this
// dictionary keeps its own.
DiccionarioConfiguracion PantallaSeccion::diccionarioSeccion(const guitarra::Dudavura* guitarra) const {
    DiccionarioConfiguracion d;
    d.afinacion = guitarra ? guitarra->afinacion() : afinacionSeleccionada_;
    d.trasteCapo = guitarra ? guitarra->capoEnTraste() : capoEnTraste_;
    d.modoZurdo = guitarra ? guitarra->modoZurdo() : modoZurdo_;
    d.modoAvanzado = modoAvanzado_;
    d.modo = modoBasico_;
    d.idiomaNotas = idiomaNotas_ != 0;
    // The settings screen shows the double-sign switch and hands it back: it must start from what
    // is stored, or a visit to the settings would turn it off.
    d.mostrarSimbolosDobles = preferencias().boolParaClave(cl::configMostrarSimbolosDobles);
    return d;
}

// Hands drags that start on the backgrounds or buttons to the neck's delegate, so they can move
// the neck too. The entries are used without a null check: a caller lists only widgets it has
// built.
void PantallaSeccion::entregarArrastresAlMastil(ui::PanDelegate* mastil,
                                                std::initializer_list<vistas::FondoView*> fondos,
                                                std::initializer_list<vistas::BotonConPanDelegate*> botones) {
    for (vistas::FondoView* f : fondos) {
        f->setPanDelegate(mastil);
        f->setModoPanDelegate(0);
    }
    for (vistas::BotonConPanDelegate* b : botones)
        b->setPanDelegate(mastil);
}

void PantallaSeccion::mostrarFondoBlurBajo(QWidget* boton) {
    if (!vistaCargada())
        return;
    // Any earlier blur goes first, so there is at most one on the screen and the dimming does not
    // add up.
    borrarFondoBlur();
    auto* blur = new ui::BlurView(ui::BlurView::Estilo::Oscuro, this);
    blur->setObjectName(QStringLiteral("fondoBlur"));
    blur->setOpacidad(0.9);
    fondoBlur_ = blur;
    fondoBlurBajo_ = boton;
    blur->show();
    mantenerFondoBlurEncima();
}

void PantallaSeccion::mantenerFondoBlurEncima() {
    // The blur dims everything the screen shows, whatever a layout raised since; only the button the
    // sheet points from stays over it.
    if (!fondoBlur_)
        return;
    // Raising only orders widgets that share a parent. The button is therefore raised after the
    // blur, and only if it is a direct child of this screen; inside another container it would
    // just move among its own siblings.
    fondoBlur_->raise();
    if (fondoBlurBajo_ && fondoBlurBajo_->parentWidget() == this)
        fondoBlurBajo_->raise();
}

void PantallaSeccion::borrarFondoBlur() {
    if (fondoBlur_) {
        // Hidden at once, because deleteLater waits for the event loop and the blur would
        // otherwise remain visible until then. Clearing the pointer lets a new blur be created
        // straight away.
        fondoBlur_->hide();
        fondoBlur_->deleteLater();
        fondoBlur_ = nullptr;
    }
}

// The three label buttons act as one choice: 1 lights the hand, 2 the notes and 3 the intervals,
// and the others go out. Each may be missing on a screen. Nothing is redrawn here; callers follow
// with etiquetasCambiadas, which needs the new mode already set.
void PantallaSeccion::fijarEtiquetas(int modo) {
    mostrarDedosNotasOIntervalos_ = modo;
    if (auto* mano = botonMastilMano())
        mano->cambiarEstado(modo == 1);
    if (botonMastilNotas_)
        botonMastilNotas_->cambiarEstado(modo == 2);
    if (botonMastilIntervalos_)
        botonMastilIntervalos_->cambiarEstado(modo == 3);
}

void PantallaSeccion::mostrarNotasEnMastil() {
    if (!vistaCargada())
        return;
    fijarEtiquetas(2);
    etiquetasCambiadas();
}

void PantallaSeccion::mostrarIntervalosMastil() {
    if (!vistaCargada())
        return;
    fijarEtiquetas(3);
    etiquetasCambiadas();
}

// Here the screen's state is pushed to the instrument; actualizarBotonSonido goes the other way
// and takes the instrument's state. Both end by bringing the button and the no-sound notice into
// line.
void PantallaSeccion::conmutarSonidoDudavura() {
    if (!vistaCargada())
        return;
    estadoConmutadorSonido_ = !estadoConmutadorSonido_;
    if (auto* g = guitarraSeccion())
        g->conmutarSonido(estadoConmutadorSonido_);
    if (botonConmutadorSonidoDudavura_)
        botonConmutadorSonidoDudavura_->cambiarEstado(estadoConmutadorSonido_);
    if (avisoSinSonido_)
        avisoSinSonido_->actualizar(estadoConmutadorSonido_);
}

void PantallaSeccion::actualizarBotonSonido() {
    if (auto* g = guitarraSeccion())
        estadoConmutadorSonido_ = g->estadoSonido();
    if (botonConmutadorSonidoDudavura_)
        botonConmutadorSonidoDudavura_->cambiarEstado(estadoConmutadorSonido_);
    if (avisoSinSonido_)
        avisoSinSonido_->actualizar(estadoConmutadorSonido_);
}

void PantallaSeccion::conmutarMostrarPentagrama() {
    QWidget* pentagrama = vistaPentagrama();
    // In basic mode the staff is part of the layout; the button only keeps showing its state.
    if (!vistaCargada() || modoBasico_ || !pentagrama) {
        if (botonPentagrama_)
            botonPentagrama_->cambiarEstado(estadoConmutadorPentagrama_);
        return;
    }
    // Past this point the button is used without a check, so a screen that offers a staff outside
    // basic mode must also have its button. The staff is raised when shown because it lies over
    // other widgets.
    estadoConmutadorPentagrama_ = !estadoConmutadorPentagrama_;
    pentagrama->setVisible(estadoConmutadorPentagrama_);
    if (estadoConmutadorPentagrama_)
        pentagrama->raise();
    botonPentagrama_->cambiarEstado(estadoConmutadorPentagrama_);
}

// The flag flips first, because the later steps may ask whether search is on. Then come the
// overlay, the fretboard's mode and the tonic buttons, and the fretboard is refreshed last, when
// all of them agree. A chosen result is spelled again only if there are tapped notes.
void PantallaSeccion::conmutarModoBusqueda() {
    if (!vistaCargada())
        return;
    estadoConmutadorModoBusqueda_ = !estadoConmutadorModoBusqueda_;
    const bool activa = estadoConmutadorModoBusqueda_;
    if (botonBuscar_)
        botonBuscar_->cambiarEstado(activa);
    auto* m = mastil();
    if (activa) {
        const bool hayNotas = hayNotasBusqueda();
        mostrarSuperposicionBusqueda(hayNotas);
        if (m)
            m->SeleccionarModo(modoMastilBusqueda());
        if (hayNotas)
            redeletrearResultadoElegido();
    } else {
        ocultarSuperposicionBusqueda();
        if (m)
            m->SeleccionarModo(modoMastilPosiciones());
    }
    alConmutarBusqueda(activa);
    refrescarMastil(false, true, false);
}

// Tapped notes are the entries equal to 1. A screen that gives no array counts as having none.
bool PantallaSeccion::hayNotasBusqueda() const {
    const auto* n = notasElegidasBusqueda();
    return n && std::count(n->begin(), n->end(), 1) > 0;
}

void PantallaSeccion::mostrarSuperposicionBusqueda(bool hayNotas) {
    superposicionBusqueda_.mostrar(hayNotas);
    // Over a banner raised since the last layout.
    superposicionBusqueda_.elevar();
}

void PantallaSeccion::ocultarSuperposicionBusqueda() {
    superposicionBusqueda_.ocultar(sinPosiciones());
}

void PantallaSeccion::alConmutarBusqueda(bool activa) {
    if (activa) {
        marcarNotasElegidas();
        return;
    }
    // The buttons that search had faded are enabled before the tonic is marked, so the marking has
    // the last word on how they look.
    activarBotonesNota();
    marcarTonicaSeleccionada();
    // The row followed the search's tonic; the tonic of what is on view comes back into view.
    if (esTelefono())
        mostrarNotaSeleccionadaCompletaEnScroll(true);
    deletrearTipoEnVista();
}

QWidget* PantallaSeccion::celdaVisible(int i) const {
    auto* c = gridPosiscionesView_ ? gridPosiscionesView_->celdaEnIndice(i) : nullptr;
    return c ? c->vistaContenido() : nullptr;
}

// Nothing sounds without a selected position, which on the pattern screens includes the whole
// pattern being on view.
void PantallaSeccion::tocarPatron() {
    auto* s = seleccionPatrones();
    auto* g = guitarraSeccion();
    if (!vistaCargada() || !s || !s->seleccionada() || !g)
        return;
    g->tocarPatron(s->seleccionada().get());
}

void PantallaSeccion::apartarTituloDeAyuda() {
    auto* b = botonSeccionCompatibles_;
    if (!b || !botonAyuda_ || !botonSeccionEscalas_)
        return;
    // The title's frame reaches under help on a tablet, and in a narrow window under the scales
    // title too: it takes the room between the scales title's text and help, and is centred there
    // (on two lines where one does not fit).
    const QRect marco = b->geometry();
    const QRect escalas = botonSeccionEscalas_->geometry();
    // The text may be wider than its button, so its width is limited to the button's. Half of it,
    // rounded up, is added to the centre to find where the centred text ends: a button from 0 to
    // 119 has its centre at 59, and a text 60 wide ends near 89, before the gap is added.
    const int textoEscalas = std::min(
        escalas.width(), botonSeccionEscalas_->fontMetrics().horizontalAdvance(botonSeccionEscalas_->text()));
    const int izquierda =
        std::max(marco.left(), escalas.center().x() + (textoEscalas + 1) / 2 + estiloArbol::kHuecoAyuda);
    // QRect::right() is the last column inside, so 1 is added to get the edge. With a frame from
    // 100 to 299, help starting at 280 and a gap of 8, the right limit is min(300, 272) = 272;
    // with the left at 100 the title keeps 172 of its 200.
    const int derecha =
        std::min(marco.right() + 1, botonAyuda_->geometry().left() - estiloArbol::kHuecoAyuda);
    // With less than half of its width left, the title keeps its frame: squeezed further it could
    // not be read.
    if (derecha - izquierda < marco.width() / 2)
        return;
    b->setGeometry(izquierda, marco.top(), derecha - izquierda, marco.height());
    b->setAlineacionTitulo(Qt::AlignCenter);
}

void PantallaSeccion::pulsarCeldaPatron(int i) {
    auto* s = seleccionPatrones();
    if (!vistaCargada() || !s || !s->esItem(i))
        return;
    // The item selected is the one itemTrasToque returns for the tap, which need not be the cell
    // tapped. Cells that are not items were already turned away by esItem.
    seleccionarPatron(s->itemTrasToque(i));
    refrescarMastil(false, true, false);
}

void PantallaSeccion::seleccionarPatron(int k) {
    auto* s = seleccionPatrones();
    if (!vistaCargada() || !s || !s->seleccionar(k))
        return;
    // The whole pattern shows on the fretboard at once; a position waits for the caller's refresh.
    if (k == 0)
        refrescarMastil(false, false, false);
}

void PantallaSeccion::irASeccion(IndiceSeccion indice) {
    if (navegador_)
        navegador_->seleccionarSeccion(indice);
}

void PantallaSeccion::irAHome() {
    if (vistaCargada())
        irASeccion(IndiceSeccion::Home);
}

// Scrolls the neck as little as it can so that the notes from fret `lo` to fret `hi` are whole.
// `pisado` is the lowest fretted one, used in place of `lo` when the open strings do not fit with
// the rest.
void PantallaSeccion::mostrarTrastesEnteros(int lo, int pisado, int hi, bool animado) {
    auto* m = mastil();
    if (!m)
        return;
    // A note shows whole with a few points to spare beyond its circle.
    const double margen = m->radius() + estiloArbol::kMargenNotaEnVista;
    const double ancho = m->tamanoBounds().width();
    const double derecha = m->obtenerCoordenadaCentroTraste(hi) + margen;
    double izquierda = m->obtenerCoordenadaCentroTraste(lo) - margen;
    // Where the open strings and the fretted notes do not fit together (a small phone), the fretted
    // ones are what the fingers play: they come first, the nut's notes stay at the edge.
    if (derecha - izquierda > ancho && lo == 0 && pisado <= hi)
        izquierda = m->obtenerCoordenadaCentroTraste(pisado) - margen;
    const QPointF final = m->origenFinal();
    double x = final.x();
    if (derecha - izquierda <= ancho) {
        // Suppose the notes span 284 to 516 and the view is 320 wide. From x = 0 the right end is
        // cut, so x becomes 516 - 320 = 196; from x = 400 the left end is cut, so x becomes 284;
        // from x = 250 nothing moves. Since the span fits, correcting the right end cannot push
        // the left end out.
        if (derecha > x + ancho)
            x = derecha - ancho;
        if (izquierda < x)
            x = izquierda;
    } else if (derecha - izquierda - 2 * estiloArbol::kMargenNotaEnVista <= ancho) {
        // Only the spare points do not fit: centred, every circle stays whole.
        x = (izquierda + derecha - ancho) / 2;
    } else {
        // Wider than the view (a position that climbs the neck string by string): it is read from
        // its lowest fretted note on, and the rest is a scroll away.
        x = izquierda;
    }
    // The target is held between the nut and the neck's scroll limit, which must not be negative.
    // A position by the nut can ask for a negative x because of its margin, and it gets 0.
    x = std::clamp(x, 0.0, m->limiteOrigen().x());
    // A difference of half a point or less is not worth a scroll, so rounding does not set off an
    // animation that nobody would see.
    if (std::abs(x - final.x()) > 0.5)
        m->setContentOffset({x, final.y()}, animado);
}

}  // namespace secciones
