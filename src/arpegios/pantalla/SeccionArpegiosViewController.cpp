/*
 * Runs the arpeggios screen: it reads chord categories and types from the store and turns a root
 * and a type into positions on the fretboard, grid and staff. A pick changes the root or the
 * selected type and then goes through procesar(), for which calcularPatron() spells the type and
 * generates the positions. The selected type is a copy, so spelling it leaves the stored one
 * alone. Search mode uses the same fretboard but draws the tapped notes with the chosen reading.
 * Widgets are built once, while initialisation runs on every load and needs the categories already
 * read.
 */
#include "arpegios/pantalla/SeccionArpegiosViewController.h"

#include <QElapsedTimer>
#include <QLabel>
#include <QPushButton>

#include <algorithm>

#include "arpegios/pantalla/EstiloSeccionArpegios.h"
#include "guitarra/Dudavura.h"
#include "modelo/Acordes.h"
#include "modelo/Afinaciones.h"
#include "modelo/CategoriasAcordes.h"
#include "modelo/InterfazTipoAcorde.h"
#include "modelo/Notas.h"
#include "plataforma/almacen/ContextoObjetos.h"
#include "plataforma/preferencias/ClavesPreferencias.h"
#include "plataforma/ui/CeldaGrid.h"
#include "plataforma/ui/Fuentes.h"
#include "plataforma/ui/ScrollView.h"
#include "secciones/AplicadorMarcos.h"
#include "secciones/BotonesSeccion.h"
#include "secciones/DesplazamientoSeleccion.h"
#include "secciones/EstiloTablasSeccion.h"
#include "secciones/FilasTablaSeccion.h"
#include "vistas/botones/BotonCircularView.h"
#include "vistas/botones/BotonConPanDelegate.h"
#include "vistas/botones/BotonConfiguracionView.h"
#include "vistas/botones/BotonVectorColorView.h"
#include "vistas/botones/BotonVectorView.h"
#include "vistas/celdas/PanelFiltroBusquedaView.h"
#include "vistas/fondos/FondoView.h"
#include "vistas/fondos/SombraView.h"
#include "vistas/mastil/MastilDudavuraView.h"
#include "vistas/mastil/ModoMastil.h"
#include "vistas/notacion/PentagramaView.h"
#include "vistas/notacion/TabArpegioView.h"

namespace arpegios::pantalla {

using modelo::Acordes;
using modelo::CategoriasAcordes;
using modelo::Notas;
using secciones::aplicarMarco;
namespace cl = preferencias::claves;

// What sets this screen apart from others built on PantallaPatrones goes up as one positional list
// of texts, object names, fretboard modes and sizes. The order carries the meaning: two strings
// swapped would still compile.
SeccionArpegiosViewController::SeccionArpegiosViewController(secciones::ContextoSeccion contexto,
                                                             QWidget* parent)
    : secciones::PantallaPatrones(secciones::IndiceSeccion::Arpegios, std::move(contexto),
                                  {"Mostrar arpegio completo",
                                   "celdaArpegioCompleto",
                                   "labelArpegioCompleto",
                                   "tabArpegio",
                                   vistas::modoMastilPosicionArpegio,
                                   vistas::modoMastilBusquedaArpegio,
                                   "categoriasAcordeTableView",
                                   "tiposAcordeBusquedaTableView",
                                   "botonCerrarBusquedaTiposAcorde",
                                   estilo::kAltoCabeceraTipos,
                                   {5, 3},
                                   estilo::kTamanoCabeceraTipos},
                                  parent) {
    setObjectName(QStringLiteral("SeccionArpegiosViewController"));
}

SeccionArpegiosViewController::~SeccionArpegiosViewController() = default;

// ---------------------------------------------------------------------------------------------------
// Building the widgets (once; a reload keeps them and their connections)

void SeccionArpegiosViewController::cargarVista() {
    construirArbol();
}

// The order counts: the common tree comes first, because the fretboard and the compatible scales
// button that it provides are used further down.
void SeccionArpegiosViewController::construirArbol() {
    construirArbolComun({false, false, "botonSeccionEscalasCompatibles"});

    construirTablasPatrones();

    // The staff gets this screen as its Qt parent, which deletes it along with the screen; the
    // member is a plain pointer that owns nothing.
    pentagramaView_ = new vistas::PentagramaView(this);
    pentagramaView_->setObjectName(QStringLiteral("pentagramaView"));
    darFondoPentagrama(pentagramaView_, estilo::kFondoPentagrama);

    mastilDudavura_->setBusquedaTiposAcordeDelegate(this);
    // The base receives the address of the position list, not a copy. calcularPatron() assigns a
    // new value to posiciones_ as a whole, which replaces the list's content but keeps that
    // address valid.
    construirArbolPatrones(&posiciones_.posiciones);
    connect(botonSeccionCompatibles_, &QAbstractButton::clicked, this,
            [this] { irASeccionEscalasCompatibles(); });
}

// ---------------------------------------------------------------------------------------------------
// Initialisation (every load)

void SeccionArpegiosViewController::inicializar() {
    inicializarPatrones(estilo::kRatioTrastesTelefono, estilo::kRatioTrastesTableta);
    actualizarBotonSonido();

    // Root and type are reset before the category is chosen, because choosing category row 0 goes
    // on to choose its first type and runs a request. A load therefore ends with the first listed
    // type on root 0; with no categories or no listed types, no type is selected.
    tonicaSeleccionadaInt_ = 0;
    tipoAcordeSeleccionado_.reset();
    actualizarSelectorNotas();
    recargarTablaCategorias();
    seleccionarCategoriaAcorde(0);
    // The row starts on C again, wherever it was scrolled.
    if (esTelefono())
        mostrarTonicaEnVista(selectorNotasScroll_, tonicaSeleccionadaInt_, false);
}

void SeccionArpegiosViewController::fijarTextos() {
    fijarTextosBarraYBusqueda("Escalas compatibles", "Busqueda de Arpegios",
                              "Resultado de la Busqueda de Arpegios",
                              "No se encontraron patrones de arpegio");
    for (vistas::BotonConPanDelegate* b :
         {botonSeccionAcordes_, botonSeccionEscalas_, botonSeccionCompatibles_})
        b->setColorTitulo(estilo::kTituloSeccion);
    botonSeccionArpegios_->setColorTitulo(estilo::kAmarillo);
}

void SeccionArpegiosViewController::cargarDatos() {
    cargarNotas();
    // Both lists are emptied before the context is tested, so a load without a store leaves them
    // empty instead of keeping the previous rows.
    arrayCategoriasAcordes_.clear();
    todosLosAcordes_.clear();
    if (!contexto_.contexto)
        return;
    // Objects of another class and categories with a negative identifier are left out. An
    // identifier of 0 is kept, since it stands for the list of all categories.
    for (const auto& o : contexto_.contexto->objetosEntidad("CategoriasAcordes"))
        if (auto c = std::dynamic_pointer_cast<CategoriasAcordes>(o); c && c->identificador() >= 0)
            arrayCategoriasAcordes_.push_back(c);
    // The table row is the position in this sorted list, so the lowest identifier becomes row 0,
    // the one chosen on load.
    std::stable_sort(arrayCategoriasAcordes_.begin(), arrayCategoriasAcordes_.end(),
                     [](const auto& a, const auto& b) { return a->identificador() < b->identificador(); });
    for (const auto& o : contexto_.contexto->objetosEntidad("Acordes"))
        if (auto a = std::dynamic_pointer_cast<Acordes>(o))
            todosLosAcordes_.push_back(a);
    // Sorts by category first and identifier second: (2,1), (2,7), (3,0). Types of one category
    // thus stand together, which the grouping in listarTiposCategoria() relies on to meet each
    // category as one run.
    std::stable_sort(todosLosAcordes_.begin(), todosLosAcordes_.end(), [](const auto& a, const auto& b) {
        return std::pair{a->categoria(), a->identificador()} < std::pair{b->categoria(), b->identificador()};
    });
}

// ---------------------------------------------------------------------------------------------------
// Root, category, type

void SeccionArpegiosViewController::seleccionarNota(int tag) {
    if (!vistaCargada() || tag < 0 || tag > 11)
        return;
    if (esTelefono())
        selectorNotasScroll_->destellarIndicadores();
    // In search mode a tap on a root button changes nothing but may flash the scroll indicators on
    // a phone: the root of the normal selection is kept for when the search is left.
    if (estadoConmutadorModoBusqueda_)
        return;
    tonicaSeleccionadaInt_ = tag;
    // With a type selected, a new root means a full request, which refreshes more than the
    // buttons. Without one, only the buttons have something to show.
    if (tipoAcordeSeleccionado_)
        procesar();
    else
        actualizarSelectorNotas();
    // The banner reads the note names held by the type, so it is refreshed after the request has
    // spelled the type on the new root.
    if (modoFiltroBusqueda_)
        actualizarPanelFiltroBusqueda();
}

// Chooses a category and, with it, the first type listed, so the arpeggio on view changes as well.
// A row outside the list is ignored.
void SeccionArpegiosViewController::seleccionarCategoriaAcorde(int fila) {
    if (fila < 0 || fila >= static_cast<int>(arrayCategoriasAcordes_.size()))
        return;
    // Row and identifier are kept apart: the identifier filters the types, the row restores the
    // table's mark after a rotation. They need not be equal, since the stored identifiers may have
    // gaps.
    const int id = arrayCategoriasAcordes_[static_cast<std::size_t>(fila)]->identificador();
    categoriaSeleccionadaId_ = id;
    filaCategoriaSeleccionada_ = fila;
    categoriasTableView_->seleccionarFila(
        {0, fila}, false,
        fila == 0 ? ui::PosicionDesplazamiento::Arriba : ui::PosicionDesplazamiento::Ninguna);
    listarTiposCategoria();
    // When the category lists no type, the arpeggio already on view stays, and no type row counts
    // as selected because the listing has set the row to -1.
    if (!tablaTipos_.vacia()) {
        seleccionarTipoAcorde(0);
        // Row 0 goes to the top; once a reading was taken over it is brought into view with the least
        // movement instead.
        tiposTableView_->desplazarAFila(
            tablaTipos_.filas().front().ruta,
            modoFiltroCompatibles_ ? ui::PosicionDesplazamiento::Ninguna : ui::PosicionDesplazamiento::Arriba,
            false);
    }
}

void SeccionArpegiosViewController::listarTiposCategoria() {
    // Advanced mode lists every type; otherwise only the basic ones. A category above 0 narrows it;
    // category 0 lists them all, under a header per category.
    const int id = categoriaSeleccionadaId_;
    // The old row number has no meaning in the new list. A caller that wants a row selected must
    // set it after this method, as relistarConservandoTipo() does.
    filaTipoSeleccionada_ = -1;
    // The flag asks for category headers, which only the full list needs. With identifier 3, just
    // the types whose categoria() is 3 pass the loop, without headers; with 0 the category test is
    // skipped.
    tablaTipos_.vaciar(id == 0);
    for (const auto& a : todosLosAcordes_) {
        if (id > 0 && a->categoria() != id)
            continue;
        if (!modoAvanzado_ && a->basico() != 1)
            continue;
        tablaTipos_.anadirAgrupando(a->categoria(), a);
    }
    tiposTableView_->recargarDatos();
}

void SeccionArpegiosViewController::relistarConservandoTipo() {
    // The type is taken out of the row before the relisting, because anterior points into the
    // table that listarTiposCategoria() empties. A missing row gives null, and the loop below then
    // does not run.
    const auto* anterior = tablaTipos_.fila(filaTipoSeleccionada_);
    const auto tipo = anterior ? anterior->tipo : nullptr;
    listarTiposCategoria();
    // The arpeggio on view stays; its row is chosen again while the list still holds it.
    for (int i = 0; tipo && i < static_cast<int>(tablaTipos_.filas().size()); ++i)
        if (tablaTipos_.filas()[static_cast<std::size_t>(i)].tipo == tipo) {
            // The row is set directly instead of through seleccionarTipoAcorde(), which would copy
            // the type again, close the search banner and run a new request. If the type is no
            // longer listed, the row stays at -1 while its arpeggio remains.
            filaTipoSeleccionada_ = i;
            const ui::RutaIndice ruta = tablaTipos_.filas()[static_cast<std::size_t>(i)].ruta;
            tiposTableView_->seleccionarFila(ruta, false, ui::PosicionDesplazamiento::Ninguna);
            // The list grew or shrank above it: the row is brought back into view.
            tiposTableView_->desplazarAFila(ruta, ui::PosicionDesplazamiento::Ninguna, false);
            break;
        }
}

void SeccionArpegiosViewController::seleccionarTipoAcorde(int fila) {
    const auto* f = tablaTipos_.fila(fila);
    if (!f)
        return;
    // A copy is selected because deletrear() writes the spelling into the object. The stored type
    // is shared with the list and must not take on a root.
    tipoAcordeSeleccionado_ = f->tipo->copia();
    filaTipoSeleccionada_ = fila;
    tiposTableView_->seleccionarFila(f->ruta, false, ui::PosicionDesplazamiento::Ninguna);
    // A type picked from the list replaces a reading taken over from the search, so the banner
    // that names the reading no longer applies and is hidden.
    if (modoFiltroBusqueda_) {
        modoFiltroBusqueda_ = false;
        panelFiltroBusqueda_->hide();
    }
    procesar();
}

// ---------------------------------------------------------------------------------------------------
// The tables' rows

int SeccionArpegiosViewController::idCategoria(int fila) const {
    return arrayCategoriasAcordes_[static_cast<std::size_t>(fila)]->identificador();
}

QString SeccionArpegiosViewController::nombreCategoria(int fila) const {
    return QString::fromStdString(
        arrayCategoriasAcordes_[static_cast<std::size_t>(fila)]->nombreCategoriaAcorde());
}

// The path must point at a type row, not at a header or past the end, since the type found there
// is dereferenced without a test.
ui::CeldaTabla* SeccionArpegiosViewController::celdaTipo(ui::TablaView& tabla, ui::RutaIndice ruta) {
    return secciones::celdaTipoAcorde(tabla, *tablaTipos_.tipoEn(ruta), modoBasico_ && pantallaPequena(),
                                      esTelefono());
}

int SeccionArpegiosViewController::numeroResultados() const {
    return static_cast<int>(busqueda_.arrayTiposAcordeParaPosicionAcordeEnModoBusqueda.size());
}

ui::CeldaTabla* SeccionArpegiosViewController::celdaResultado(ui::TablaView& tabla, int fila) {
    const auto& r =
        busqueda_.arrayTiposAcordeParaPosicionAcordeEnModoBusqueda[static_cast<std::size_t>(fila)];
    // A chord reading can be taken over (its arrow); a single note cannot.
    return secciones::celdaBusqueda(tabla, textosFilaBusqueda(fila), factorTamanoSeccion(),
                                    r && r->numeroNotas() >= 2, esTelefono(),
                                    [this](int f) { seleccionarTipoAcordeDesdeBusqueda(f); });
}

// Returns the identifiers in the order of the rows, skipping entries without a type.
std::vector<int> SeccionArpegiosViewController::idsTiposListados() const {
    std::vector<int> v;
    for (const auto& f : tablaTipos_.filas())
        if (f.tipo)
            v.push_back(f.tipo->identificador());
    return v;
}

// ---------------------------------------------------------------------------------------------------
// The request road

void SeccionArpegiosViewController::deletrear(modelo::InterfazTipoAcorde& tipo, int tonica) {
    // Writes the spelling for this root into the type itself, with 1 for sharps or 0 for flats...
    // as seleccionSostenidoOBemol_ decides, and then has the type work out its needed notes on the
    // same root.
    tipo.obtenerNotasAcorde(tonica, nombresNotas_, seleccionSostenidoOBemol_ ? 1 : 0);
    tipo.obtenerNotasNecesariasAcorde(tonica);
}

void SeccionArpegiosViewController::procesar() {
    // A request without a chord type has nothing to spell: the root alone changes.
    if (!vistaCargada() || !tipoAcordeSeleccionado_)
        return;
    procesarPatron();
}

// Needs a selected type, which procesar() checks before the request starts. It spells the type,
// derives the arpeggio's notes from its intervals and the root, and generates the positions on the
// current neck.
const PatronCuerdasTrastes& SeccionArpegiosViewController::calcularPatron() {
    const int t = tonicaSeleccionadaInt_;
    deletrear(*tipoAcordeSeleccionado_, t);
    notasArpegio_ =
        NotasArpegio::desdeIntervalos(tipoAcordeSeleccionado_->arrayIntervalosEnTipoDeAcorde(), t);
    // The whole result is replaced at once, so the complete arpeggio and the single positions come
    // from the same notes. The reference returned points into this member, and the next request
    // changes what it shows.
    posiciones_ = generarPosicionesArpegios(mastilPatrones<Mastil>(), notasArpegio_);
    return posiciones_.completo;
}

std::pair<QString, QString> SeccionArpegiosViewController::nombrePeticion() const {
    return {QString::fromStdString(tipoAcordeSeleccionado_->nombreAcorde()),
            nombreNota(tonicaSeleccionadaInt_, true)};
}

void SeccionArpegiosViewController::actualizarSelectorNotas() {
    // In search mode no root is chosen: the buttons keep their colours, none marked.
    estilizarBotonesNota(tonicaSeleccionadaInt_, !estadoConmutadorModoBusqueda_);
}

void SeccionArpegiosViewController::actualizarPentagrama() {
    if (!tipoAcordeSeleccionado_)
        return;
    pentagramaView_->initPentagrama(tipoAcordeSeleccionado_,
                                    arrayNotas_[static_cast<std::size_t>(tonicaSeleccionadaInt_)],
                                    arrayNotas_, seleccionSostenidoOBemol_ ? 1 : 0);
}

// Draws the fretboard for the current mode. Outside the search it shows the arpeggio with the
// selected position; in search mode it shows the tapped notes with the chosen reading.
void SeccionArpegiosViewController::actualizarContenidoMastilDudavura(bool despuesRotacion, bool conAnimacion,
                                                                      bool forzarNoDesplazamiento) {
    if (!vistaCargada())
        return;
    if (!estadoConmutadorModoBusqueda_) {
        // Until a type and a complete pattern exist there is nothing to draw, and the fretboard is
        // left as it is.
        if (!tipoAcordeSeleccionado_ || !completoCompartido_)
            return;
        mastilDudavura_->mostrarPosicionArpegio(completoCompartido_, seleccionGrid_.seleccionada(),
                                                mostrarDedosNotasOIntervalos_, tipoAcordeSeleccionado_,
                                                nullptr, nombresNotas_, tonicaSeleccionadaInt_, conAnimacion,
                                                despuesRotacion, forzarNoDesplazamiento);
        // Bringing the position into view moves the neck, so callers that only change names or
        // colours pass true to keep it where the user left it.
        if (!forzarNoDesplazamiento)
            mostrarPosicionEntera(seleccionGrid_.seleccionada().get(), conAnimacion);
        return;
    }
    auto r = busqueda_.tipoAcordeSeleccionadoEnModoBusqueda;
    // Unlike the case above, an empty search clears the fretboard: without tapped notes or a
    // reading, what it showed would belong to an earlier search.
    if (std::count(notasBusqueda_.begin(), notasBusqueda_.end(), 1) == 0 || !r) {
        mastilDudavura_->ocultarContenidoMastil();
        return;
    }
    // The tapped notes, wherever the neck sounds them, named by the reading chosen.
    const auto tocadas = tocadasEnMastil(mastilPatrones<Mastil>());
    // The reading goes in the argument after the type, which is null here; outside the search it
    // is the other way round. No position is selected, and this branch animates whatever
    // conAnimacion says.
    mastilDudavura_->mostrarPosicionArpegio(tocadas, nullptr, mostrarDedosNotasOIntervalos_, nullptr, r,
                                            nombresNotas_, std::clamp(r->tonica(), 0, 11), true,
                                            despuesRotacion, forzarNoDesplazamiento);
}

void SeccionArpegiosViewController::refrescarMastil(bool despuesRotacion, bool animado,
                                                    bool forzarNoDesplazamiento) {
    actualizarContenidoMastilDudavura(despuesRotacion, animado, forzarNoDesplazamiento);
}

// Renews only the names of the type on view. The positions stay valid because the sounding notes
// are the same, so no request is run.
void SeccionArpegiosViewController::deletrearTipoEnVista() {
    if (tipoAcordeSeleccionado_)
        deletrear(*tipoAcordeSeleccionado_, tonicaSeleccionadaInt_);
}

// ---------------------------------------------------------------------------------------------------
// Grid and playback

QWidget* SeccionArpegiosViewController::cajaPosicion(std::shared_ptr<const PatronCuerdasTrastes> patron) {
    // The box is created without a parent, so the receiver has to place it in a widget or delete
    // it. Its width comes from celdas_, which ajustarInterfaz() computes.
    auto* tab = new vistas::TabArpegioView;
    tab->initTabArpegio(tipoAcordeSeleccionado_,
                        arrayNotas_[static_cast<std::size_t>(tonicaSeleccionadaInt_)], arrayNotas_,
                        seleccionSostenidoOBemol_ ? 1 : 0, contexto_.guitarra, mostrarDedosNotasOIntervalos_,
                        std::move(patron), celdas_.ancho);
    return tab;
}

// Item 0 is the complete arpeggio, not the first position; mostrarPosicionInicial() uses it in
// that sense.
void SeccionArpegiosViewController::seleccionarPosicionArpegioEnGrid(int k) {
    seleccionarPatron(k);
}

void SeccionArpegiosViewController::mostrarPosicionInicial() {
    if (posiciones_.posiciones.empty()) {
        // The fretboard shows the chord now named, never the previous request's content. The play
        // button keeps its state: pressing it with nothing selected does nothing.
        actualizarContenidoMastilDudavura(false, false, false);
        return;
    }
    // Looks for a position that starts on the root, to open the grid on it. The result is a grid
    // item, and 0 means that none was found.
    const int item =
        itemTonicaPreseleccionada(posiciones_.posiciones, tonicaSeleccionadaInt_, mastilPatrones<Mastil>());
    if (item == 0) {
        // No position starts on the root: the whole arpeggio, its pill at the top.
        seleccionarPosicionArpegioEnGrid(0);
        seleccionGrid_.desplazarArriba(0);
        return;
    }
    // The item is selected before the fretboard is drawn, since the drawing reads the grid's
    // selection. This drawing may move the neck, so the position comes into view, and the grid
    // then scrolls to the same item.
    seleccionarPosicionArpegioEnGrid(item);
    actualizarContenidoMastilDudavura(false, true, false);
    seleccionGrid_.desplazarArriba(item);
}

// ---------------------------------------------------------------------------------------------------
// Display toggles

void SeccionArpegiosViewController::seleccionarSostenidoOBemol() {
    if (!vistaCargada())
        return;
    // A re-spelling: the positions stay, only their names change.
    seleccionSostenidoOBemol_ = !seleccionSostenidoOBemol_;
    actualizarBotonSostenidoBemol();
    // The search results follow the choice, as a taken-over one does.
    busqueda_.sostenidoOBemol = seleccionSostenidoOBemol_ ? 1 : 0;
    // The results are spelled again before the table is reloaded, because the rows build their
    // texts from the names held by each reading.
    busqueda_.deletrearResultados(nombresNotas_);
    recargarTablaBusqueda();
    // The type on view must be spelled before the staff, the grid boxes, the fretboard and the
    // banner are refreshed, since they are given this object or read its names. The last argument
    // of the fretboard call keeps the neck from moving.
    deletrearTipoEnVista();
    actualizarSelectorNotas();
    actualizarPentagrama();
    seleccionGrid_.recargarConservando();
    actualizarContenidoMastilDudavura(false, true, true);
    if (modoFiltroBusqueda_)
        actualizarPanelFiltroBusqueda();
}

// ---------------------------------------------------------------------------------------------------
// Layout and rotation

void SeccionArpegiosViewController::ajustarInterfaz(int orientacion) {
    // Runs from measurements to widgets: the input is gathered, the frames are computed, the
    // grid's cell size is derived from their metrics, and only then are the frames applied. The
    // cell size is stored first so that boxes built later have a width.
    EntradaDisposicionArpegios e;
    leerEntradaPatrones(e, orientacion);
    disposicion_ = calcularDisposicionArpegios(e);
    celdas_ = calcularTamanoCeldasArpegio(e.telefono, disposicion_.metricas.Gw, disposicion_.metricas.Gh,
                                          disposicion_.metricas.dv);
    aplicarDisposicion();
    // Its layers sit inside the frame just given.
    if (!e.telefono)
        ajustarBotonConfiguracion();
}

void SeccionArpegiosViewController::aplicarDisposicion() {
    const DisposicionArpegios& d = disposicion_;
    aplicarMarcosPatrones(d, d.metricas);
    // autoAjustar() is called after the frames are set, so that the buttons adjust to their new
    // size and not to the one before the layout.
    for (vistas::BotonVectorView* b :
         {botonPentagrama_, botonMastilNotas_, botonMastilIntervalos_, botonMastilPlay_, botonBuscar_,
          botonConmutadorSonidoDudavura_, botonAyuda_})
        b->autoAjustar();
    botonHome_->autoAjustar();
    terminarMarcosPatrones(d, botonSeccionAcordes_, {panelFiltroBusqueda_});
}

void SeccionArpegiosViewController::restaurarTrasRotacion() {
    restaurarPatronesTrasRotacion();
    if (esTelefono())
        mostrarTonicaEnVista(selectorNotasScroll_, tonicaSeleccionadaInt_, true);
    // The tables keep their selection: row 0 at the top, any other in the middle.
    const auto mostrar = [](ui::TablaView* t, ui::RutaIndice r, bool primera) {
        // Selecting the row again also scrolls to it. Row 0 goes to the top and row 7, for
        // example, to the middle, so the choice stays in view when the table's height has changed.
        t->seleccionarFila(r, false,
                           primera ? ui::PosicionDesplazamiento::Arriba : ui::PosicionDesplazamiento::Centro);
    };
    if (filaCategoriaSeleccionada_ >= 0)
        mostrar(categoriasTableView_, {0, filaCategoriaSeleccionada_}, filaCategoriaSeleccionada_ == 0);
    // The types table needs the path kept in the row, since headers split it into sections. The
    // other two tables have one section and use {0, row}. No row selected gives null and is
    // skipped.
    if (const auto* f = tablaTipos_.fila(filaTipoSeleccionada_))
        mostrar(tiposTableView_, f->ruta, filaTipoSeleccionada_ == 0);
    if (filaBusquedaSeleccionada_ >= 0)
        mostrar(busquedaTableView_, {0, filaBusquedaSeleccionada_}, filaBusquedaSeleccionada_ == 0);
    if (modoFiltroBusqueda_)
        actualizarPanelFiltroBusqueda();
    // Uses the cell height from the last layout, so the new frames must have been computed before
    // this method runs.
    ajustarScrollMinimoGrid(gridPosiscionesView_, celdas_.alto);
}

QWidget* SeccionArpegiosViewController::vistaPentagrama() const {
    return pentagramaView_;
}

}  // namespace arpegios::pantalla
