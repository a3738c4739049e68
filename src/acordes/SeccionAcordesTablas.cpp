// The categories and types tables, the layout applied to the widgets and the restore after a rotation.
#include <QFontMetricsF>
#include <QLabel>
#include <QPainter>

#include <algorithm>

#include "acordes/EstiloSeccionAcordes.h"
#include "acordes/SeccionAcordesViewController.h"
#include "guitarra/Dudavura.h"
#include "modelo/Acordes.h"
#include "modelo/Afinaciones.h"
#include "modelo/CategoriasAcordes.h"
#include "plataforma/almacen/ControladorResultados.h"
#include "plataforma/ui/Dispositivo.h"
#include "plataforma/ui/Fuentes.h"
#include "plataforma/ui/Iconos.h"
#include "plataforma/ui/ScrollView.h"
#include "secciones/AplicadorMarcos.h"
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
#include "vistas/fondos/FondoView.h"
#include "vistas/mastil/MastilDudavuraView.h"
#include "vistas/notacion/GeometriaDiagramaAcorde.h"
#include "vistas/notacion/PentagramaView.h"

namespace acordes {

using secciones::aplicarMarco;

// ---------------------------------------------------------------------------------------------------
// Tables

void SeccionAcordesViewController::recargarTablaCategorias() {
    categoriasTableView_->recargarDatos();
}

// Sets the filter and nothing more: the caller still has to run ejecutar() and
// recargarTablaTipos(), as seleccionarCategoriaAcorde() does. The argument is the category's
// identifier, not its row. The controller is dereferenced without a check, so
// cargarNotasYCategorias() must have created it.
void SeccionAcordesViewController::configurarPredicadoTipos(int categoria) {
    auto& c = *fetchedResultsControllerTiposAcordes_;
    // The advanced list shows every type; the basic and middle ones the basic types. Basic mode also
    // hides the categories, so only the first is ever listed there. Values are bound, never written
    // into the predicate.
    if (modo() == secciones::ModoSeccion::Avanzado)
        c.establecerPredicado("categoria = %@", {almacen::Valor(categoria)});
    else
        c.establecerPredicado("categoria = %@ AND basico = 1", {almacen::Valor(categoria)});
}

// Copies the fetched sections into tablaTipos_ and then reloads the widget. The reload comes last
// because celdaTipo() builds its cells from tablaTipos_. Without a controller the list ends up
// empty.
void SeccionAcordesViewController::recargarTablaTipos() {
    // Headers only with the compatible filter outside basic mode, where several categories list.
    tablaTipos_.vaciar(modoFiltroCompatibles_ && !modoBasico_);
    if (fetchedResultsControllerTiposAcordes_) {
        const auto& ctl = *fetchedResultsControllerTiposAcordes_;
        for (std::size_t sec = 0; sec < ctl.secciones().size(); ++sec) {
            // The fetch groups types by category, so a section's name is the category number as
            // text: "3" opens section 3. QString::toInt() gives 0 for text that is no number.
            tablaTipos_.abrirSeccion(QString::fromStdString(ctl.secciones()[sec].nombre).toInt());
            for (std::size_t r = 0; r < ctl.secciones()[sec].numeroObjetos; ++r)
                tablaTipos_.anadir(ctl.objetoEn(sec, r));
        }
    }
    tiposTableView_->recargarDatos();
}

// Identifiers in list order. Rows that hold no type are skipped, so a position in the result need
// not match a row number of tablaTipos_.
std::vector<int> SeccionAcordesViewController::idsTiposListados() const {
    std::vector<int> ids;
    for (const auto& f : tablaTipos_.filas())
        if (f.tipo)
            ids.push_back(f.tipo->identificador());
    return ids;
}

// The row is not checked against the list, so the caller must pass one that exists. An empty entry
// gives -1, which the categories fetch, filtered to identifiers above 0, cannot return.
int SeccionAcordesViewController::idCategoria(int fila) const {
    const auto& cat = arrayCategoriasAcordes_[static_cast<std::size_t>(fila)];
    return cat ? cat->identificador() : -1;
}

QString SeccionAcordesViewController::nombreCategoria(int fila) const {
    const auto& cat = arrayCategoriasAcordes_[static_cast<std::size_t>(fila)];
    return cat ? QString::fromStdString(cat->nombreCategoriaAcorde()) : QString();
}

// The base class builds the cell; the mark is then set again from categoriaSeleccionada_, so a row
// made by a reload or scrolled back into view shows the current choice.
ui::CeldaTabla* SeccionAcordesViewController::celdaCategoria(ui::TablaView& tabla, int fila) {
    auto* c = PantallaSeccion::celdaCategoria(tabla, fila);
    c->setSelected(fila == categoriaSeleccionada_, false);
    return c;
}

// The path must point at a type row: what tipoEn() returns is dereferenced at once. The table
// therefore has to be reloaded whenever tablaTipos_ is refilled, or it could ask for a row that is
// gone.
ui::CeldaTabla* SeccionAcordesViewController::celdaTipo(ui::TablaView& tabla, ui::RutaIndice ruta) {
    return secciones::celdaTipoAcorde(tabla, *tablaTipos_.tipoEn(ruta), modoBasico() && pantallaPequena(),
                                      esTelefono());
}

int SeccionAcordesViewController::numeroResultados() const {
    return static_cast<int>(busqueda_.arrayTiposAcordeParaPosicionAcordeEnModoBusqueda.size());
}

ui::CeldaTabla* SeccionAcordesViewController::celdaResultado(ui::TablaView& tabla, int fila) {
    // The arrow takes the reading over; a single note has nothing to take over.
    const auto& r =
        busqueda_.arrayTiposAcordeParaPosicionAcordeEnModoBusqueda[static_cast<std::size_t>(fila)];
    return secciones::celdaBusqueda(tabla, textosFilaBusqueda(fila), factorTamanoSeccion(),
                                    r && r->numeroNotas() >= 2, esTelefono(),
                                    [this](int f) { seleccionarTipoAcordeDesdeBusqueda(f); });
}

// A chain of selections starts here: the category filters the types, the first type listed is
// selected, and that selection asks the engine for voicings through procesar(). A row out of range
// returns before anything is stored, so the earlier choice stands.
void SeccionAcordesViewController::seleccionarCategoriaAcorde(int fila) {
    if (!vistaCargada() || fila < 0 || fila >= static_cast<int>(arrayCategoriasAcordes_.size()) ||
        !fetchedResultsControllerTiposAcordes_)
        return;
    // Stored before the table is told, because celdaCategoria() reads this field to decide which
    // cell is marked.
    categoriaSeleccionada_ = fila;
    // Row 0 goes to the top (every way back to the first category comes here); a row tapped is in view.
    categoriasTableView_->seleccionarFila(
        {0, fila}, false,
        fila == 0 ? ui::PosicionDesplazamiento::Arriba : ui::PosicionDesplazamiento::Ninguna);
    // The row is turned into the entry's identifier, since the two differ: the fetch leaves out
    // identifiers of 0 and below. With identifiers 1, 2 and 3, row 0 asks for category 1.
    configurarPredicadoTipos(arrayCategoriasAcordes_[static_cast<std::size_t>(fila)]->identificador());
    fetchedResultsControllerTiposAcordes_->ejecutar();
    recargarTablaTipos();
    // A category without types keeps the type on view: the grid still shows its voicings.
    if (!tablaTipos_.vacia())
        seleccionarTipoAcorde(0);
}

// The row number runs through the whole list, across its sections; the entry's ruta holds the
// section and row that the table widget needs. A number with no entry returns before the selection
// changes.
void SeccionAcordesViewController::seleccionarTipoAcorde(int fila) {
    const auto* fp = tablaTipos_.fila(fila);
    if (!vistaCargada() || !fp)
        return;
    const auto& f = *fp;
    filaTipoSeleccionada_ = fila;
    // Row 0 scrolls to the top; the others are shown where they are.
    tiposTableView_->seleccionarFila(
        f.ruta, false, fila == 0 ? ui::PosicionDesplazamiento::Arriba : ui::PosicionDesplazamiento::Ninguna);
    // A copy is kept because the type on view gets spelled for the current tonic and sign, and the
    // entry in the list should not carry that spelling.
    tipoAcordeSeleccionado_ = f.tipo->copia();
    procesar();
}

// ---------------------------------------------------------------------------------------------------
// Layout

void SeccionAcordesViewController::ajustarInterfaz(int orientacion) {
    // Gathers the measures the layout depends on, lets calcularDisposicion() work out the frames
    // and has aplicarDisposicion() set them. The buttons' texts must be in place beforehand,
    // because their widths are measured here; a change of text, language or number of notes needs
    // another run.
    if (!vistaCargada())
        return;
    const auto& dis = ui::Dispositivo::actual();
    EntradaDisposicion e;
    e.telefono = esTelefono();
    e.orientacion = orientacion;
    // Taking the minimum and maximum makes the sides independent of how the screen reports itself:
    // 390 by 844 and 844 by 390 both give 390 and 844. The way it is turned travels separately in
    // e.orientacion.
    e.ladoCorto = std::min(dis.limitesPantalla.width(), dis.limitesPantalla.height());
    e.ladoLargo = std::max(dis.limitesPantalla.width(), dis.limitesPantalla.height());
    // Without a safe margin at the bottom, the three margins keep the defaults of
    // EntradaDisposicion.
    if (tieneMargenSeguroInferior()) {
        e.margenSuperior = dis.margenesSeguros.top();
        e.margenIzquierdo = dis.margenesSeguros.left();
        e.margenInferior = dis.margenesSeguros.bottom();
    }
    e.alturaBarraEstado = dis.alturaBarraEstado;
    e.modoBasico = modoBasico_;
    e.filtroCompatibles = modoFiltroCompatibles_;
    e.pantallaPequena = pantallaPequena();
    e.factor = factorTamanoSeccion();
    const double fm = factorTamanoSeccion();
    e.anchoTextoNotaMasBaja = QFontMetricsF(ui::Fuentes::fuente(QStringLiteral("HelveticaNeue"), 17 * fm))
                                  .horizontalAdvance(botonNotasMasBajas_->texto());
    e.anchoTextoSugerencias = QFontMetricsF(ui::Fuentes::fuente(QStringLiteral("HelveticaNeue"), 16 * fm))
                                  .horizontalAdvance(botonSugerencias_->texto());
    // Has to run before the next line, which reads the "anchoMedido" property this call writes.
    ajustarBotonConfiguracion();
    e.anchoBotonConfiguracion = botonConfiguracion_->property("anchoMedido").toDouble();
    e.numeroNotas = tipoAcordeSeleccionado_ ? tipoAcordeSeleccionado_->numeroNotas() : 0;
    // Measured with kFilasMaximas rows rather than those of one voicing, so a single cell size
    // serves the whole grid.
    e.anchoDiagrama = vistas::GeometriaDiagramaAcorde::tamanoContenido(
                          vistas::GeometriaDiagramaAcorde::factores(!e.telefono, modoBasico_).S,
                          numeroCuerdasDudavura_, vistas::GeometriaDiagramaAcorde::kFilasMaximas)
                          .width();
    // Taken by value, because the next line overwrites disposicion_ and the old cells are needed
    // for the comparison further down.
    const CeldasGrid celdasAnteriores = disposicion_.celdas;
    disposicion_ = calcularDisposicion(e);
    aplicarDisposicion();
    const auto& c = disposicion_.celdas;
    // The grid rebuilds its cells just when their size or number per line has changed. Layout runs
    // often, twice within one procesar() outside basic mode, and reloading each time would be
    // wasted work. An exact comparison will do, as equal input gives equal numbers.
    if (c.porLinea != celdasAnteriores.porLinea || c.ancho != celdasAnteriores.ancho ||
        c.alto != celdasAnteriores.alto)
        gridPosiscionesView_->recargarDatos();
}

void SeccionAcordesViewController::ajustarBotonConfiguracion() {
    // On a tablet the button shows the tuning's notes, capo and hand, so its width follows them.
    const double ancho =
        botonConfiguracion_->actualizarNotasAfinacionCapa(afinacionSeleccionada_.get(), nombresNotas_);
    botonConfiguracion_->actualizarConfigCapa();
    botonConfiguracion_->actualizarCapoCapa(capoEnTraste_);
    botonConfiguracion_->actualizarModoZurdoCapa(modoZurdo_);
    // The width is left on the button as a dynamic property, where ajustarInterfaz() picks it up
    // as an input of the layout.
    botonConfiguracion_->setProperty("anchoMedido", ancho);
}

// Moves the widgets to the frames held in disposicion_, so that must have been calculated for the
// current state. Frames come first, then the rows that depend on the tables' new widths, and the
// stacking order last.
void SeccionAcordesViewController::aplicarDisposicion() {
    const Disposicion& d = disposicion_;
    const bool telefono = esTelefono();
    aplicarMarco(fondo_, {0, 0, d.metricas.W, d.metricas.H});
    aplicarMarco(selectorNotasScroll_, d.selectorNotasScroll);
    // A content height of 1 leaves nothing to scroll vertically, so the row of notes moves
    // sideways.
    selectorNotasScroll_->setTamanoContenido(QSizeF(d.anchoContenidoSelectorNotas, 1));
    for (int n = 0; n < 12; ++n)
        aplicarMarco(botonesNota_[static_cast<std::size_t>(n)], d.botonesNota[static_cast<std::size_t>(n)]);
    aplicarMarco(botonSelectorBemolSostenido_, d.botonSelectorBemolSostenido);
    aplicarMarco(botonPentagrama_, d.botonPentagrama);
    aplicarMarco(botonConfiguracion_, d.botonConfiguracion);
    aplicarMarco(categoriasTableView_, d.categorias);
    aplicarMarco(tiposTableView_, d.tipos);
    aplicarMarco(pentagramaView_, d.pentagrama);
    aplicarMarco(gridPosiscionesView_, d.grid);
    gridPosiscionesView_->setEspaciado(d.metricas.distanciaHorizontal, d.metricas.distanciaVertical);
    // The top margin equals the gap between rows, which gives the first row the same space above
    // it as the others.
    gridPosiscionesView_->setMargenes(QMarginsF(0, d.metricas.distanciaVertical, 0, 0));
    aplicarMarco(panelFiltro_, d.panelFiltro);
    aplicarMarco(panelFiltroBusqueda_, d.panelFiltroBusqueda);
    // In basic mode these widgets are hidden and keep the frames they had; leaving basic mode
    // therefore needs a new layout.
    if (!modoBasico_) {
        aplicarMarco(botonNotasMasBajas_, d.botonNotasMasBajas);
        aplicarMarco(botonSugerencias_, d.botonSugerencias);
        // The note buttons sit in their scroller on a phone and beside the toggle on a tablet.
        QWidget* padre =
            telefono ? selectorNotasMasBajasScroll_->vistaContenido() : static_cast<QWidget*>(this);
        for (int k = 0; k < 12; ++k) {
            auto* b = botonesNotaMasBaja_[static_cast<std::size_t>(k)];
            if (b->parentWidget() != padre) {
                // QWidget::setParent() hides the widget, so its state is read first and put back
                // afterwards. isHidden() is asked rather than isVisible(), which would also be
                // false when just a parent is hidden.
                const bool visible = !b->isHidden();
                b->setParent(padre);
                b->setVisible(visible);
            }
            // Buttons past the visible count get no frame from this layout and keep their old one.
            if (k < d.botonesNotaMasBajaVisibles)
                aplicarMarco(b, d.botonesNotaMasBaja[static_cast<std::size_t>(k)]);
        }
        // This button is shown whenever the mode is not basic, so its visibility after the move
        // comes from the mode and need not be remembered.
        if (botonOpcionesPosicionesAcorde_->parentWidget() != padre) {
            botonOpcionesPosicionesAcorde_->setParent(padre);
            botonOpcionesPosicionesAcorde_->setVisible(!modoBasico_);
        }
        if (d.botonOpcionesColocado)
            aplicarMarco(botonOpcionesPosicionesAcorde_, d.botonOpciones);
        if (telefono) {
            aplicarMarco(selectorNotasMasBajasScroll_, d.selectorNotasMasBajasScroll);
            selectorNotasMasBajasScroll_->setTamanoContenido(QSizeF(d.anchoContenidoNotasMasBajas, 1));
        }
    }
    // The phone's frame is the neck's height at the layout's scale: the fretboard draws at that scale
    // so that every string fits the strip.
    mastilDudavura_->setEscalaDibujo(d.metricas.escalaMastil);
    aplicarMarco(mastilDudavura_, d.mastil);
    aplicarMarco(botonMastilNotas_, d.botonMastilNotas);
    aplicarMarco(botonMastilIntervalos_, d.botonMastilIntervalos);
    aplicarMarco(botonMastilMano_, d.botonMastilMano);
    aplicarMarco(botonBuscar_, d.botonBuscar);
    aplicarMarco(botonConmutadorSonidoDudavura_, d.botonSonido);
    superposicionBusqueda_.aplicarMarcos(d);
    // Rows lay their labels and arrows out for the width they were made at: a turn reloads them.
    for (ui::TablaView* t : {categoriasTableView_, tiposTableView_, busquedaTableView_})
        secciones::ajustarFilasAlAncho(t);
    aplicarMarco(botonHome_, d.barra.home);
    aplicarMarco(botonSeccionAcordes_, d.barra.acordes);
    aplicarMarco(botonSeccionArpegios_, d.barra.arpegios);
    aplicarMarco(botonSeccionEscalas_, d.barra.escalas);
    aplicarMarco(botonSeccionCompatibles_, d.barra.escalasCompatibles);
    aplicarMarco(botonAyuda_, d.barra.ayuda);
    apartarTituloDeAyuda();
    // The bar's frames overlap; the buttons that act lie above the one of the section on view.
    botonSeccionArpegios_->raise();
    botonAyuda_->raise();
    // The search widgets cover the tables and the grid while search mode is on.
    superposicionBusqueda_.elevar();
    ajustarDecoraciones();
}

// Brings the current choices back into view; it fetches nothing and selects nothing new. The
// scroll targets are worked out from disposicion_, so the layout for the new orientation must
// already be applied.
void SeccionAcordesViewController::restaurarTrasRotacion() {
    if (indicePosicionAcordeSeleccionadoEnGrid() != -1)
        mostrarCeldaSeleccionadaCompletaEnGrid(true);
    actualizarContenidoMastilDudavura(true, false, false);
    actualizarPentagrama();
    // On a tablet the small note buttons sit directly on the screen, so the scrolling of both note
    // rows is left to the phone.
    if (esTelefono()) {
        mostrarNotaSeleccionadaCompletaEnScroll(true);
        mostrarNotaMasBajaSeleccionadaCompletaEnScroll(true);
    }
    // The tables keep their selection; row 0 at the top, any other in the middle.
    if (const auto* f = tablaTipos_.fila(filaTipoSeleccionada_))
        tiposTableView_->seleccionarFila(f->ruta, false,
                                         filaTipoSeleccionada_ == 0 ? ui::PosicionDesplazamiento::Arriba
                                                                    : ui::PosicionDesplazamiento::Centro);
    // A negative value means no category has been chosen yet.
    if (categoriaSeleccionada_ >= 0)
        categoriasTableView_->seleccionarFila({0, categoriaSeleccionada_}, false,
                                              categoriaSeleccionada_ == 0
                                                  ? ui::PosicionDesplazamiento::Arriba
                                                  : ui::PosicionDesplazamiento::Centro);
    // Both tests are needed: a search can have results while none of its rows has been chosen.
    if (busqueda_.contadorTiposAcordeEncontradosEnBusqueda > 0 && filaBusquedaSeleccionada_ >= 0)
        busquedaTableView_->seleccionarFila({0, filaBusquedaSeleccionada_}, false,
                                            filaBusquedaSeleccionada_ == 0
                                                ? ui::PosicionDesplazamiento::Arriba
                                                : ui::PosicionDesplazamiento::Centro);
    if (modoFiltroCompatibles_)
        actualizarPanelFiltro();
    if (modoFiltroBusqueda_)
        actualizarPanelFiltroBusqueda();
}

}  // namespace acordes
