/*
 * Holds what the pattern screens share: loading, the tonic row, the grid of positions, the
 * fretboard's view and the search overlay's place among them. A request runs through
 * procesarPatron, which computes the whole pattern, resets and reloads the grid's selection, and
 * then brings the messages and the staff up to date. The grid calls back into this class for its
 * cells, where cell 0 is the whole pattern and the positions start at 1. Layout has two stages:
 * aplicarMarcosPatrones applies the computed frames, and terminarMarcosPatrones places the help
 * button and fixes what lies on top. What differs between screens comes in through rasgos_ and the
 * functions called here but left to them.
 */
#include "secciones/PantallaPatrones.h"

#include <QElapsedTimer>
#include <QLabel>

#include "modelo/Afinaciones.h"
#include "modelo/NotaNatural.h"
#include "modelo/Notas.h"
#include "plataforma/almacen/ContextoObjetos.h"
#include "plataforma/preferencias/ClavesPreferencias.h"
#include "plataforma/ui/CeldaGrid.h"
#include "plataforma/ui/ScrollView.h"
#include "secciones/AplicadorMarcos.h"
#include "secciones/BotonesSeccion.h"
#include "secciones/DisposicionSeccion.h"
#include "secciones/EstiloArbolSeccion.h"
#include "secciones/FilasTablaSeccion.h"
#include "vistas/botones/BotonCircularView.h"
#include "vistas/botones/BotonConPanDelegate.h"
#include "vistas/botones/BotonConfiguracionView.h"
#include "vistas/botones/BotonVectorColorView.h"
#include "vistas/botones/BotonVectorView.h"
#include "vistas/celdas/PanelFiltroBusquedaView.h"
#include "vistas/fondos/FondoView.h"
#include "vistas/mastil/MastilDudavuraView.h"

namespace secciones {

namespace {

// The "♭/♯" switch, before the size factor.
constexpr double kTamanoBemolSostenido = 22;
// The tonic buttons' names: English names are one letter and take a larger face.
constexpr double kTamanoNotaIngles = 20;
constexpr double kTamanoNota = 17;
// A tonic button whose note was not tapped, in search mode.
constexpr double kOpacidadSinTocar = 0.2;

}  // namespace

PantallaPatrones::PantallaPatrones(IndiceSeccion indice, ContextoSeccion contexto, Rasgos rasgos,
                                   QWidget* parent)
    : PantallaSeccion(indice, std::move(contexto), parent), rasgos_(rasgos) {}

// ---------------------------------------------------------------------------------------------------
// Each load

void PantallaPatrones::inicializarPatrones(double ratioTrastesTelefono, double ratioTrastesTableta) {
    // Every load goes back to the same start, with sharps chosen, the filter off and the search
    // cleared, so nothing depends on what the screen showed before.
    leerInstrumentoEIdiomas(contexto_);

    // Set before actualizarBotonSostenidoBemol below, which draws the switch from this flag.
    seleccionSostenidoOBemol_ = true;
    reiniciarConmutadores();
    modoFiltroBusqueda_ = false;

    prepararMastil(contexto_, rasgos_.modoMastilPosiciones, ratioTrastesTelefono, ratioTrastesTableta);

    actualizarBotonSostenidoBemol();
    for (QWidget* w : std::initializer_list<QWidget*>{panelFiltroBusqueda_, botonMastilPlay_})
        w->hide();
    superposicionBusqueda_.ocultarTodo();
    // Nothing of a search survives: neither the results with their rows nor the fretboard's taps.
    reiniciarBusqueda();
    fijarTextos();
    cargarDatos();
    conmutadorVisibilidadElementosModoBasico();
    // The layout comes after the data and the visibility of the mode's widgets have been settled.
    ajustarInterfaz(orientacionActual());

    botonMastilNotas_->cambiarEstado(true);
    botonMastilIntervalos_->cambiarEstado(false);
    // Play is an action, drawn as "on" whenever it shows; help is a plain white icon.
    botonMastilPlay_->cambiarEstado(true);
    botonBuscar_->cambiarEstado(false);
    botonPentagrama_->cambiarEstado(false);
    botonAyuda_->cambiarEstado(false);
}

// On a phone the staff and the button for it exclude each other: basic mode shows the staff
// itself, the other modes the button. A tablet shows the staff in every mode and so hides the
// button.
void PantallaPatrones::conmutadorVisibilidadElementosModoBasico() {
    categoriasTableView_->setVisible(!modoBasico_);
    QWidget* pentagrama = vistaPentagrama();
    if (esTelefono()) {
        pentagrama->setVisible(modoBasico_);
        botonPentagrama_->setVisible(!modoBasico_);
    } else {
        pentagrama->show();
        botonPentagrama_->hide();
    }
    botonConfiguracion_->setVisible(!esTelefono());
}

void PantallaPatrones::cargarNotas() {
    // The array has twelve entries from here on, even without a store, so other methods can index
    // it by note and need only check for null.
    arrayNotas_.assign(12, nullptr);
    if (!contexto_.contexto)
        return;
    // A note goes into the slot of its own identifier, whatever order the store returns.
    // Identifiers outside 0 to 11 are passed over, and of two with the same identifier the later
    // one stays.
    for (const auto& o : contexto_.contexto->objetosEntidad("Notas"))
        if (auto n = std::dynamic_pointer_cast<modelo::Notas>(o);
            n && n->identificador() >= 0 && n->identificador() < 12)
            arrayNotas_[static_cast<std::size_t>(n->identificador())] = n;
    nombresNotas_ = modelo::NotaNatural::listaDeNotas(arrayNotas_);
}

// Gives an empty name for a note out of range or not loaded. cargarNotas must have run first,
// since the array is indexed without checking its size.
QString PantallaPatrones::nombreNota(int nota, bool sostenidos) const {
    if (nota < 0 || nota > 11)
        return {};
    const auto& n = arrayNotas_[static_cast<std::size_t>(nota)];
    if (!n)
        return {};
    // A natural note has no sign, so its name is the same whichever way the switch stands.
    if (n->simbolo().empty())
        return QString::fromStdString(n->nombreNota());
    if (sostenidos)
        return QString::fromStdString(n->nombreNota() + n->simbolo());
    // The alternative name goes with its own sign: a note stored as C with a sharp and D with a
    // flat reads as D flat here.
    return QString::fromStdString(n->nombreNotaAlt() + n->simbolo_alt());
}

void PantallaPatrones::estilizarBotonesNota(int tonica, bool marcada) {
    const double tamano = idiomaSeleccionado_ == QLatin1String("en") ? kTamanoNotaIngles : kTamanoNota;
    for (int n = 0; n < 12; ++n) {
        vistas::BotonCircularView* b = botonesNota_[static_cast<std::size_t>(n)];
        // Semitones up from the tonic; adding 12 keeps the remainder from going negative. With
        // tonic 9, note 0 gives (0 - 9 + 12) % 12 = 3. Without a tonic the value is 12, outside
        // the 0 to 11 of real intervals.
        const int intervalo = tonica < 0 ? 12 : (n - tonica + 12) % 12;
        // No button is marked when tonica is negative, even with marcada set, because n never
        // equals it.
        estilizarBotonNota(*b, nombreNota(n, seleccionSostenidoOBemol_), intervalo, marcada && n == tonica,
                           tamano);
    }
    colocarFondoSelectorNotas();
}

void PantallaPatrones::atenuarNotasSinTocar() {
    for (int n = 0; n < 12; ++n) {
        vistas::BotonCircularView* b = botonesNota_[static_cast<std::size_t>(n)];
        const bool tocada = notasBusqueda_[static_cast<std::size_t>(n)] == 1;
        // An untapped note is disabled as well as faded, so it cannot be chosen as tonic. Both
        // properties are set on each pass, which brings back a button dimmed earlier.
        b->setEnabled(tocada);
        b->setOpacidad(tocada ? 1.0 : kOpacidadSinTocar);
    }
}

void PantallaPatrones::actualizarSelectorNotasParaModoBusqueda() {
    atenuarNotasSinTocar();
    actualizarSelectorNotas();
}

// The callback captures this screen, so the list must not be used after the screen is gone.
std::vector<IndicadorPrimeraVisita> PantallaPatrones::indicadoresPrimeraVisita() {
    return {{QString::fromLatin1(preferencias::claves::indicadorAyudaMostrado),
             [this] { mostrarIndicadorAyuda(); }}};
}

void PantallaPatrones::actualizarBotonSostenidoBemol() {
    estilizarBotonBemolSostenido(*botonSelectorBemolSostenido_, seleccionSostenidoOBemol_,
                                 kTamanoBemolSostenido * factorTamanoSeccion());
}

double PantallaPatrones::ajustarBotonConfiguracion() {
    // The namespace is needed: inside the class the bare name finds this member, not the free
    // function it calls.
    return secciones::ajustarBotonConfiguracion(*botonConfiguracion_, afinacionSeleccionada_.get(),
                                                nombresNotas_, capoEnTraste_, modoZurdo_);
}

// Without a selected tuning the device reading gets an empty text in place of the note names.
void PantallaPatrones::leerEntradaPatrones(EntradaDisposicionSeccion& e, int orientacion) {
    leerDispositivo(e, orientacion,
                    afinacionSeleccionada_
                        ? QString::fromStdString(afinacionSeleccionada_->obtenerNombresNotas(arrayNotas_))
                        : QString());
    // The tablet's settings button is as wide as its drawn tuning text.
    if (!e.telefono)
        e.anchoBotonConfiguracion = ajustarBotonConfiguracion();
}

void PantallaPatrones::restaurarPatronesTrasRotacion() {
    // A rotation does not change the pattern, so nothing is computed again here: the grid is
    // reloaded with its selection kept, then the fretboard and the staff are refreshed.
    seleccionGrid_.recargarConservando();
    refrescarMastil(true, false, false);
    actualizarPentagrama();
}

void PantallaPatrones::recargarTablaCategorias() {
    categoriasTableView_->recargarDatos();
}

// ---------------------------------------------------------------------------------------------------
// Building the widgets

void PantallaPatrones::construirTablasPatrones() {
    construirTablas(rasgos_.nombreTablaCategorias);
}

void PantallaPatrones::construirArbolPatrones(const std::vector<guitarra::PatronCuerdasTrastes>* posiciones) {
    gridPosiscionesView_->setCentrado(true);
    gridPosiscionesView_->setDataSource(this);
    gridPosiscionesView_->setActionDelegate(this);

    // The play button must exist before configurar, which is handed the pointer.
    botonMastilPlay_ = iconoSeccion(this, "botonMastilPlay", "play");
    connect(botonMastilPlay_, &QAbstractButton::clicked, this, [this] { tocarPatron(); });
    seleccionGrid_.configurar(gridPosiscionesView_, botonMastilPlay_, posiciones);
    construirTablaResultados(rasgos_.nombreTablaBusqueda, rasgos_.nombreCerrarBusqueda);
}

// ---------------------------------------------------------------------------------------------------
// Layout

void PantallaPatrones::aplicarMarcosPatrones(const MarcosSeccion& d, const MetricasSeccion& x) {
    aplicarMarco(fondo_, {0, 0, x.W, x.H});
    if (esTelefono()) {
        aplicarMarco(selectorNotasScroll_, d.selectorNotasScroll);
        // Content one point high leaves nothing to scroll vertically, so the row moves sideways
        // only.
        selectorNotasScroll_->setTamanoContenido(QSizeF(d.anchoContenidoSelectorNotas, 1));
    } else {
        selectorNotasScroll_->hide();
    }
    // The same call serves both devices because the frames already differ: on a phone x counts
    // from the start of the scroller's content, on a tablet from the screen's edge.
    for (int n = 0; n < 12; ++n)
        aplicarMarco(botonesNota_[static_cast<std::size_t>(n)], d.botonesNota[static_cast<std::size_t>(n)]);
    aplicarMarco(botonSelectorBemolSostenido_, d.botonSelectorBemolSostenido);
    aplicarMarco(botonPentagrama_, d.botonPentagrama);
    aplicarMarco(categoriasTableView_, d.categorias);
    aplicarMarco(tiposTableView_, d.tipos);
    aplicarMarco(vistaPentagrama(), d.pentagrama);
    aplicarMarco(panelFiltroBusqueda_, d.panelFiltroBusqueda);
    aplicarMarco(gridPosiscionesView_, d.grid);
    // The margin above the first cell equals the gap between cells, and both change with the
    // device through dv.
    gridPosiscionesView_->setEspaciado(0, x.dv);
    gridPosiscionesView_->setMargenes(QMarginsF(0, x.dv, 0, 0));
    // The phone's strip is the neck's height at the layout's scale; the fretboard draws at that scale.
    mastilDudavura_->setEscalaDibujo(x.k);
    aplicarMarco(mastilDudavura_, d.mastil);
    aplicarMarco(botonMastilNotas_, d.botonMastilNotas);
    aplicarMarco(botonMastilIntervalos_, d.botonMastilIntervalos);
    aplicarMarco(botonMastilPlay_, d.botonMastilPlay);
    aplicarMarco(botonBuscar_, d.botonBuscar);
    aplicarMarco(botonConmutadorSonidoDudavura_, d.botonSonido);
    superposicionBusqueda_.aplicarMarcos(d);
    // This must follow the tables' new frames, since it compares each table's present width with
    // the one its rows were last made for.
    for (ui::TablaView* t : {categoriasTableView_, tiposTableView_, busquedaTableView_})
        ajustarFilasAlAncho(t);
    aplicarMarco(botonHome_, d.barra.home);
    aplicarMarco(botonSeccionAcordes_, d.barra.acordes);
    aplicarMarco(botonSeccionArpegios_, d.barra.arpegios);
    aplicarMarco(botonSeccionEscalas_, d.barra.escalas);
    aplicarMarco(botonSeccionCompatibles_, d.barra.escalasCompatibles);
    // The help button's frame is not applied here but in terminarMarcosPatrones, together with the
    // title that has to keep clear of it.
    if (!esTelefono())
        aplicarMarco(botonConfiguracion_, d.barra.configuracion);
}

// Scans the whole neck for the range of frets the position uses and asks the fretboard to show it.
// A null position leaves the view as it is.
void PantallaPatrones::mostrarPosicionEntera(const guitarra::PatronCuerdasTrastes* posicion, bool animado) {
    if (!posicion)
        return;
    // The lowest fret with a note (open strings count), the lowest fretted one, the highest.
    int lo = guitarra::PatronCuerdasTrastes::kTrastes, pisado = lo, hi = -1;
    for (int s = 0; s < guitarra::PatronCuerdasTrastes::kCuerdas; ++s)
        for (int f = 0; f < guitarra::PatronCuerdasTrastes::kTrastes; ++f)
            if (posicion->nota(s, f) != -1) {
                lo = std::min(lo, f);
                // Open strings count for the lowest fret but not for the lowest fretted one: notes
                // on frets 0, 2 and 3 give 0, 2 and 3 for lo, pisado and hi. If all notes are
                // open, pisado keeps its starting value, kTrastes.
                if (f > 0)
                    pisado = std::min(pisado, f);
                hi = std::max(hi, f);
            }
    // hi is still -1 when the position has no notes, and then there is nothing to bring into view.
    if (hi >= 0)
        mostrarTrastesEnteros(lo, pisado, hi, animado);
}

void PantallaPatrones::terminarMarcosPatrones(const MarcosSeccion& d, QWidget* botonSobreInerte,
                                              std::initializer_list<QWidget*> banners) {
    // The help button gets its frame first, because the title is moved clear of where that button
    // lies.
    aplicarMarco(botonAyuda_, d.barra.ayuda);
    apartarTituloDeAyuda();
    // The bar's frames overlap on a tablet; the buttons that act lie above the inert one.
    botonSobreInerte->raise();
    // Each raise puts a widget above its siblings, so the order of these calls is the stacking
    // order: the help button ends above the other bar buttons.
    botonAyuda_->raise();
    // The banners lie over what they replace, and the search overlay over everything of the upper
    // part while it is on, banners included: a tap on its title, buttons or rows never reaches a
    // banner under it. Each shadow keeps itself over what it frames.
    for (QWidget* b : banners)
        b->raise();
    superposicionBusqueda_.elevar();
    // Left to the end, when the frames and the stacking of what the decorations belong to are
    // final.
    ajustarDecoraciones();
}

// ---------------------------------------------------------------------------------------------------
// The request road

void PantallaPatrones::procesarPatron() {
    QElapsedTimer cronometro;
    cronometro.start();
    // A new object replaces the old pattern instead of changing it, so whoever still shares the
    // earlier one keeps a complete, unchanged pattern.
    completoCompartido_ = std::make_shared<const guitarra::PatronCuerdasTrastes>(calcularPatron());
    // The old selection belongs to the previous pattern, so it is dropped before the grid reloads
    // and an initial position is shown.
    seleccionGrid_.reiniciar();
    marcarTonicaSeleccionada();
    seleccionGrid_.recargar(true);
    mostrarPosicionInicial();
    // In search mode the text stays hidden even when there are no positions.
    superposicionBusqueda_.sinResultados()->setVisible(sinPosiciones() && !estadoConmutadorModoBusqueda_);
    actualizarPentagrama();
    const auto n = seleccionGrid_.numeroPosiciones();
    const auto [tipo, tonica] = nombrePeticion();
    // The type and the tonic go in with one call, and each later arg fills the lowest marker left,
    // so n lands in %3 and then %4. The time covers the calculation and the updates above, in
    // seconds with six decimals: 1500000 ns reads 0.001500.
    mostrarAlerta(QStringLiteral("%1 - %2 - (%3/%4 posiciones) Tiempo transcurrido: %5 secs")
                      .arg(tipo, tonica)
                      .arg(n)
                      .arg(n)
                      .arg(static_cast<double>(cronometro.nsecsElapsed()) / 1e9, 0, 'f', 6));
    actualizarBotonCompatibles();
}

// ---------------------------------------------------------------------------------------------------
// The help tour

PasoAyuda PantallaPatrones::pasoTonicaAyuda(QSize tamano, const char* clave) const {
    PasoAyuda p;
    // On a phone the step points at the scroller, since a single button may be scrolled out of
    // sight; on a tablet, where the row does not scroll, it points at the fourth button.
    QWidget* fila = esTelefono() ? static_cast<QWidget*>(selectorNotasScroll_) : botonesNota_[3];
    p.fijar(fila, !estadoConmutadorModoBusqueda_,
            {AnclaAyuda::Horizontal::Medio, 0, AnclaAyuda::Vertical::Abajo, -5}, FlechaAyuda::Arriba, tamano,
            clave);
    return p;
}

PasoAyuda PantallaPatrones::pasoPlayAyuda(const char* clave) const {
    PasoAyuda p;
    p.fijar(botonMastilPlay_, true, {AnclaAyuda::Horizontal::Izquierda, 0, AnclaAyuda::Vertical::Arriba, 10},
            FlechaAyuda::Cualquiera, {300, 120}, clave);
    return p;
}

// ---------------------------------------------------------------------------------------------------
// The grid

int PantallaPatrones::numeroDeCeldasEnGrid() {
    // One more than the positions, for the whole pattern in cell 0: five positions give six cells,
    // and none still gives one.
    return seleccionGrid_.numeroPosiciones() + 1;
}

QSizeF PantallaPatrones::tamanoDeCeldasDeGrid() {
    return tamanoCeldaPatron();
}

ui::CeldaGrid* PantallaPatrones::celdaDeGridEnIndice(int i) {
    QWidget* caja = nullptr;
    // Cell 0 and any index that is not a position keep a null box, and the selection builds its
    // cell from the whole pattern's text and names.
    if (i >= 1 && seleccionGrid_.esItem(i)) {
        // The box gets its own shared copy of the position, so it does not depend on the list it
        // came from when that is filled again.
        caja =
            cajaPosicion(std::make_shared<const guitarra::PatronCuerdasTrastes>(*seleccionGrid_.posicion(i)));
        // The index in the object name lets a given position's box be found by name.
        caja->setObjectName(QString::fromLatin1(rasgos_.prefijoCaja) + QString::number(i));
    }
    const QSizeF t = tamanoCeldaPatron();
    return seleccionGrid_.celda(i, caja, texto(rasgos_.textoCompleto), rasgos_.nombreCeldaCompleta,
                                rasgos_.nombreEtiquetaCompleta, t.width(), t.height());
}

void PantallaPatrones::celdaDeGridPulsadaEnIndice(int i) {
    pulsarCeldaPatron(i);
}

void PantallaPatrones::etiquetasCambiadas() {
    // Only the labels have changed, so the positions are redrawn with the selection kept and the
    // pattern is not calculated again.
    seleccionGrid_.recargarConservando();
    refrescarMastil(false, true, true);
}

void PantallaPatrones::mostrarBusquedaSinNotas() {
    // Outside search mode this does nothing, so a late call cannot alter the tonic buttons of the
    // normal view.
    if (!estadoConmutadorModoBusqueda_)
        return;
    superposicionBusqueda_.actualizarTocadas(false);
    marcarNotasElegidas();
}

}  // namespace secciones
