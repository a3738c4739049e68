#pragma once

#include <QString>

#include <memory>
#include <vector>

#include "guitarra/PatronCuerdasTrastes.h"

class QWidget;

namespace ui {
class CeldaGrid;
class GridView;
}  // namespace ui

namespace secciones {

// The selection in the grid of positions that the scales and arpeggios screens share. Item 0 is the
// whole shape; items 1..n are the n positions of the screen's list. Tapping the selected item again
// goes back to the whole shape. A selected position shows the play button and scrolls whole into
// view; scrolls animate only while the grid is on screen, so a screen not on view is already in place
// when it appears.
class SeleccionGridPosiciones {
  public:
    // The grid, the play button and the screen's list of positions; none owned, all outlive this.
    void configurar(ui::GridView* grid, QWidget* botonPlay,
                    const std::vector<guitarra::PatronCuerdasTrastes>* posiciones);

    // The selected item: -1 when none (the whole shape), else 1..n.
    int indice() const { return indice_; }
    // The selected position, or null.
    const std::shared_ptr<const guitarra::PatronCuerdasTrastes>& seleccionada() const {
        return seleccionada_;
    }
    int numeroPosiciones() const;
    // The position item i (1..n) shows, or null for any other item.
    const guitarra::PatronCuerdasTrastes* posicion(int i) const;
    // Whether i names an item (0..n).
    bool esItem(int i) const { return i >= 0 && i <= numeroPosiciones(); }
    // The item a tap on i selects.
    int itemTrasToque(int i) const { return i == indice_ ? 0 : i; }

    // Item k >= 1 selects that position; 0 clears the selection and hides play. An index that is
    // not an item (a stale one from before a reload) changes nothing and gives false.
    bool seleccionar(int k);
    // A new list: nothing selected, the views left as they are.
    void reiniciar();
    // Asks the grid for its cells again, the selected one highlighted; optionally back to the top.
    void recargar(bool scrollAInicio);
    // Reloads and selects again what was selected (after a re-spelling, a label change, a turn).
    void recargarConservando();
    // Scrolls item i to the grid's top.
    void desplazarArriba(int i);
    // Scrolls the selected item whole into view.
    void mostrarSeleccionadaCompleta();

    // A cell for item i: a reused one when the grid has one. Its selection reaches the position box
    // it holds. Item 0 gets the whole-shape pill with `textoCompleto` (hidden when the list is empty),
    // named `nombreVista` / `nombreEtiqueta`; other items get `caja`, which the cell then owns.
    ui::CeldaGrid* celda(int i, QWidget* caja, const QString& textoCompleto, const char* nombreVista,
                         const char* nombreEtiqueta, double anchoCelda, double altoCelda) const;

  private:
    bool animar() const;

    ui::GridView* grid_ = nullptr;
    QWidget* botonPlay_ = nullptr;
    const std::vector<guitarra::PatronCuerdasTrastes>* posiciones_ = nullptr;
    int indice_ = -1;
    std::shared_ptr<const guitarra::PatronCuerdasTrastes> seleccionada_;
};

}  // namespace secciones
