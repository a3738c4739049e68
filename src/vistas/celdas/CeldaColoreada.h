#pragma once

#include <QColor>

#include "plataforma/ui/CeldaTabla.h"
#include "vistas/celdas/EstiloCeldas.h"

namespace vistas {

// A table row that recolours itself with its selection: the row's colour, its labels' text and
// background colours (by label tag where the row tells primary from secondary lines), and whether
// its separator line and its cell shadow show. The decorations are found among the direct children
// of the content view by their class; anything else there is left alone. Margins are always zero.
class CeldaColoreada : public ui::CeldaTabla {
    Q_OBJECT
  public:
    // The dynamic property holding a label's tag: 1 (or less) a primary line, 2 and above secondary.
    static constexpr const char* kPropiedadTag = "tag";

    using Aspecto = estiloCeldas::AspectoFila;

    void setSelected(bool seleccionada, bool animado) override;

    const Aspecto& aspecto(bool seleccionada) const { return seleccionada ? seleccionado_ : normal_; }

    // Gives the row its separator line along the bottom (from `margen` to the right edge) and its
    // cell shadow along the top, once; later calls fit the line to a new size.
    void decorar(QSizeF tamano, double margen);

  protected:
    CeldaColoreada(Aspecto seleccionado, Aspecto normal, QString identificador, QWidget* padre);

  private:
    Aspecto seleccionado_, normal_;
};

}  // namespace vistas
