/*
 * Keeps the selected position of a grid in step with the grid's highlight, the play button and the
 * cells. Item numbers run one ahead of the list, because item 0 stands for the whole shape, and a
 * selection of that shape is stored as -1. configurar must supply the grid and the list first;
 * until then selecting, reloading and scrolling do nothing.
 */
#include "secciones/SeleccionGridPosiciones.h"

#include <QLabel>

#include "plataforma/ui/CeldaGrid.h"
#include "plataforma/ui/Fuentes.h"
#include "plataforma/ui/GridView.h"
#include "secciones/EstiloGridPosiciones.h"
#include "vistas/notacion/TabPosicionView.h"

namespace secciones {

void SeleccionGridPosiciones::configurar(ui::GridView* grid, QWidget* botonPlay,
                                         const std::vector<guitarra::PatronCuerdasTrastes>* posiciones) {
    grid_ = grid;
    botonPlay_ = botonPlay;
    posiciones_ = posiciones;
}

int SeleccionGridPosiciones::numeroPosiciones() const {
    return posiciones_ ? static_cast<int>(posiciones_->size()) : 0;
}

// Item 1 is element 0 of the list. The pointer leads into the screen's own vector, so it must not
// be kept across a change of that list.
const guitarra::PatronCuerdasTrastes* SeleccionGridPosiciones::posicion(int i) const {
    return i >= 1 && i <= numeroPosiciones() ? &(*posiciones_)[static_cast<std::size_t>(i - 1)] : nullptr;
}

bool SeleccionGridPosiciones::animar() const {
    return grid_ && grid_->isVisible();
}

bool SeleccionGridPosiciones::seleccionar(int k) {
    if (!grid_ || !esItem(k))
        return false;
    if (k >= 1) {
        indice_ = k;
        // A copy, so the selected position outlives a change to the screen's list.
        seleccionada_ = std::make_shared<const guitarra::PatronCuerdasTrastes>(
            (*posiciones_)[static_cast<std::size_t>(k - 1)]);
        grid_->seleccionarIndice(k);
        mostrarSeleccionadaCompleta();
        if (botonPlay_)
            botonPlay_->show();
        return true;
    }
    reiniciar();
    // The whole shape is passed on as -1, not 0, to match what reiniciar leaves in indice_.
    grid_->seleccionarIndice(-1);
    if (botonPlay_)
        botonPlay_->hide();
    return true;
}

void SeleccionGridPosiciones::reiniciar() {
    indice_ = -1;
    seleccionada_.reset();
}

void SeleccionGridPosiciones::recargar(bool scrollAInicio) {
    if (!grid_)
        return;
    grid_->recargarDatos();
    // Comes after the reload so that the highlight lands on the fresh cells.
    grid_->seleccionarIndice(indice_);
    if (scrollAInicio && numeroPosiciones() > 0)
        grid_->desplazarAIndice(0, ui::PosicionDesplazamiento::Arriba, false);
}

void SeleccionGridPosiciones::recargarConservando() {
    const int indice = indice_;
    recargar(false);
    // Selecting again takes a new copy of the position from the list, which may have been
    // re-spelled, and brings it back into view.
    if (indice != -1)
        seleccionar(indice);
}

void SeleccionGridPosiciones::desplazarArriba(int i) {
    if (grid_ && esItem(i))
        grid_->desplazarAIndice(i, ui::PosicionDesplazamiento::Arriba, animar());
}

void SeleccionGridPosiciones::mostrarSeleccionadaCompleta() {
    if (grid_ && indice_ >= 0)
        grid_->desplazarAIndice(indice_, ui::PosicionDesplazamiento::Ninguna, animar());
}

// Takes charge of caja on every path: it goes into the cell for items 1 and up, and is deleted for
// item 0 or an index that is no item. The caller must not use it afterwards except through the
// cell.
ui::CeldaGrid* SeleccionGridPosiciones::celda(int i, QWidget* caja, const QString& textoCompleto,
                                              const char* nombreVista, const char* nombreEtiqueta,
                                              double anchoCelda, double altoCelda) const {
    if (!grid_ || !esItem(i)) {
        delete caja;
        return nullptr;
    }
    ui::CeldaGrid* c = grid_->celdaReutilizable();
    if (!c) {
        c = new ui::CeldaGrid;
        // Connected only when the cell is created, so a reused cell does not gather repeated
        // connections. The box is looked up when the signal arrives, because reuse changes the
        // content.
        QObject::connect(c, &ui::CeldaGrid::seleccionCambiada, c, [c](bool s) {
            if (auto* t = qobject_cast<vistas::TabPosicionView*>(c->vistaContenido()))
                t->conmutadorSeleccion(s);
        });
    }
    if (i >= 1) {
        // A new box does not know the selection, so it is told here instead of waiting for the
        // next change.
        if (auto* t = qobject_cast<vistas::TabPosicionView*>(caja))
            t->conmutadorSeleccion(i == indice_);
        c->setVistaContenido(caja);
        return c;
    }
    delete caja;
    // The whole-shape pill: a plain view with its label at the bottom.
    auto* vista = new QWidget;
    vista->setObjectName(QString::fromLatin1(nombreVista));
    auto* l = new QLabel(vista);
    l->setObjectName(QString::fromLatin1(nombreEtiqueta));
    l->setTextFormat(Qt::PlainText);
    l->setText(textoCompleto);
    l->setAlignment(Qt::AlignCenter);
    l->setFont(ui::Fuentes::fuente(QStringLiteral("HelveticaNeue"), estilo::kTamanoEtiquetaCompleta));
    // Half the label's height as the radius gives it round ends.
    l->setStyleSheet(QStringLiteral("QLabel { color: %1; background: %2; border-radius: %3px; }")
                         .arg(estilo::kEtiquetaCompleta.name(), estilo::kFondoEtiquetaCompleta.name())
                         .arg(static_cast<int>(estilo::kAltoEtiquetaCompleta / 2)));
    // Centred across the cell; the vertical position is measured up from the cell's bottom.
    l->setGeometry(static_cast<int>((anchoCelda - estilo::kAnchoEtiquetaCompleta) / 2),
                   static_cast<int>(altoCelda - estilo::kBajoEtiquetaCompleta),
                   static_cast<int>(estilo::kAnchoEtiquetaCompleta),
                   static_cast<int>(estilo::kAltoEtiquetaCompleta));
    l->setVisible(numeroPosiciones() > 0);
    c->setVistaContenido(vista);
    return c;
}

}  // namespace secciones
