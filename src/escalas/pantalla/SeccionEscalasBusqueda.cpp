// The scales screen's search from notes, its compatible filter both ways, its settings receiver and
// its navigation.
#include <QLabel>
#include <QPushButton>
#include <QVBoxLayout>

#include <algorithm>
#include <cmath>

#include "escalas/pantalla/EstiloSeccionEscalas.h"
#include "escalas/pantalla/SeccionEscalasViewController.h"
#include "guitarra/Dudavura.h"
#include "modelo/Afinaciones.h"
#include "modelo/Escalas.h"
#include "modelo/InterfazTipoAcorde.h"
#include "modelo/Notas.h"
#include "plataforma/idiomas/BundleLocalization.h"
#include "plataforma/ui/Fuentes.h"
#include "secciones/FilasTablaSeccion.h"
#include "vistas/botones/BotonCircularView.h"
#include "vistas/botones/BotonConfiguracionView.h"
#include "vistas/botones/BotonVectorView.h"
#include "vistas/celdas/PanelFiltroBusquedaView.h"
#include "vistas/celdas/PanelFiltroView.h"
#include "vistas/mastil/MastilDudavuraView.h"
#include "vistas/mastil/ModoMastil.h"
#include "vistas/notacion/PentagramaEscalaView.h"

namespace escalas::pantalla {

using modelo::Escalas;

// Copies the loaded types into plain values that the search and the chord filter can read without
// touching the model objects. A type with no identifier or category stored gets 0 for it.
std::vector<TipoEscalaBuscable> SeccionEscalasViewController::buscables() const {
    std::vector<TipoEscalaBuscable> v;
    v.reserve(todasLasEscalas_.size());
    for (std::size_t i = 0; i < todasLasEscalas_.size(); ++i) {
        const auto& e = todasLasEscalas_[i];
        // The index is the way back from a result to its type in todasLasEscalas_, so results must
        // not outlive a change in that list's order or contents.
        v.push_back({static_cast<int>(i), static_cast<int>(e->entero("identificador").value_or(0)),
                     static_cast<int>(e->entero("categoria").value_or(0)),
                     e->arrayIntervalosEnTipoDeEscala()});
    }
    return v;
}

// Gives the list's own object, not yet spelled for the result's tonic. The empty static pointer
// lets a row out of range return a reference too, and callers test it for null.
const std::shared_ptr<Escalas>& SeccionEscalasViewController::tipoEscalaResultado(int fila) const {
    static const std::shared_ptr<Escalas> ninguna;
    if (fila < 0 || fila >= static_cast<int>(resultadoBusqueda_.resultados.size()))
        return ninguna;
    return todasLasEscalas_[static_cast<std::size_t>(
        resultadoBusqueda_.resultados[static_cast<std::size_t>(fila)].indice)];
}

std::shared_ptr<Escalas> SeccionEscalasViewController::escalaResultadoDeletreada(int fila) const {
    const auto& e = tipoEscalaResultado(fila);
    if (!e)
        return nullptr;
    // Spelling writes into the object, so a copy is spelled and the shared type keeps the names it
    // has elsewhere. The copy is made on each call, so a caller should hold on to it instead of
    // asking again per note.
    auto propia = e->copia();
    deletrear(*propia, resultadoBusqueda_.resultados[static_cast<std::size_t>(fila)].tonica);
    return propia;
}

// ---------------------------------------------------------------------------------------------------
// Search from notes

void SeccionEscalasViewController::conmutadorModoBusquedaEscalas() {
    conmutarModoBusqueda();
}

void SeccionEscalasViewController::actualizarSelectorNotasParaModoBusqueda() {
    const bool ninguna = std::count(notasBusqueda_.begin(), notasBusqueda_.end(), 1) == 0;
    // With nothing tapped there is no tonic to keep; otherwise the next search would start from
    // the tonic of an earlier one.
    if (ninguna)
        tonicaBusquedaInt_ = -1;
    atenuarNotasSinTocar();
    actualizarSelectorNotas();
}

// Runs one search from the twelve note slots, where 1 means tapped, and brings the table, the
// selector and the neck in line with it. The array is copied first, so the caller's may change
// afterwards; a null pointer leaves the last search as it was.
void SeccionEscalasViewController::buscarTiposDeEscalaParaNotasSeleccionadas(
    const std::array<int, 12>* notas) {
    if (!vistaCargada() || !notas)
        return;
    notasBusqueda_ = *notas;
    resultadoBusqueda_ =
        escalas::buscarTiposDeEscalaParaNotasSeleccionadas(buscables(), notasBusqueda_, tonicaBusquedaInt_);
    // The old row number belongs to the previous list, so it goes before anything reads the new
    // one.
    filaBusquedaSeleccionada_ = -1;
    // Nothing tapped: the neck and the table are emptied, and the selector's update resets the
    // tonic to -1. The return comes before the result's tonic is taken.
    if (resultadoBusqueda_.notasTocadas == 0) {
        superposicionBusqueda_.actualizarTocadas(false);
        mastilDudavura_->ocultarContenidoMastil();
        recargarTablaBusqueda();
        actualizarSelectorNotasParaModoBusqueda();
        return;
    }
    // The search got the previous tonic and answers with the one it settled on. It is stored
    // before the selector is refreshed, and goes into the next search.
    tonicaBusquedaInt_ = resultadoBusqueda_.tonica;
    actualizarSelectorNotasParaModoBusqueda();
    // The results arrive sorted, so every row is built for the result it shows.
    recargarTablaBusqueda();
    if (resultadoBusqueda_.resultados.empty())
        return;
    // The first row is shown on the neck straight away, without a tap in the table.
    seleccionarFilaBusqueda(0);
    superposicionBusqueda_.actualizarTocadas(true);
}

// The row as plain text: tonic and scale name on the first line, the notes on the second, and for
// a partial match a count such as 3/7, meaning three tapped notes for a scale of seven. A row out
// of range gives an empty string.
QString SeccionEscalasViewController::textoFilaBusqueda(int fila) const {
    const auto e = escalaResultadoDeletreada(fila);
    if (!e)
        return {};
    const auto& r = resultadoBusqueda_.resultados[static_cast<std::size_t>(fila)];
    const auto& nombres = e->arrayNombresNotasEnTipoDeEscalaSegunSeleccion();
    const auto& simbolos = e->arraySimbolosNotasEnTipoDeEscalaSegunSeleccion();
    QString t =
        QStringLiteral("%1%2 %3").arg(QString::fromStdString(nombres[static_cast<std::size_t>(r.tonica)]),
                                      QString::fromStdString(simbolos[static_cast<std::size_t>(r.tonica)]),
                                      QString::fromStdString(e->nombreEscalaAlt()));
    QString notas;
    const auto& orden = e->getArrayNotasEnOrdenEscala();
    for (int i = 0; i < e->numeroNotas(); ++i) {
        // The order holds pitch classes, not positions, so its values index the names and the
        // symbols directly.
        const auto p = static_cast<std::size_t>(orden[static_cast<std::size_t>(i)]);
        notas += QString::fromStdString(nombres[p] + simbolos[p]) + QStringLiteral("  ");
    }
    t += QLatin1Char('\n') + notas.trimmed();
    if (!r.coincidenciaCompleta()) {
        const QString parcial = QStringLiteral("%1 %2/%3 %4")
                                    .arg(texto("coincidencia parcial"))
                                    .arg(r.notasTocadas)
                                    .arg(r.numeroNotas)
                                    .arg(texto("notas"));
        // A phone's row is narrow, so the count gets its own line there; elsewhere it follows the
        // notes in brackets.
        t += esTelefono() ? QLatin1Char('\n') + parcial : QStringLiteral("   (%1)").arg(parcial);
    }
    return t;
}

// Prepares the texts of all rows in one pass and then reloads the table, whose cells read them by
// row number. The reload has to stay last, or cells would be built from the old texts.
void SeccionEscalasViewController::recargarTablaBusqueda() {
    textosBusqueda_.clear();
    const double f = factorTamanoSeccion();
    for (int fila = 0; fila < static_cast<int>(resultadoBusqueda_.resultados.size()); ++fila) {
        const auto& r = resultadoBusqueda_.resultados[static_cast<std::size_t>(fila)];
        // Spelled on the result's own tonic, so the row names the notes as that scale does.
        const auto e = escalaResultadoDeletreada(fila);
        TextosFilaBusqueda t;
        if (e) {
            const auto& nombres = e->arrayNombresNotasEnTipoDeEscalaSegunSeleccion();
            const auto& simbolos = e->arraySimbolosNotasEnTipoDeEscalaSegunSeleccion();
            // Keeps the index inside the twelve names even if a result carries no tonic: -1
            // becomes 0.
            const auto tonica = static_cast<std::size_t>(std::clamp(r.tonica, 0, 11));
            t.titulo = QStringLiteral("%1%2 %3").arg(QString::fromStdString(nombres[tonica]),
                                                     QString::fromStdString(simbolos[tonica]),
                                                     QString::fromStdString(e->nombreEscalaAlt()));
            // The tapped notes stand out in a heavier, larger face than the others.
            const auto& orden = e->getArrayNotasEnOrdenEscala();
            QStringList notas;
            for (int i = 0; i < e->numeroNotas(); ++i) {
                const auto p = static_cast<std::size_t>(orden[static_cast<std::size_t>(i)]);
                // The slots hold numbers, and 1 alone counts as tapped, as in the count that
                // decides whether any note is left.
                const bool tocada = p < notasBusqueda_.size() && notasBusqueda_[p] == 1;
                // The size is rounded to whole pixels after scaling: at factor 0.75 a tapped note
                // gets 10 and the others 9. Names are escaped because they go into markup.
                notas << QStringLiteral("<span style=\"font-family:'%1'; font-size:%2px\">%3</span>")
                             .arg(ui::Fuentes::fuente(QString::fromLatin1(tocada ? "HelveticaNeue-Medium"
                                                                                 : "HelveticaNeue-Light"),
                                                      12)
                                      .family())
                             .arg(std::lround((tocada ? 13 : 12) * f))
                             .arg(QString::fromStdString(nombres[p] + simbolos[p]).toHtmlEscaped());
            }
            // Ordinary spaces in a row collapse in rich text, so the separators are non-breaking
            // ones.
            t.notas = notas.join(QStringLiteral("&nbsp;&nbsp;"));
            if (!r.coincidenciaCompleta()) {
                const QString parcial = QStringLiteral("%1 %2/%3 %4")
                                            .arg(texto("coincidencia parcial"))
                                            .arg(r.notasTocadas)
                                            .arg(r.numeroNotas)
                                            .arg(texto("notas"));
                // On a phone the count stays a text of its own for the cell's extra line.
                // Elsewhere it joins the notes line, which is markup, and so it is escaped.
                if (esTelefono())
                    t.parcial = parcial;
                else
                    t.notas += QStringLiteral("&nbsp;&nbsp;&nbsp;(%1)").arg(parcial.toHtmlEscaped());
            }
        }
        // Pushed even when no scale was found, so that entry n always belongs to result n.
        textosBusqueda_.push_back(std::move(t));
    }
    busquedaTableView_->recargarDatos();
}

// Needs textosBusqueda_ filled for this row, which recargarTablaBusqueda does before it reloads
// the table. The dash holds the place of the notes line until the rich text replaces it.
ui::CeldaTabla* SeccionEscalasViewController::celdaResultado(ui::TablaView& tabla, int fila) {
    const auto& t = textosBusqueda_[static_cast<std::size_t>(fila)];
    // Every result is a scale that can be taken over: each row has its arrow.
    auto* c = secciones::celdaBusqueda(tabla, {t.titulo, QStringLiteral("-"), t.parcial},
                                       factorTamanoSeccion(), true, esTelefono(),
                                       [this](int f) { seleccionarTipoEscalaDesdeBusqueda(f); });
    // The notes line mixes two faces, so it is rich text; the label keeps the row's colours.
    if (auto* l = c->contentView()->findChild<QLabel*>(QStringLiteral("linea2"))) {
        // Set explicitly, so that Qt does not have to guess from the text whether it is markup.
        l->setTextFormat(Qt::RichText);
        l->setText(t.notas);
    }
    return c;
}

// Previews a result: the row is marked and the neck redrawn, while the screen's chosen scale and
// tonic stay as they are. Taking the scale over is the work of seleccionarTipoEscalaDesdeBusqueda.
void SeccionEscalasViewController::seleccionarFilaBusqueda(int fila) {
    if (!vistaCargada() || fila < 0 || fila >= static_cast<int>(resultadoBusqueda_.resultados.size()))
        return;
    filaBusquedaSeleccionada_ = fila;
    seleccionarFilaResultado(fila);
    actualizarContenidoMastilDudavura(false, true, false);
}

// Takes a result over as the screen's scale: closes the compatible filter, leaves the search,
// selects the type on the result's tonic and, in basic mode, names it in a banner.
void SeccionEscalasViewController::seleccionarTipoEscalaDesdeBusqueda(int fila) {
    if (!vistaCargada() || fila < 0 || fila >= static_cast<int>(resultadoBusqueda_.resultados.size()))
        return;
    // Type and tonic are copied out first because vaciarBusqueda wipes the results, and a row
    // number means nothing after that.
    const auto escala = tipoEscalaResultado(fila);
    const int tonica = resultadoBusqueda_.resultados[static_cast<std::size_t>(fila)].tonica;
    // The two filters exclude each other; mostrarEscalasCompatiblesConAcorde closes the search one
    // in the same way.
    if (modoFiltroCompatibles_) {
        modoFiltroCompatibles_ = false;
        panelFiltro_->hide();
    }
    // The compatible filter hides the staff on a phone in basic mode, so it is brought back here.
    if (modoBasico_ && esTelefono())
        pentagramaView_->show();
    // True on a phone, and on a tablet outside advanced mode. Basic mode sets it again further
    // down, whatever this gives.
    modoFiltroBusqueda_ = !(!esTelefono() && modoAvanzado_);
    seleccionarFilaBusqueda(fila);
    // The call is a toggle, so it is made just when the search is on; otherwise it would open it.
    if (estadoConmutadorModoBusqueda_)
        conmutadorModoBusquedaEscalas();
    seleccionarTipoEscalaConTonica(escala, tonica);
    // Follows the selection above, since the banner's text is made from the chosen scale and
    // tonic.
    if (modoBasico_) {
        actualizarPanelFiltroBusqueda();
        panelFiltroBusqueda_->show();
        modoFiltroBusqueda_ = true;
    }
    if (esTelefono())
        mostrarTonicaEnVista(selectorNotasScroll_, tonicaSeleccionadaInt_, true);
}

void SeccionEscalasViewController::limpiarDiapason() {
    if (!vistaCargada())
        return;
    // The neck is cleared in both modes, but the tapped notes and results go just while searching.
    mastilDudavura_->ocultarContenidoMastil();
    if (estadoConmutadorModoBusqueda_)
        reiniciarBusqueda();
}

// Resets the search's data and touches no view, so a caller that has the table on screen must
// reload it. Results, row texts and the chosen row go together because they share row numbers.
void SeccionEscalasViewController::vaciarBusqueda() {
    resultadoBusqueda_ = {};
    textosBusqueda_.clear();
    filaBusquedaSeleccionada_ = -1;
    notasBusqueda_.fill(0);
    tonicaBusquedaInt_ = -1;
}

// ---------------------------------------------------------------------------------------------------
// Banners

void SeccionEscalasViewController::actualizarPanelFiltro() {
    // Expects the types table to be filled already, since its being empty decides which sentence
    // the banner shows.
    if (!tipoAcordeCompatibleSeleccionado_)
        return;
    const int raiz = tipoAcordeCompatibleSeleccionado_->getArrayNotasEnOrdenAcorde()[0];
    const QString simbolo =
        QString::fromStdString(tipoAcordeCompatibleSeleccionado_->simbolo_largo_principal())
            .remove(QLatin1Char('%'));
    // A root outside 0..11 has no name; the symbol then stands alone, and the trim below removes
    // the space before it.
    const QString nombre = raiz >= 0 && raiz < 12 ? nombreNota(raiz, seleccionSostenidoOBemol_) : QString();
    // With no scale of the list on this tonic the banner says so, over the empty list.
    actualizarBanner(
        panelFiltro_,
        texto(tablaTipos_.vacia() ? "Ninguna escala de la lista es compatible con el acorde o arpegio:"
                                  : "Mostrando escalas compatibles con el acorde o arpegio:"),
        QStringLiteral("%1 %2").arg(nombre, simbolo).trimmed());
}

void SeccionEscalasViewController::actualizarPanelFiltroBusqueda() {
    if (!tipoEscalaSeleccionada_)
        return;
    const QString nombre =
        QString::fromStdString(tipoEscalaSeleccionada_->nombreEscala()).remove(QLatin1Char('%'));
    actualizarBanner(
        panelFiltroBusqueda_, texto("Mostrando escala basada en seleccion busqueda:"),
        QStringLiteral("%1 %2").arg(nombreNota(tonicaSeleccionadaInt_, seleccionSostenidoOBemol_), nombre));
}

// ---------------------------------------------------------------------------------------------------
// Compatible scales (in) and compatible chords (out)

void SeccionEscalasViewController::setTipoAcordeCompatibleSeleccionado(
    std::shared_ptr<modelo::InterfazTipoAcorde> tipo) {
    // Stores the chord and draws nothing. aplicarPresetCompatible later passes no chord, which
    // makes the filter use this one.
    tipoAcordeCompatibleSeleccionado_ = tipo ? tipo->copia() : nullptr;
}

void SeccionEscalasViewController::setTonicaSeleccionada(std::shared_ptr<modelo::Notas> tonica) {
    // -1 stands for no preset, and aplicarPresetCompatible then falls back on the tonic already
    // selected.
    tonicaPreset_ = tonica ? tonica->identificador() : -1;
}

void SeccionEscalasViewController::aplicarPresetCompatible() {
    // The tonic the caller gave (or the one before a reload), not the C the load starts on.
    if (modoFiltroCompatibles_)
        mostrarEscalasCompatiblesConAcorde(nullptr,
                                           tonicaPreset_ >= 0 ? tonicaPreset_ : tonicaSeleccionadaInt_, true);
}

void SeccionEscalasViewController::mostrarEscalasCompatiblesConAcorde(
    std::shared_ptr<modelo::InterfazTipoAcorde> tipo, int tonica, bool actualizarSelector) {
    // A tonic outside 0..11 is refused before any state changes, so the filter in force stays
    // whole.
    if (!vistaCargada() || tonica < 0 || tonica > 11)
        return;
    // A copy of the chord as its screen spelled it, which that screen may spell again elsewhere.
    if (tipo)
        tipoAcordeCompatibleSeleccionado_ = tipo->copia();
    // Without a chord there is nothing to fit and no banner to name it.
    if (!tipoAcordeCompatibleSeleccionado_) {
        modoFiltroCompatibles_ = false;
        return;
    }
    // Leaves the search first, as its table and the filtered list are two views of the same area
    // of the screen.
    if (estadoConmutadorModoBusqueda_)
        conmutadorModoBusquedaEscalas();
    if (modoFiltroBusqueda_) {
        panelFiltroBusqueda_->hide();
        modoFiltroBusqueda_ = false;
    }
    modoFiltroCompatibles_ = true;
    // Remembered so that a reload can apply the filter again on this tonic, through
    // aplicarPresetCompatible.
    tonicaPreset_ = tonica;
    // When the selector is not to be updated, the list below is still built for
    // tonicaSeleccionadaInt_, so the caller must have set that tonic itself.
    if (actualizarSelector) {
        tonicaSeleccionadaInt_ = tonica;
        actualizarSelectorNotas();
    }
    if (esTelefono())
        mostrarTonicaEnVista(selectorNotasScroll_, tonicaSeleccionadaInt_, true);
    // The chord's notes as its own screen spelled them for the jump; tones an octave up are not required.
    const auto& notasAcorde = tipoAcordeCompatibleSeleccionado_->getArrayNotasAcorde();
    std::vector<std::shared_ptr<Escalas>> tipos;
    const auto todas = buscables();
    for (const auto& t : todas) {
        // Basic mode works with category 1 alone, so a chord may find no scale there and yet have
        // some in the other modes.
        if (modoBasico_ && t.categoria != 1)
            continue;
        if (escalaContieneAcorde(t, notasAcorde, tonicaSeleccionadaInt_))
            tipos.push_back(todasLasEscalas_[static_cast<std::size_t>(t.indice)]);
    }
    // From here the order matters: the table is filled, the frames are laid out with the filter's
    // flag already on, and then the banner is worded from the filled table and raised above its
    // neighbours.
    listarTipos(tipos, !modoBasico_);
    ajustarInterfaz(orientacionActual());
    actualizarPanelFiltro();
    panelFiltro_->show();
    panelFiltro_->raise();
    // Rows without a type are skipped, so with a header in row 0 and a scale in row 1, row 1 is
    // selected. The flag ends the loop at the first hit.
    bool elegida = false;
    for (int i = 0; i < static_cast<int>(tablaTipos_.filas().size()) && !elegida; ++i)
        if (tablaTipos_.filas()[static_cast<std::size_t>(i)].tipo) {
            seleccionarTipoEscala(i);
            elegida = true;
        }
    // Nothing fits the chord, so the scale shown before is cleared instead of staying under a
    // banner it does not belong to.
    if (!elegida)
        vaciarPeticion();
    // In this layout the banner and the staff have the same frame, so one has to give way.
    // salirDeModoEscalasCompatibles shows the staff again.
    if (modoBasico_ && esTelefono())
        pentagramaView_->hide();
}

// Puts the screen in the state of having no scale. The data goes first and the views are refreshed
// after it, so that none of them is redrawn from the old scale.
void SeccionEscalasViewController::vaciarPeticion() {
    tipoEscalaSeleccionada_.reset();
    notasEscala_ = {};
    posiciones_ = {};
    completoCompartido_.reset();
    // The positions are already empty at this point, so the reload finds no boxes to show.
    seleccionGrid_.reiniciar();
    seleccionGrid_.recargar(true);
    botonMastilPlay_->hide();
    mastilDudavura_->ocultarContenidoMastil();
    pentagramaView_->initPentagrama(nullptr, nullptr, arrayNotas_, seleccionSostenidoOBemol_ ? 1 : 0,
                                    modoBasico_ ? 1 : 0);
    // The notice belongs to the compatible list; while the search is on it stays hidden.
    superposicionBusqueda_.sinResultados()->setVisible(!estadoConmutadorModoBusqueda_);
    actualizarSelectorNotas();
    actualizarBotonCompatibles();
}

// Ends the filter and goes back to the plain list on tonic 0, not to the tonic that was selected
// before the filter.
void SeccionEscalasViewController::salirDeModoEscalasCompatibles() {
    if (!vistaCargada())
        return;
    modoFiltroCompatibles_ = false;
    // Forgotten, so that a later filter without a tonic of its own does not pick up this one.
    tonicaPreset_ = -1;
    panelFiltro_->hide();
    // In basic mode the tablet's layout reserves a frame for the banner, so the frames are laid
    // out again without it.
    if (modoBasico_)
        ajustarInterfaz(orientacionActual());
    tonicaSeleccionadaInt_ = 0;
    actualizarSelectorNotas();
    if (esTelefono())
        mostrarTonicaEnVista(selectorNotasScroll_, tonicaSeleccionadaInt_, true);
    // Fills the list from the first category again, once the tonic it is to be shown on has been
    // reset.
    seleccionarCategoriaEscala(0);
    if (modoBasico_ && esTelefono())
        pentagramaView_->show();
}

// Jumps to the chords screen with the chosen scale, its tonic and that tonic's note object. After
// vaciarPeticion there is no scale, so the jump does nothing.
void SeccionEscalasViewController::irASeccionAcordesCompatibles() {
    if (!vistaCargada() || !tipoEscalaSeleccionada_ || !navegador())
        return;
    secciones::saltoCompatible(navegador(), secciones::IndiceSeccion::Acordes,
                               navegador()->receptorAcordesCompatibles(), tipoEscalaSeleccionada_,
                               tonicaSeleccionadaInt_,
                               arrayNotas_[static_cast<std::size_t>(tonicaSeleccionadaInt_)]);
}

// ---------------------------------------------------------------------------------------------------
// Settings passed on by another screen

void SeccionEscalasViewController::ActualizarConfiguracionDesdeOtroControlador(
    const secciones::DiccionarioConfiguracion& d) {
    // Takes the settings in and reports what changed, and the rest of the method acts on that
    // report. The heaviest change wins: a restart, then a rebuild, then a mere respelling.
    const auto c = tomarConfiguracion(d);
    mostrarAlerta(c.alerta);
    // A new tuning starts the screen again: the pattern modes it offers may change.
    const bool reinicializar = c.reinicializar || c.afinacion;
    const bool reconstruir = c.reconstruir;
    // A rebuild can run the request again just when a scale is chosen; with an empty compatible
    // list there is none.
    const bool reejecutar = reconstruir && tipoEscalaSeleccionada_ != nullptr;
    // Taken, never written: the screen that received the settings writes them.
    const bool respelar = d.mostrarSimbolosDobles && *d.mostrarSimbolosDobles != mostrarSimbolosDobles_;
    // The setting is optional: when it is absent, or equal to the copy held here, nothing is
    // respelled.
    if (respelar)
        mostrarSimbolosDobles_ = *d.mostrarSimbolosDobles;
    // Before the first load the copies are all there is to keep.
    if (!vistaCargada())
        return;
    if (reinicializar) {
        refrescarTrasConfiguracion(true, false, false);
        // The load read the stored setting; the value passed on is the newer one.
        if (d.mostrarSimbolosDobles && *d.mostrarSimbolosDobles != mostrarSimbolosDobles_) {
            mostrarSimbolosDobles_ = *d.mostrarSimbolosDobles;
            redeletrear();
        }
        // The restart has loaded the screen anew, so the lighter refresh below is not needed.
        return;
    }
    refrescarTrasConfiguracion(false, reconstruir, reejecutar);
    // When the request runs again the notes are spelled along with it, so a separate respelling is
    // done just when it does not.
    if (!reejecutar && respelar)
        redeletrear();
    if (!esTelefono())
        ajustarBotonConfiguracion();
}

}  // namespace escalas::pantalla
