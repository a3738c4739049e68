// The arpeggios screen's chord search from tapped notes, the take-over of a reading, the jump to
// compatible scales, navigation and the settings other screens pass on.
#include <QLabel>
#include <QPushButton>

#include <algorithm>

#include "arpegios/pantalla/EstiloSeccionArpegios.h"
#include "arpegios/pantalla/SeccionArpegiosViewController.h"
#include "guitarra/Dudavura.h"
#include "modelo/Afinaciones.h"
#include "modelo/InterfazTipoAcorde.h"
#include "modelo/Notas.h"
#include "plataforma/ui/Fuentes.h"
#include "plataforma/ui/TextoAtribuido.h"
#include "secciones/FilasTablaSeccion.h"
#include "vistas/botones/BotonCircularView.h"
#include "vistas/botones/BotonConPanDelegate.h"
#include "vistas/botones/BotonConfiguracionView.h"
#include "vistas/botones/BotonVectorView.h"
#include "vistas/celdas/PanelFiltroBusquedaView.h"
#include "vistas/fondos/SombraView.h"
#include "vistas/mastil/MastilDudavuraView.h"
#include "vistas/mastil/ModoMastil.h"
#include "vistas/notacion/PentagramaView.h"

namespace arpegios::pantalla {

void SeccionArpegiosViewController::conmutadorModoBusquedaArpegios() {
    conmutarModoBusqueda();
}

// Spells the chosen search reading again with the present sharp or flat choice, on its own root.
// It works through a reference, so the reading is changed in place, and its interval arrays are
// refilled once the new note names are in. With no reading chosen nothing happens.
void SeccionArpegiosViewController::redeletrearResultadoElegido() {
    if (!busqueda_.tipoAcordeSeleccionadoEnModoBusqueda)
        return;
    auto& r = *busqueda_.tipoAcordeSeleccionadoEnModoBusqueda;
    r.obtenerNotasAcordeSegunArpegio(r.tonica(), nombresNotas_, notasBusqueda_,
                                     seleccionSostenidoOBemol_ ? 1 : 0);
    r.rellenarArraysIntervalos();
    recargarTablaBusqueda();
}

// Entry point of the search: it takes twelve flags, one per note, runs the engine, picks the first
// reading and then refreshes the table, the overlay, the root buttons and the fretboard. A null
// pointer leaves the previous search as it was.
void SeccionArpegiosViewController::buscarTiposDeAcordeEnModoArpegioParaNotasSeleccionadas(
    const std::array<int, 12>* notas) {
    if (!vistaCargada() || !notas)
        return;
    notasBusqueda_ = *notas;
    std::int32_t seleccion[12];
    // A note counts as tapped when its flag is exactly 1; other values go to the engine as 0.
    // Flags 1, 0, 2 become 1, 0, 0. The count that sets hayTocadas tests for 1 too, so both agree
    // on what was tapped.
    for (int i = 0; i < 12; ++i)
        seleccion[i] = notasBusqueda_[static_cast<std::size_t>(i)] == 1 ? 1 : 0;
    busqueda_.sostenidoOBemol = seleccionSostenidoOBemol_ ? 1 : 0;
    const auto estado =
        busqueda_.buscarTiposDeAcordeEnModoArpegioParaNotasSeleccionadas(seleccion, nombresNotas_);
    const bool hayTocadas = std::count(notasBusqueda_.begin(), notasBusqueda_.end(), 1) > 0;
    // The old row belongs to the previous results, so it is dropped before the outcome is known.
    // Without results it stays at -1 and the reload below marks no row.
    filaBusquedaSeleccionada_ = -1;
    if (estado == motorAcordes::EstadoBusqueda::ConResultados) {
        filaBusquedaSeleccionada_ = 0;
        busqueda_.seleccionarTipoAcordeEnTablaBusquedaTipoAcordes(0);
    }
    // The table is reloaded after the row has been chosen, because recargarTablaBusqueda() marks
    // whatever filaBusquedaSeleccionada_ holds. The fretboard comes last, as it draws the reading
    // chosen above.
    recargarTablaBusqueda();
    superposicionBusqueda_.actualizarTocadas(hayTocadas);
    actualizarSelectorNotasParaModoBusqueda();
    actualizarContenidoMastilDudavura(false, true, true);
}

// Gives the three texts of a result row: the long symbol, the short symbol and the name in lower
// case, each led by the root. A row outside the list or an empty entry gives three empty strings.
std::array<QString, 3> SeccionArpegiosViewController::textosFilaBusqueda(int fila) const {
    const auto& lista = busqueda_.arrayTiposAcordeParaPosicionAcordeEnModoBusqueda;
    if (fila < 0 || fila >= static_cast<int>(lista.size()) || !lista[static_cast<std::size_t>(fila)])
        return {};
    const auto& r = lista[static_cast<std::size_t>(fila)];
    const auto& nombres = r->arrayNombresNotasEnTipoDeAcordeSegunSeleccion();
    const auto& signos = r->arraySimbolosNotasEnTipoDeAcordeSegunSeleccion();
    // The root serves as an index into the name and sign arrays, so it is held within 0-11: a root
    // of -1 would read entry 0.
    const auto t = static_cast<std::size_t>(std::clamp(r->tonica(), 0, 11));
    const QString raiz = QString::fromStdString(nombres[t] + signos[t]);
    // A single note has no chord symbol: its first text is the word for a note followed by the
    // root, and the other two stay empty.
    if (r->numeroNotas() < 2)
        return {QStringLiteral("%1 %2").arg(texto("Nota"), raiz), QString(), QString()};
    // The stored symbols carry their own leading blanks (" add2"): root and symbol get exactly one.
    auto conRaiz = [&raiz](const QString& resto) {
        // simplified() trims the ends and also shrinks inner runs of blanks to one. With root C, "
        // add2" becomes "C add2", while an empty symbol gives plain "C" with no trailing blank.
        const QString r2 = resto.simplified();
        return r2.isEmpty() ? raiz : raiz + QLatin1Char(' ') + r2;
    };
    // A name may begin with a comma and a blank, which would follow the root awkwardly. ", Major"
    // is cut to "major" and ends up as "C major"; commas further inside the name stay.
    QString nombre = QString::fromStdString(r->nombreAcorde()).toLower();
    if (nombre.startsWith(QStringLiteral(", ")))
        nombre.remove(0, 2);
    return {conRaiz(secciones::sinPorcentaje(r->simbolo_largo_principal())),
            conRaiz(secciones::sinPorcentaje(r->simbolo_corto_principal())), conRaiz(nombre)};
}

// Reloads the result rows and then marks the chosen one again, so callers have to set
// filaBusquedaSeleccionada_ before calling. A value of -1 leaves the table without a mark.
void SeccionArpegiosViewController::recargarTablaBusqueda() {
    busquedaTableView_->recargarDatos();
    if (filaBusquedaSeleccionada_ >= 0)
        seleccionarFilaResultado(filaBusquedaSeleccionada_);
}

void SeccionArpegiosViewController::seleccionarFilaBusqueda(int fila) {
    // The engine call does the choosing as well as the checking: when it refuses the row, the
    // stored row, the mark and the fretboard stay untouched.
    if (!vistaCargada() || !busqueda_.seleccionarTipoAcordeEnTablaBusquedaTipoAcordes(fila))
        return;
    filaBusquedaSeleccionada_ = fila;
    seleccionarFilaResultado(fila);
    actualizarContenidoMastilDudavura(false, true, true);
}

// Turns a search reading into the arpeggio on view: it leaves search mode, copies the reading and
// its root into the normal selection, shows the banner and generates the positions.
void SeccionArpegiosViewController::seleccionarTipoAcordeDesdeBusqueda(int fila) {
    if (!vistaCargada())
        return;
    const auto& lista = busqueda_.arrayTiposAcordeParaPosicionAcordeEnModoBusqueda;
    // The limit of two notes is the same one that celdaResultado() uses to offer the arrow, so a
    // single note is refused here too. The two tests have to change together.
    if (fila < 0 || fila >= static_cast<int>(lista.size()) || !lista[static_cast<std::size_t>(fila)] ||
        lista[static_cast<std::size_t>(fila)]->numeroNotas() < 2)
        return;
    // This copies the list's entry instead of referring to its place in the list, so r does not
    // depend on the list staying unchanged while search mode is left below.
    auto r = lista[static_cast<std::size_t>(fila)];
    modoFiltroCompatibles_ = false;
    modoFiltroBusqueda_ = true;
    busqueda_.seleccionarTipoAcordeEnTablaBusquedaTipoAcordes(fila);
    filaBusquedaSeleccionada_ = fila;
    busquedaTableView_->seleccionarFila({0, fila}, false, ui::PosicionDesplazamiento::Ninguna);
    // The call is a toggle, not a switch to a given state. Without this test, a take-over outside
    // search mode would turn the search on.
    if (estadoConmutadorModoBusqueda_)
        conmutadorModoBusquedaArpegios();
    // The reading becomes the type shown, on its own root, as a copy of its own: the search spells its
    // results again. No stored type is looked up.
    tipoAcordeSeleccionado_ = r->copia();
    // The clamped root is later used as an index without another check. It is set together with
    // the type, before the banner, because the banner's texts are built from both.
    tonicaSeleccionadaInt_ = std::clamp(r->tonica(), 0, 11);
    actualizarSelectorNotas();
    actualizarPanelFiltroBusqueda();
    panelFiltroBusqueda_->show();
    panelFiltroBusqueda_->raise();
    if (esTelefono())
        mostrarTonicaEnVista(selectorNotasScroll_, tonicaSeleccionadaInt_, true);
    // Once a reading was taken over the flag stays: the type row no longer scrolls to the top.
    modoFiltroCompatibles_ = true;
    // Comes last because the request reads the type and root set above: it spells the copy on that
    // root and builds its positions.
    procesar();
}

std::array<QString, 3> SeccionArpegiosViewController::textosPanelFiltroBusqueda() const {
    if (!tipoAcordeSeleccionado_)
        return {};
    // The root is used as an index unchecked. That rests on its writers: seleccionarNota() refuses
    // tags outside 0-11, the take-over clamps the reading's root, and initialisation sets 0.
    const auto t = static_cast<std::size_t>(tonicaSeleccionadaInt_);
    const auto& nombres = tipoAcordeSeleccionado_->arrayNombresNotasEnTipoDeAcordeSegunSeleccion();
    const auto& signos = tipoAcordeSeleccionado_->arraySimbolosNotasEnTipoDeAcordeSegunSeleccion();
    const QString raiz = QString::fromStdString(nombres[t] + signos[t]);
    return {texto("Mostrando arpegio basado en seleccion busqueda:"),
            QStringLiteral("%1 %2").arg(
                raiz, secciones::sinPorcentaje(tipoAcordeSeleccionado_->simbolo_largo_principal())),
            QStringLiteral("%1 %2").arg(
                raiz, secciones::sinPorcentaje(tipoAcordeSeleccionado_->nombreAcorde()).toLower())};
}

// Rebuilds the banner from the type and root now selected. It has to be called again when the root
// or the spelling changes, since the banner holds finished texts.
void SeccionArpegiosViewController::actualizarPanelFiltroBusqueda() {
    const auto t = textosPanelFiltroBusqueda();
    actualizarBanner(panelFiltroBusqueda_, t[0], t[1], t[2]);
}

void SeccionArpegiosViewController::limpiarDiapason() {
    if (!vistaCargada())
        return;
    mastilDudavura_->ocultarContenidoMastil();
    reiniciarBusqueda();
}

// Clears the search data and touches no widget, so the table and fretboard need their own refresh.
// The fresh engine also loses its sharp or flat setting, which the next search writes again before
// it runs.
void SeccionArpegiosViewController::vaciarBusqueda() {
    notasBusqueda_.fill(0);
    busqueda_ = motorAcordes::BusquedaTiposAcorde();
    filaBusquedaSeleccionada_ = -1;
}

// ---------------------------------------------------------------------------------------------------
// Compatible scales and navigation

void SeccionArpegiosViewController::irASeccionEscalasCompatibles() {
    // Without a chord type there is nothing to filter on: the jump does not happen.
    if (!vistaCargada() || !tipoAcordeSeleccionado_ || !navegador())
        return;
    // The target spells the type on its tonic; the shared object carries a search reading as well.
    secciones::saltoCompatible(navegador(), secciones::IndiceSeccion::Escalas,
                               navegador()->receptorEscalasCompatibles(), tipoAcordeSeleccionado_,
                               tonicaSeleccionadaInt_,
                               arrayNotas_[static_cast<std::size_t>(tonicaSeleccionadaInt_)]);
}

// ---------------------------------------------------------------------------------------------------
// Settings passed on by another screen

void SeccionArpegiosViewController::ActualizarConfiguracionDesdeOtroControlador(
    const secciones::DiccionarioConfiguracion& d) {
    // The result says what changed, and its flags steer the rest. For a new tuning alone,
    // reconstruir becomes true through c.afinacion, no relisting takes place, and the last
    // argument below is true if a type is selected.
    const auto c = tomarConfiguracion(d);
    mostrarAlerta(c.alerta);
    // A new tuning keeps the request: the arpeggio is generated again on the new strings.
    const bool reconstruir = c.reconstruir || c.afinacion;
    // Advanced mode alone changes which types the list offers, never the arpeggio on view.
    if (c.avanzado && !c.reinicializar && vistaCargada())
        relistarConservandoTipo();
    refrescarTrasConfiguracion(c.reinicializar, reconstruir,
                               reconstruir && tipoAcordeSeleccionado_ != nullptr);
}

}  // namespace arpegios::pantalla

namespace arpegios::pantalla {

// ---------------------------------------------------------------------------------------------------
// Help tour

secciones::PasoAyuda SeccionArpegiosViewController::pasoPropioAyuda(int paso) const {
    using H = secciones::AnclaAyuda::Horizontal;
    using V = secciones::AnclaAyuda::Vertical;
    namespace F = secciones;
    auto* yo = const_cast<SeccionArpegiosViewController*>(this);
    const bool tel = esTelefono(), busq = estadoConmutadorModoBusqueda_;
    // isVisibleTo() asks whether the banner would show if this screen were shown, so the answer
    // holds even while the screen itself is not yet on display.
    const bool banner = panelFiltroBusqueda_->isVisibleTo(yo);
    const bool pentagramaVisible = pentagramaView_->isVisibleTo(yo);
    secciones::PasoAyuda p;
    const secciones::AnclaAyuda arriba20{H::Medio, 0, V::Arriba, 20};
    const secciones::AnclaAyuda arriba100{H::Medio, 0, V::Arriba, 100};
    // On a phone outside basic mode the staff, while shown, covers both tables.
    const bool tablasVisibles = !busq && !banner && !(tel && !modoBasico_ && pentagramaVisible);
    // Steps without a case here return the default PasoAyuda. The tables' steps depend on
    // tablasVisibles, while the grid's step depends on search mode alone.
    switch (paso) {
        case 1:
            return pasoTonicaAyuda({300, 230}, "Ayuda fundamental");
        case 4:
            p.fijar(categoriasTableView_, tablasVisibles, arriba20, F::Arriba, {200, 130},
                    "Ayuda categoria acorde");
            break;
        case 5:
            p.fijar(tiposTableView_, tablasVisibles, arriba20, F::Arriba, {200, 130}, "Ayuda tipo acorde");
            break;
        case 7:
            p.fijar(gridPosiscionesView_, !busq, arriba100, F::Cualquiera, {300, 260}, "Ayuda grid arpegio");
            break;
        case 10:
            // The step points at a result row's arrow, so it is told whether the results table has
            // at least one row.
            return pasoFlechaResultadoAyuda(busquedaTableView_->numeroFilas(0) > 0);
        case 10 + 3:  // between the label buttons and sound
            return pasoPlayAyuda("Ayuda icono reproducir arpegio");
        default:
            break;
    }
    return p;
}

}  // namespace arpegios::pantalla
