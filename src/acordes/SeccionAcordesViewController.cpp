/*
 * Runs the chords screen: the widgets are built once, set to their start state on every load, and
 * a tonic and a type are turned into voicings shown in the grid, on the staff and on the
 * fretboard. Choosing a type leads to procesar(), which copies the screen's state into the engine,
 * runs it and refreshes the views; lowest-note choices refresh less, through despuesDeGenerar().
 * The engine holds the voicings and the selected index, and the grid and fretboard read them in
 * place, so the views must be refreshed after an engine run. Sign and label changes redraw without
 * generating voicings.
 */
#include "acordes/SeccionAcordesViewController.h"

#include <QFontMetricsF>
#include <QLabel>

#include <algorithm>

#include "acordes/EstiloSeccionAcordes.h"
#include "guitarra/Dudavura.h"
#include "modelo/Acordes.h"
#include "modelo/Afinaciones.h"
#include "modelo/CategoriasAcordes.h"
#include "modelo/Notas.h"
#include "motorAcordes/FuentePosicionesRecomendadasAlmacen.h"
#include "plataforma/almacen/ControladorResultados.h"
#include "plataforma/ui/Dispositivo.h"
#include "plataforma/ui/Fuentes.h"
#include "plataforma/ui/ScrollView.h"
#include "secciones/AplicadorMarcos.h"
#include "secciones/BotonesSeccion.h"
#include "secciones/DesplazamientoSeleccion.h"
#include "secciones/EstiloArbolSeccion.h"
#include "secciones/FilasTablaSeccion.h"
#include "vistas/botones/BotonCircularView.h"
#include "vistas/botones/BotonConPanDelegate.h"
#include "vistas/botones/BotonConfiguracionView.h"
#include "vistas/botones/BotonNotaMiniView.h"
#include "vistas/botones/BotonNotasMasBajasView.h"
#include "vistas/botones/BotonSugerenciasView.h"
#include "vistas/botones/BotonVectorColorView.h"
#include "vistas/botones/BotonVectorView.h"
#include "vistas/celdas/PanelFiltroBusquedaView.h"
#include "vistas/celdas/PanelFiltroView.h"
#include "vistas/fondos/EstiloFondos.h"
#include "vistas/fondos/FondoView.h"
#include "vistas/mastil/MastilDudavuraView.h"
#include "vistas/mastil/ModoMastil.h"
#include "vistas/notacion/DiagramaPosicionAcordeView.h"
#include "vistas/notacion/PentagramaView.h"

namespace acordes {

using modelo::Acordes;
using modelo::CategoriasAcordes;
using modelo::Notas;
using secciones::aplicarMarco;

namespace {

QFont fuente(const char* nombre, double tamano) {
    return ui::Fuentes::fuente(QString::fromLatin1(nombre), tamano);
}

void opacidad(QWidget* w, double a) {
    w->setProperty("opacidad", a);
}

}  // namespace

// The context is moved into the base class, so the body must read contexto_; the parameter is
// empty by then. The engine is created here, before the widgets, because the grid's callbacks and
// fijarTextos() use it without a check.
SeccionAcordesViewController::SeccionAcordesViewController(secciones::ContextoSeccion contexto,
                                                           QWidget* parent)
    : secciones::PantallaSeccion(secciones::IndiceSeccion::Acordes, std::move(contexto), parent) {
    setObjectName(QStringLiteral("SeccionAcordesViewController"));
    std::shared_ptr<motorAcordes::FuentePosicionesRecomendadas> fuente;
    // Without a store the engine gets a null source of recommended voicings.
    if (contexto_.contexto)
        fuente = std::make_shared<motorAcordes::FuentePosicionesRecomendadasAlmacen>(*contexto_.contexto);
    // The engine takes a plain pointer to the guitar while contexto_ keeps the owning one.
    // sincronizarMotor() hands the pointer over again before engine runs.
    motor_ = std::make_unique<motorAcordes::MotorAcordes>(contexto_.guitarra.get(), std::move(fuente));
}

// Defaulted here, where the types held by the unique_ptr members are complete, as their
// destruction requires.
SeccionAcordesViewController::~SeccionAcordesViewController() = default;

// ---------------------------------------------------------------------------------------------------
// Building the widgets (once)

void SeccionAcordesViewController::cargarVista() {
    construirArbol();
}

// The base class's builders have to run before their widgets are used: the grid, the fretboard and
// the filter panel are wired below but not created here. Sibling widgets also stack in the order
// of creation, later ones on top, until aplicarDisposicion() raises some of them.
void SeccionAcordesViewController::construirArbol() {
    construirArbolComun({true, true, "botonSeccionEscalasCompatibles"});

    construirTablas("categoriasAcordeTableView");

    pentagramaView_ = new vistas::PentagramaView(this);
    pentagramaView_->setObjectName(QStringLiteral("pentagramaView"));
    darFondoPentagrama(pentagramaView_, estilo::kFondoPentagrama);

    // The screen serves the grid in both directions: it supplies the number, size and content of
    // the cells, and it receives the taps in celdaDeGridPulsadaEnIndice().
    gridPosiscionesView_->setDataSource(this);
    gridPosiscionesView_->setActionDelegate(this);

    botonNotasMasBajas_ = new vistas::BotonNotasMasBajasView(this);
    botonNotasMasBajas_->setObjectName(QStringLiteral("botonNotasMasBajas"));
    // Without a focus policy a tap on the button does not take the keyboard focus from the widget
    // that has it.
    botonNotasMasBajas_->setFocusPolicy(Qt::NoFocus);
    connect(botonNotasMasBajas_, &QAbstractButton::clicked, this,
            [this] { conmutarModoAcordesSeleccionPorNotaMasBaja(); });
    botonSugerencias_ = new vistas::BotonSugerenciasView(this);
    botonSugerencias_->setObjectName(QStringLiteral("botonSugerencias"));
    botonSugerencias_->setFocusPolicy(Qt::NoFocus);
    // The recommended voicings come back through a new request, which clears the chosen note.
    connect(botonSugerencias_, &QAbstractButton::clicked, this, [this] {
        if (vistaCargada() && tipoAcordeSeleccionado_)
            procesar();
    });
    selectorNotasMasBajasScroll_ = new ui::ScrollView(this);
    selectorNotasMasBajasScroll_->setObjectName(QStringLiteral("selectorNotasMasBajasScroll"));
    // A ninth or thirteenth has more notes than the row shows: the notes and the options button
    // beyond its end fade into the background, so the row reads as one that scrolls.
    selectorNotasMasBajasScroll_->setDesvanecerBordes(vistas::estiloFondos::kFondo,
                                                      secciones::estiloArbol::kAnchoDesvanecido);
    // The starting parent by device. aplicarDisposicion() works out the same choice again and
    // moves the buttons if it no longer holds.
    QWidget* padreNotas =
        esTelefono() ? selectorNotasMasBajasScroll_->vistaContenido() : static_cast<QWidget*>(this);
    // Twelve buttons are made once, the largest number of notes shown.
    // actualizarSelectorNotaMasBajaOAguda() then shows as many as the chord has, so a change of
    // type creates no widgets.
    for (int k = 0; k < 12; ++k) {
        auto* b = new vistas::BotonNotaMiniView(padreNotas);
        b->setFocusPolicy(Qt::NoFocus);
        b->setObjectName(QStringLiteral("botonNotaMasBajaOAguda%1").arg(k));
        // The tag is the position plus 100, so the button at position 3 carries 103. The click
        // handler does not use it: it captures k.
        b->setProperty("tag", 100 + k);
        connect(b, &QAbstractButton::clicked, this, [this, k] { seleccionarNotaMasBajaOAguda(k); });
        botonesNotaMasBaja_[static_cast<std::size_t>(k)] = b;
    }
    botonOpcionesPosicionesAcorde_ =
        secciones::iconoSeccion(padreNotas, "botonOpcionesPosicionesAcorde", "mas");
    connect(botonOpcionesPosicionesAcorde_, &QAbstractButton::clicked, this,
            [this] { mostrarOpcionesPosicionesAcorde(); });

    botonMastilMano_ = secciones::iconoSeccion(this, "botonMastilMano", "mano");
    connect(botonMastilMano_, &QAbstractButton::clicked, this, [this] { mostrarDedosManoEnMastil(); });
    construirTablaResultados("tiposAcordeBusquedaTableView", "botonCerrarBusquedaTiposAcorde");

    connect(panelFiltro_, &QAbstractButton::clicked, this, [this] { salirDeModoAcordesCompatibles(); });
    connect(botonSeccionCompatibles_, &QAbstractButton::clicked, this,
            [this] { irASeccionEscalasCompatibles(); });

    mastilDudavura_->setBusquedaTiposAcordeDelegate(this);
    // A vertical drag that starts beside the neck still moves it: the buttons of the lowest-note row
    // hand their pans on too.
    for (vistas::BotonDibujado* b : std::initializer_list<vistas::BotonDibujado*>{
             botonSugerencias_, botonNotasMasBajas_, botonOpcionesPosicionesAcorde_})
        b->setPanDelegate(mastilDudavura_);
    for (int k = 0; k < 8; ++k)
        botonesNotaMasBaja_[static_cast<std::size_t>(k)]->setPanDelegate(mastilDudavura_);
}

// ---------------------------------------------------------------------------------------------------
// Initialisation (every load)

void SeccionAcordesViewController::inicializar() {
    // 1. Shared objects and the instrument's settings.
    leerInstrumentoEIdiomas(contexto_);

    // 2. Start values. A re-initialise also leaves the search banner's filter: its banner is hidden
    // below, and a filter without its banner could never be left.
    motor_->modoAcordesSeleccionPorNotaMasBaja = true;
    // Sharps are the start value. This must be set before the sign button and the note buttons are
    // filled further down, since both read it.
    seleccionSostenidoOBemol_ = true;
    reiniciarConmutadores();
    modoFiltroBusqueda_ = false;

    // 5. Fretboard.
    prepararMastil(contexto_, vistas::modoMastilPosicionAcorde, estilo::kRatioTrastesTelefono,
                   estilo::kRatioTrastesTableta);

    // 7., 8. Texts and the hidden search widgets.
    actualizarBotonSostenidoBemol();
    for (QWidget* w : std::initializer_list<QWidget*>{panelFiltro_, panelFiltroBusqueda_})
        w->hide();
    superposicionBusqueda_.ocultarTodo();
    // Nothing of a search survives: neither the results with their rows nor the fretboard's taps.
    reiniciarBusqueda();
    fijarTextos();

    // 11. Notes and categories, named in the current language.
    cargarNotasYCategorias();

    // 12. Visibility by mode, then the first layout.
    conmutadorVisibilidadElementosModoBasico();
    // Needs fijarTextos() and cargarNotasYCategorias() behind it: widths are measured from the
    // buttons' texts, and the configuration button receives nombresNotas_ to write the tuning.
    ajustarInterfaz(orientacionActual());

    // 14. Button states.
    botonMastilMano_->cambiarEstado(false);
    botonMastilNotas_->cambiarEstado(true);
    botonMastilIntervalos_->cambiarEstado(false);
    // Without a guitar the sound button starts as switched on.
    estadoConmutadorSonido_ = contexto_.guitarra ? contexto_.guitarra->estadoSonido() : true;
    botonConmutadorSonidoDudavura_->cambiarEstado(estadoConmutadorSonido_);
    botonBuscar_->cambiarEstado(false);
    botonAyuda_->cambiarEstado(false);
    botonOpcionesPosicionesAcorde_->cambiarEstado(false);
    botonPentagrama_->cambiarEstado(false);

    // 15., 16. C (unless a compatible preset holds the tonic), the first category and its first type.
    actualizarSelectorNotas();
    if (!modoFiltroCompatibles_)
        seleccionarFundamental(0);
    // Drops the type of an earlier load. Until the list supplies a new one, procesar() returns at
    // once and no voicings are made for a type that is no longer selected.
    tipoAcordeSeleccionado_.reset();
    recargarTablaCategorias();
    // This call completes the load: it selects the first category, that selects its first type,
    // and that runs procesar(), which fills the grid, staff and fretboard. With no categories it
    // returns early and the screen stays without a type.
    seleccionarCategoriaAcorde(0);
}

// Runs on every load, so the texts follow a changed language. It must come before
// ajustarInterfaz(), which measures them, and after the engine's mode is set, because the text of
// the lowest-note button depends on that mode.
void SeccionAcordesViewController::fijarTextos() {
    const double f = factorTamanoSeccion();
    fijarTextosBarraYBusqueda("Escalas compatibles", motorAcordes::BusquedaTiposAcorde::kClaveBusquedaAcordes,
                              motorAcordes::BusquedaTiposAcorde::kClaveResultadoBusquedaAcordes,
                              "No se encontraron posiciones de acorde");
    // The close and clear titles sit towards the screen's edges, clear of the title between them.
    superposicionBusqueda_.cerrar()->setAlineacionTitulo(Qt::AlignRight, 10);
    superposicionBusqueda_.limpiar()->setAlineacionTitulo(Qt::AlignLeft, 10);
    // The section on view is marked in its own colour; the others are faded white.
    botonSeccionAcordes_->setColorTitulo(estilo::kAmarillo);
    botonSeccionAcordes_->setOpacidad(1.0);
    for (vistas::BotonConPanDelegate* b :
         {botonSeccionArpegios_, botonSeccionEscalas_, botonSeccionCompatibles_}) {
        b->setColorTitulo(Qt::white);
        b->setOpacidad(0.8);
    }
    botonHome_->setOpacidad(0.6);
    botonSugerencias_->setTexto(texto("Sugerencias"));
    botonSugerencias_->setAlineacionTexto(QStringLiteral("centro"));
    botonNotasMasBajas_->setAlineacionTexto(QStringLiteral("centro"));
    botonSugerencias_->setSizeTexto(estilo::kTamanoSugerencias * f);
    botonNotasMasBajas_->setSizeTexto(estilo::kTamanoNotaMasBaja * f);
    botonNotasMasBajas_->setTexto(
        texto(motor_->modoAcordesSeleccionPorNotaMasBaja ? "NotaMasBaja" : "NotaMasAguda"));
}

// Creates the four controllers on the first call and fetches notes and categories again on each
// call that has a store. The types are not fetched here; that waits until a category is selected.
// Without a store the lists stay as they were.
void SeccionAcordesViewController::cargarNotasYCategorias() {
    if (!contexto_.contexto)
        return;
    // The notes controller stands for all four: they are created together in this block, so
    // testing one is enough.
    if (!fetchedResultsControllerNotas_) {
        almacen::PeticionBusqueda notas{"Notas",         {}, {{"identificador", true}},
                                        "identificador", 0,  "RootNotas"};
        fetchedResultsControllerNotas_ =
            std::make_unique<almacen::ControladorResultados<Notas>>(*contexto_.contexto, std::move(notas));
        almacen::PeticionBusqueda categorias{"CategoriasAcordes", {}, {{"identificador", true}}, "", 0,
                                             "CategoriasAcordes"};
        fetchedResultsControllerCategoriasAcordes_ =
            std::make_unique<almacen::ControladorResultados<CategoriasAcordes>>(*contexto_.contexto,
                                                                                std::move(categorias));
        // Leaves out categories with an identifier of 0 or below, so they do not reach the table.
        fetchedResultsControllerCategoriasAcordes_->establecerPredicado("identificador > 0");
        // The category is the first sort key and also the field the types are grouped by, which
        // keeps the types of a category together in one section. The identifier settles the order
        // within it.
        almacen::PeticionBusqueda tipos{"Acordes",   {}, {{"categoria", true}, {"identificador", true}},
                                        "categoria", 0,  ""};
        fetchedResultsControllerTiposAcordes_ =
            std::make_unique<almacen::ControladorResultados<Acordes>>(*contexto_.contexto, tipos);
        // The search gets its own controller, so its predicate does not disturb the types list.
        // The first controller was given a copy of the request and this one takes the original by
        // move, so this has to remain the last use of tipos.
        fetchedResultsControllerTiposAcordesBusqueda_ =
            std::make_unique<almacen::ControladorResultados<Acordes>>(*contexto_.contexto, std::move(tipos));
    }
    fetchedResultsControllerNotas_->ejecutar();
    // The list is indexed by identifier, 0 to 11, and not by the order of the fetch. Slots without
    // a note stay null, and that is why readers such as nombreNotaBoton() check the entry.
    // Starting from nulls also drops what an earlier fetch left.
    arrayNotas_.assign(12, nullptr);
    for (const auto& n : fetchedResultsControllerNotas_->objetos())
        if (n && n->identificador() >= 0 && n->identificador() < 12)
            arrayNotas_[static_cast<std::size_t>(n->identificador())] = n;
    // Derived from arrayNotas_, so it has to follow the loop that fills it. The engine, the
    // fretboard and the search all spell with this list.
    nombresNotas_ = modelo::NotaNatural::listaDeNotas(arrayNotas_);
    fetchedResultsControllerCategoriasAcordes_->ejecutar();
    arrayCategoriasAcordes_ = fetchedResultsControllerCategoriasAcordes_->objetos();
}

// Gives null when the tonic lies outside the list, when the notes have not been loaded, or when
// that slot is empty.
std::shared_ptr<Notas> SeccionAcordesViewController::tonicaSeleccionada() const {
    if (tonicaSeleccionadaInt_ < 0 || tonicaSeleccionadaInt_ >= static_cast<int>(arrayNotas_.size()))
        return nullptr;
    return arrayNotas_[static_cast<std::size_t>(tonicaSeleccionadaInt_)];
}

// ---------------------------------------------------------------------------------------------------
// Tonic selection and the request road

void SeccionAcordesViewController::seleccionarNota(int tag) {
    // The way in for a tapped note button. The range is checked before the scroll indicators
    // flash, so a wrong tag has no visible effect.
    if (!vistaCargada() || tag < 0 || tag > 11)
        return;
    if (esTelefono())
        selectorNotasScroll_->destellarIndicadores();
    seleccionarFundamental(tag);
}

// Stores the tonic and then takes one of three ways: with the compatible filter on, the filter is
// applied again; without it, a selected type is processed anew; with neither, the value just waits
// for the next procesar(), which also restyles the note buttons.
void SeccionAcordesViewController::seleccionarFundamental(int n) {
    if (!vistaCargada() || n < 0 || n > 11)
        return;
    // The pitch class is the one source of truth; the note object is derived from it.
    tonicaSeleccionadaInt_ = n;
    if (esTelefono())
        mostrarNotaSeleccionadaCompletaEnScroll(true);
    if (modoFiltroCompatibles_)
        aplicarFiltroCompatibles(n, false);
    else if (tipoAcordeSeleccionado_)
        procesar();
    // Comes after the new tonic has been processed, so that the banner is filled from the current
    // state.
    if (modoFiltroBusqueda_)
        actualizarPanelFiltroBusqueda();
}

// The engine works from its own fields, so they must be brought up to date before it is asked for
// voicings. The type is passed as a shared pointer, which lets the selector read the spelling the
// engine writes into it.
void SeccionAcordesViewController::sincronizarMotor() {
    motor_->guitarra = contexto_.guitarra.get();
    motor_->tipoAcordeSeleccionado = tipoAcordeSeleccionado_;
    motor_->tonicaSeleccionadaInt = tonicaSeleccionadaInt_;
    motor_->arrayNotas = nombresNotas_;
    motor_->sostenidoOBemol = seleccionSostenidoOBemol_ ? 1 : 0;
    motor_->opciones = opciones_;
}

// The full refresh after a change of tonic or type. The engine runs first because what follows
// reads its results. The grid comes before the fretboard, since filling the grid selects the first
// voicing and the fretboard draws the selected one.
void SeccionAcordesViewController::procesar() {
    if (!vistaCargada() || !tipoAcordeSeleccionado_)
        return;
    sincronizarMotor();
    // The engine spells the type, loads the stored voicings and, without any, generates them with the
    // root as the wanted note; the screen then refreshes what shows them.
    motor_->procesar();
    actualizarSelectorNotas();
    // The notice appears for an empty result, but not in search mode.
    superposicionBusqueda_.sinResultados()->setVisible(motor_->contadorPosicionesAcordes == 0 &&
                                                       !estadoConmutadorModoBusqueda_);
    // Takes the earlier chord off the neck when there is no voicing to replace it.
    if (motor_->contadorPosicionesAcordes == 0)
        mastilDudavura_->ocultarContenidoMastil();
    mostrarDiagramasPosicionesAcordeConScrollAInicio(true);
    actualizarBotonesTipoPosicionesAcorde();
    actualizarSelectorNotaMasBajaOAguda();
    if (esTelefono())
        mostrarSelectorNotasMasBajasConScrollAlPrincipio();
    actualizarPentagrama();
    actualizarContenidoMastilDudavura(false, true, false);
    mostrarAlerta(QString::fromStdString(motor_->textoDebug));
}

// The text depends on the chosen sign: the note between C and D reads as C with its sharp or as D
// with its flat. A note without a symbol has one name in both cases, and a note that is not loaded
// gives an empty text.
QString SeccionAcordesViewController::nombreNotaBoton(int n) const {
    if (n < 0 || n >= static_cast<int>(arrayNotas_.size()) || !arrayNotas_[static_cast<std::size_t>(n)])
        return {};
    const auto& nota = *arrayNotas_[static_cast<std::size_t>(n)];
    if (nota.simbolo().empty())
        return QString::fromStdString(nota.nombreNota());
    if (seleccionSostenidoOBemol_)
        return QString::fromStdString(nota.nombreNota() + nota.simbolo());
    return QString::fromStdString(nota.nombreNotaAlt() + nota.simbolo_alt());
}

void SeccionAcordesViewController::actualizarSelectorNotas() {
    if (!vistaCargada())
        return;
    // English names notes with single letters, which leaves room for larger type; names such as
    // "Sol" in other languages need the smaller size.
    const double tamano = idiomaSeleccionado_ == QLatin1String("en") ? 20 : 17;
    for (int n = 0; n < 12; ++n) {
        auto* b = botonesNota_[static_cast<std::size_t>(n)];
        // Distance in semitones above the tonic, from 0 to 11. Adding 12 keeps the remainder from
        // going negative: with tonic 9 and note 0, (0 - 9 + 12) % 12 gives 3.
        const int intervalo = (n - tonicaSeleccionadaInt_ + 12) % 12;
        secciones::estilizarBotonNota(*b, nombreNotaBoton(n), intervalo, n == tonicaSeleccionadaInt_, tamano);
    }
    colocarFondoSelectorNotas();
}

void SeccionAcordesViewController::actualizarPentagrama() {
    if (!vistaCargada())
        return;
    pentagramaView_->initPentagrama(tipoAcordeSeleccionado_, tonicaSeleccionada(), arrayNotas_,
                                    seleccionSostenidoOBemol_ ? 1 : 0);
}

void SeccionAcordesViewController::actualizarContenidoMastilDudavura(bool despuesRotacion, bool conAnimacion,
                                                                     bool forzarNoDesplazamiento) {
    if (!vistaCargada())
        return;
    // The fretboard's own mode decides what is drawn: the voicing selected in the grid, or the one
    // being tapped in during a search. In another mode the neck is left as it is.
    const int modo = mastilDudavura_->modoMastil();
    if (modo == vistas::modoMastilPosicionAcorde) {
        if (const auto* p = posicionAcordeSeleccionado()) {
            // The type on view goes in the third argument and the fourth stays null. The search
            // branch below does the reverse, passing the type found by the search in the fourth.
            mastilDudavura_->mostrarPosicionAcorde(p, mostrarDedosNotasOIntervalos_, tipoAcordeSeleccionado_,
                                                   nullptr, nombresNotas_, conAnimacion, despuesRotacion,
                                                   forzarNoDesplazamiento);
            // A voicing spans a hand's reach, the neck's view about as much: it shows whole, or centred
            // where a capo's strings and five frets above them are a few points wider than the view.
            if (!forzarNoDesplazamiento)
                mostrarPosicionAcordeEntera(*p, conAnimacion);
        } else
            mastilDudavura_->ocultarContenidoMastil();
    } else if (modo == vistas::modoMastilBusquedaAcorde) {
        // With at least one string in use there is something to draw, even if the search has not
        // yet settled on a type.
        if (busqueda_.contadorCuerdasUsadasParaModoBusquedaAcorde >= 1)
            mastilDudavura_->mostrarPosicionAcorde(
                &busqueda_.posicionAcordeEnModoBusqueda, mostrarDedosNotasOIntervalos_, nullptr,
                busqueda_.tipoAcordeSeleccionadoEnModoBusqueda, nombresNotas_, conAnimacion, despuesRotacion,
                forzarNoDesplazamiento);
        else
            mastilDudavura_->ocultarContenidoMastil();
    }
}

void SeccionAcordesViewController::mostrarPosicionAcordeEntera(const guitarra::RegistroPosicionAcorde& p,
                                                               bool animado) {
    // The start values lie outside the frets 0 to 24, so the first valid fret replaces them. Frets
    // 3, 2, 0, 1, 0 give lo 0, pisado 1 and hi 3. If the strings are all open, pisado stays at 25,
    // which tells that no fret is pressed.
    int lo = 25, pisado = 25, hi = -1;
    for (int s = 0; s < numeroCuerdasDudavura_ && s < 7; ++s) {
        const int f = p.arrayCuerdasTrastes[s];
        // A value outside 0 to 24 is no position on the neck, and the string is left out of the
        // span.
        if (f < 0 || f > 24)
            continue;
        lo = std::min(lo, f);
        if (f > 0)
            pisado = std::min(pisado, f);
        hi = std::max(hi, f);
    }
    // hi is still -1 when no string had a valid fret; the neck then stays where it is.
    if (hi >= 0)
        mostrarTrastesEnteros(lo, pisado, hi, animado);
}

// Writes the note names into the type again for the current tonic and sign, without asking the
// engine for voicings.
void SeccionAcordesViewController::deletrearTipoEnVista() {
    if (tipoAcordeSeleccionado_)
        tipoAcordeSeleccionado_->obtenerNotasAcorde(tonicaSeleccionadaInt_, nombresNotas_,
                                                    seleccionSostenidoOBemol_ ? 1 : 0);
}

void SeccionAcordesViewController::refrescarMastil(bool despuesRotacion, bool animado,
                                                   bool forzarNoDesplazamiento) {
    actualizarContenidoMastilDudavura(despuesRotacion, animado, forzarNoDesplazamiento);
}

// ---------------------------------------------------------------------------------------------------
// Grid

int SeccionAcordesViewController::numeroDeCeldasEnGrid() {
    return motor_->contadorPosicionesAcordes;
}

// At least 1 by 1, so a layout that has no cell size yet still gives the grid something it can
// work with.
QSizeF SeccionAcordesViewController::tamanoDeCeldasDeGrid() {
    return {std::max(1.0, disposicion_.celdas.ancho), std::max(1.0, disposicion_.celdas.alto)};
}

int SeccionAcordesViewController::indicePosicionAcordeSeleccionadoEnGrid() const {
    return motor_->indicePosicionAcordeSeleccionadoEnGrid;
}

// Points into the engine's own list, whose content changes with the next run, so callers should
// use the pointer at once and not keep it. Null means no voicing is selected or the list is empty.
const guitarra::RegistroPosicionAcorde* SeccionAcordesViewController::posicionAcordeSeleccionado() const {
    const int i = motor_->indicePosicionAcordeSeleccionadoEnGrid;
    if (i < 0 || i >= motor_->contadorPosicionesAcordes)
        return nullptr;
    return &motor_->arrayPosicionesAcordes[i];
}

ui::CeldaGrid* SeccionAcordesViewController::celdaDeGridEnIndice(int i) {
    if (i < 0 || i >= motor_->contadorPosicionesAcordes)
        return nullptr;
    // Cells are recycled, so a new one is made just when the grid has none to hand back.
    ui::CeldaGrid* celda = gridPosiscionesView_->celdaReutilizable();
    if (!celda) {
        celda = new ui::CeldaGrid;
        // Connected at creation and not on reuse; otherwise a recycled cell would react several
        // times to one change. The diagram is looked up when the signal arrives, because a new
        // cell has no content yet at this point.
        connect(celda, &ui::CeldaGrid::seleccionCambiada, celda, [celda](bool s) {
            if (auto* d = qobject_cast<vistas::DiagramaPosicionAcordeView*>(celda->vistaContenido()))
                d->conmutadorSeleccion(s);
        });
    }
    // A cell handed back keeps its diagram, built again from the record (which it reads in place):
    // a reload makes and destroys no widgets.
    auto* d = qobject_cast<vistas::DiagramaPosicionAcordeView*>(celda->vistaContenido());
    if (!d)
        d = new vistas::DiagramaPosicionAcordeView;
    d->setObjectName(QStringLiteral("diagrama%1").arg(i));
    d->initDiagramaPosicion(&motor_->arrayPosicionesAcordes[i], numeroCuerdasDudavura_, tonicaSeleccionada(),
                            arrayNotas_, seleccionSostenidoOBemol_ ? 1 : 0, mostrarDedosNotasOIntervalos_,
                            tipoAcordeSeleccionado_, contexto_.guitarra, i, modoZurdo_, modoBasico_);
    // Set directly from the engine's index, because a recycled diagram may still carry the mark of
    // the voicing it showed before.
    d->conmutadorSeleccion(i == motor_->indicePosicionAcordeSeleccionadoEnGrid);
    celda->setVistaContenido(d);
    return celda;
}

void SeccionAcordesViewController::celdaDeGridPulsadaEnIndice(int i) {
    // A cell of an earlier run may still fire after the list was emptied.
    if (!vistaCargada() || i < 0 || i >= motor_->contadorPosicionesAcordes)
        return;
    // The selection comes first: the sound and the fretboard both take their voicing from the
    // engine's selected index.
    seleccionarPosicionAcordeEnGrid(i, true);
    tocarPosicionSeleccionada();
    actualizarContenidoMastilDudavura(false, true, false);
}

// Takes no voicing as an argument but plays the selected one, so the index must be set before the
// call.
void SeccionAcordesViewController::tocarPosicionSeleccionada() {
    if (contexto_.guitarra)
        contexto_.guitarra->tocarPosicionAcorde(posicionAcordeSeleccionado());
}

// Stores the index in the engine, which the other views read, then marks the cell and scrolls to
// it. It neither plays the voicing nor redraws the fretboard; celdaDeGridPulsadaEnIndice() adds
// both.
void SeccionAcordesViewController::seleccionarPosicionAcordeEnGrid(int i, bool) {
    if (!vistaCargada() || i < 0 || i >= motor_->contadorPosicionesAcordes)
        return;
    // The grid unmarks the old cell and marks the new one when they are in view.
    motor_->indicePosicionAcordeSeleccionadoEnGrid = i;
    gridPosiscionesView_->seleccionarIndice(i);
    mostrarCeldaSeleccionadaCompletaEnGrid(true);
}

// Rebuilds the cells and puts the mark back. With true it then moves on to the first voicing, as a
// new list needs; with false the selection and the scroll position stay, which suits a change of
// labels or sign.
void SeccionAcordesViewController::mostrarDiagramasPosicionesAcordeConScrollAInicio(bool scrollAInicio) {
    if (!vistaCargada())
        return;
    gridPosiscionesView_->recargarDatos();
    gridPosiscionesView_->seleccionarIndice(motor_->indicePosicionAcordeSeleccionadoEnGrid);
    if (scrollAInicio && motor_->contadorPosicionesAcordes > 0)
        seleccionarPosicionAcordeEnGrid(0, true);
}

QWidget* SeccionAcordesViewController::vistaGrid() const {
    return gridPosiscionesView_;
}

// The calculation starts from the offset at which a running scroll will end, not from the
// momentary one, so a second call during an animation aims at the right place. No target comes
// back when no scroll is needed.
void SeccionAcordesViewController::mostrarCeldaSeleccionadaCompletaEnGrid(bool animado) {
    const auto& c = disposicion_.celdas;
    const auto& mt = disposicion_.metricas;
    const auto y = secciones::objetivoScrollGrid(c.alto, mt.distanciaVertical, c.porLinea, c.filas,
                                                 motor_->indicePosicionAcordeSeleccionadoEnGrid, mt.Gh,
                                                 gridPosiscionesView_->offsetFinal().y());
    if (y)
        gridPosiscionesView_->setOffsetContenido(QPointF(0, *y), animado);
}

// Looks up where the chosen note stands among the notes of the chord and scrolls the row to that
// button. Like the grid, it reckons from the final offset of a running scroll.
void SeccionAcordesViewController::mostrarNotaMasBajaSeleccionadaCompletaEnScroll(bool animado) {
    const int i = secciones::indiceNotaElegida(motor_->arrayNotasEnOrdenAcorde, motor_->numeroNotasTipoAcorde,
                                               motor_->notaBajoOAgudaSeleccionada);
    const auto x = secciones::objetivoScrollNotaMasBaja(i, factorTamanoSeccion(),
                                                        selectorNotasMasBajasScroll_->offsetFinal().x(),
                                                        selectorNotasMasBajasScroll_->width());
    if (x)
        selectorNotasMasBajasScroll_->setOffsetContenido(QPointF(*x, 0), animado);
}

void SeccionAcordesViewController::mostrarSelectorNotasMasBajasConScrollAlPrincipio() {
    selectorNotasMasBajasScroll_->setOffsetContenido(QPointF(0, 0), false);
}

// ---------------------------------------------------------------------------------------------------
// Lowest or highest note

void SeccionAcordesViewController::seleccionarNotaMasBajaOAguda(int k) {
    // Accepts -1 for no button as well as the chord's own positions: a chord of four notes allows
    // -1 to 3.
    if (!vistaCargada() || !tipoAcordeSeleccionado_ || k < -1 || k >= motor_->numeroNotasTipoAcorde)
        return;
    sincronizarMotor();
    // A negative k is translated into the engine's own constant for no button.
    motor_->seleccionarNotaMasBajaOAguda(k < 0 ? motorAcordes::MotorAcordes::kSinBoton : k);
    despuesDeGenerar();
}

// The common ending of the two lowest-note actions. Tonic and type have not changed here, so the
// tonic buttons and the staff are left alone, unlike in procesar(). The grid again precedes the
// fretboard, which draws the voicing the grid has just selected.
void SeccionAcordesViewController::despuesDeGenerar() {
    if (motor_->contadorPosicionesAcordes > 0) {
        superposicionBusqueda_.sinResultados()->hide();
    } else {
        mastilDudavura_->ocultarContenidoMastil();
        superposicionBusqueda_.sinResultados()->setVisible(!estadoConmutadorModoBusqueda_);
    }
    mostrarDiagramasPosicionesAcordeConScrollAInicio(true);
    actualizarBotonesTipoPosicionesAcorde();
    actualizarSelectorNotaMasBajaOAguda();
    // Scroll to the choice just stored, so the button tapped stays in view.
    if (esTelefono()) {
        selectorNotasMasBajasScroll_->destellarIndicadores();
        mostrarNotaMasBajaSeleccionadaCompletaEnScroll(true);
    }
    actualizarContenidoMastilDudavura(false, true, false);
}

// The engine switches between lowest and highest note and updates its voicings; the button's new
// text follows in despuesDeGenerar().
void SeccionAcordesViewController::conmutarModoAcordesSeleccionPorNotaMasBaja() {
    if (!vistaCargada() || !tipoAcordeSeleccionado_)
        return;
    sincronizarMotor();
    motor_->conmutarModoAcordesSeleccionPorNotaMasBaja();
    despuesDeGenerar();
}

void SeccionAcordesViewController::actualizarBotonesTipoPosicionesAcorde() {
    if (!vistaCargada())
        return;
    if (modoBasico_) {
        botonNotasMasBajas_->hide();
        botonSugerencias_->hide();
        return;
    }
    // The value -1 means no note has been chosen and the recommended voicings are on view. The two
    // buttons are opposites: with a note chosen the note button is lit, without one the
    // suggestions button is.
    const bool elegida = motor_->intervaloNotaMasBajaOAgudaSeleccionadoParaMostrarDiagramas != -1;
    botonNotasMasBajas_->setTexto(
        texto(motor_->modoAcordesSeleccionPorNotaMasBaja ? "NotaMasBaja" : "NotaMasAguda"));
    // Shown again after a filter without types hid it.
    opacidad(botonNotasMasBajas_, 1.0);
    botonNotasMasBajas_->show();
    // The button is changed just when its state or text differs from what was last drawn. The
    // drawn text is remembered in a property, since switching between lowest and highest alters
    // the text while the state can stay the same.
    if (botonNotasMasBajas_->estado() != elegida ||
        botonNotasMasBajas_->property("textoDibujado").toString() != botonNotasMasBajas_->texto()) {
        botonNotasMasBajas_->setProperty("textoDibujado", botonNotasMasBajas_->texto());
        botonNotasMasBajas_->cambiarEstado(elegida);
    }
    botonSugerencias_->show();
    // The test is equality because this button's target is the opposite value: with a note chosen
    // it should be off, so a state equal to elegida is the one to change.
    if (botonSugerencias_->estado() == elegida ||
        botonSugerencias_->property("textoDibujado").toString() != botonSugerencias_->texto()) {
        botonSugerencias_->setProperty("textoDibujado", botonSugerencias_->texto());
        botonSugerencias_->cambiarEstado(!elegida);
    }
    // The toggle's text can change its width: lay out again from the measured texts.
    ajustarInterfaz(orientacionActual());
}

// Fills the row from the engine's note order and the names spelled in the type, so both must
// belong to the same chord: the engine has to have run for this type first.
void SeccionAcordesViewController::actualizarSelectorNotaMasBajaOAguda() {
    if (!vistaCargada())
        return;
    if (modoBasico_ || !tipoAcordeSeleccionado_) {
        for (auto* b : botonesNotaMasBaja_)
            b->hide();
        return;
    }
    const auto& m = *motor_;
    // Limited to the twelve buttons there are; the same bound keeps the index into the engine's
    // notes in range.
    const int n = std::clamp(tipoAcordeSeleccionado_->numeroNotas(), 0, 12);
    const double f = factorTamanoSeccion();
    const auto& nombres = tipoAcordeSeleccionado_->arrayNombresNotasEnTipoDeAcordeSegunSeleccion();
    const auto& simbolos = tipoAcordeSeleccionado_->arraySimbolosNotasEnTipoDeAcordeSegunSeleccion();
    const bool elegida = m.intervaloNotaMasBajaOAgudaSeleccionadoParaMostrarDiagramas != -1;
    for (int k = 0; k < 12; ++k) {
        auto* b = botonesNotaMasBaja_[static_cast<std::size_t>(k)];
        if (k >= n) {
            b->hide();
            continue;
        }
        // This is a pitch class in the order of the chord. The names and symbols are indexed by it
        // and not by the button's position: in C major the second button is note 4 and takes name
        // 4.
        const int nota = m.arrayNotasEnOrdenAcorde[static_cast<std::size_t>(k)];
        const int intervalo =
            modelo::InterfazTipoAcorde::obtenerIntervaloDeNota(nota, tonicaSeleccionadaInt_);
        const QString nombre = nota >= 0 && nota < 12
                                   ? QString::fromStdString(nombres[static_cast<std::size_t>(nota)] +
                                                            simbolos[static_cast<std::size_t>(nota)])
                                   : QString();
        // While no note is chosen the whole row is dimmed, and with a choice all its buttons are
        // at full strength.
        opacidad(b, elegida ? 1.0 : estilo::kOpacidadNotaSinElegir);
        // The choice is compared by interval from the tonic, not by button position.
        const bool marcado =
            elegida && intervalo == m.intervaloNotaMasBajaOAgudaSeleccionadoParaMostrarDiagramas;
        b->show();
        // A button whose look is unchanged is left alone: restyling starts its colour animation.
        const QString clave = QStringLiteral("%1|%2|%3|%4").arg(nombre).arg(intervalo).arg(marcado).arg(f);
        if (b->property("claveEstilo").toString() == clave)
            continue;
        b->setProperty("claveEstilo", clave);
        b->setTexto(nombre);
        b->setSizeTexto(estilo::kTamanoNotaMasBaja * f);
        b->setProperty("intervalo", intervalo);
        b->setProperty("seleccionado", marcado);
        b->cambiarEstilo(intervalo, marcado);
    }
    // The number of notes feeds the layout, so the frames have to be worked out again for the
    // buttons now shown.
    ajustarInterfaz(orientacionActual());
}

// The note buttons are hidden, but the toggle is just made transparent and still counts as shown.
// actualizarBotonesTipoPosicionesAcorde() gives it back its opacity.
void SeccionAcordesViewController::OcultarSeccionNotaMasBajaOAguda() {
    for (auto* b : botonesNotaMasBaja_)
        b->hide();
    opacidad(botonNotasMasBajas_, 0.0);
}

// ---------------------------------------------------------------------------------------------------
// Display toggles

void SeccionAcordesViewController::actualizarBotonSostenidoBemol() {
    // The chosen sign stands out in colour; the rest is faded white. The glyphs come from the
    // fallback font when the main one lacks them.
    using Tramo = vistas::BotonConPanDelegate::Tramo;
    const QColor elegido = estilo::kVerdeEncendido;
    const QColor resto(255, 255, 255, estilo::kAlfaSignoNoElegido);
    botonSelectorBemolSostenido_->setText(QStringLiteral("♭/♯"));
    // The slash goes with the sign not chosen, so the two runs put together still read like the
    // plain text set above.
    botonSelectorBemolSostenido_->setTramosTitulo(
        seleccionSostenidoOBemol_
            ? QList<Tramo>{{QStringLiteral("♭/"), resto}, {QStringLiteral("♯"), elegido}}
            : QList<Tramo>{{QStringLiteral("♭"), elegido}, {QStringLiteral("/♯"), resto}});
    botonSelectorBemolSostenido_->setProperty("sostenidos", seleccionSostenidoOBemol_);
    botonSelectorBemolSostenido_->setFont(fuente("HelveticaNeue", 22 * factorTamanoSeccion()));
}

// Spells everything again for the other sign without generating voicings, so the selected one
// stays. The type and the search results are spelled first, because the views refreshed afterwards
// read their names.
void SeccionAcordesViewController::seleccionarSostenidoOBemol() {
    if (!vistaCargada())
        return;
    seleccionSostenidoOBemol_ = !seleccionSostenidoOBemol_;
    actualizarBotonSostenidoBemol();
    if (tipoAcordeSeleccionado_) {
        tipoAcordeSeleccionado_->obtenerNotasAcorde(tonicaSeleccionadaInt_, nombresNotas_,
                                                    seleccionSostenidoOBemol_ ? 1 : 0);
        // The engine is not synchronised on this road, so its copy of the sign is set by hand.
        motor_->sostenidoOBemol = seleccionSostenidoOBemol_ ? 1 : 0;
    }
    // The search results follow the choice, as a taken-over one does.
    busqueda_.sostenidoOBemol = seleccionSostenidoOBemol_ ? 1 : 0;
    busqueda_.deletrearResultados(nombresNotas_);
    recargarTablaBusqueda();
    actualizarSelectorNotas();
    actualizarSelectorNotaMasBajaOAguda();
    actualizarPentagrama();
    mostrarDiagramasPosicionesAcordeConScrollAInicio(false);
    // The reload may have rebuilt the diagram, so the selected one is marked again. qobject_cast
    // gives null for a null pointer, so a selected cell out of view is passed over.
    if (auto* d = qobject_cast<vistas::DiagramaPosicionAcordeView*>(
            celdaVisible(indicePosicionAcordeSeleccionadoEnGrid())))
        d->conmutadorSeleccion(true);
    // The last argument holds the neck still: just the names have changed, and a scroll would move
    // the player away from what is on view.
    actualizarContenidoMastilDudavura(false, false, true);
    if (modoFiltroBusqueda_)
        actualizarPanelFiltroBusqueda();
    if (modoFiltroCompatibles_)
        actualizarPanelFiltro();
}

void SeccionAcordesViewController::mostrarDedosManoEnMastil() {
    if (!vistaCargada())
        return;
    // Finger numbers relabel only the fretboard; the diagrams keep their labels until the next reload.
    fijarEtiquetas(1);
    actualizarContenidoMastilDudavura(false, false, true);
}

// On a phone the staff is shown outright in basic mode and gives way to a button in the others; on
// a tablet it is shown in each mode and the button is not needed. Outside basic mode the
// lowest-note buttons are not shown here: that waits for the refresh after an engine run.
void SeccionAcordesViewController::conmutadorVisibilidadElementosModoBasico() {
    const bool basico = modoBasico_;
    categoriasTableView_->setVisible(!basico);
    botonOpcionesPosicionesAcorde_->setVisible(!basico);
    selectorNotasMasBajasScroll_->setVisible(!basico && esTelefono());
    if (esTelefono()) {
        pentagramaView_->setVisible(basico);
        botonPentagrama_->setVisible(!basico);
    } else {
        pentagramaView_->show();
        botonPentagrama_->hide();
    }
    if (basico) {
        botonNotasMasBajas_->hide();
        botonSugerencias_->hide();
        for (auto* b : botonesNotaMasBaja_)
            b->hide();
    }
}

// ---------------------------------------------------------------------------------------------------
// Navigation

void SeccionAcordesViewController::irASeccionEscalasCompatibles() {
    // The jump goes through the navigator, so without one the button does nothing.
    if (!vistaCargada() || !navegador())
        return;
    // Type and tonic go along to the scales section, so it can look for scales that fit the chord
    // on view.
    secciones::saltoCompatible(navegador(), secciones::IndiceSeccion::Escalas,
                               navegador()->receptorEscalasCompatibles(), tipoAcordeSeleccionado_,
                               tonicaSeleccionadaInt_, tonicaSeleccionada());
}

QWidget* SeccionAcordesViewController::vistaPentagrama() const {
    return pentagramaView_;
}

// New labels leave the voicings as they are, so the grid keeps its selection and the neck does not
// scroll. Both are redrawn because each writes the labels itself.
void SeccionAcordesViewController::etiquetasCambiadas() {
    mostrarDiagramasPosicionesAcordeConScrollAInicio(false);
    actualizarContenidoMastilDudavura(false, false, true);
}

}  // namespace acordes
