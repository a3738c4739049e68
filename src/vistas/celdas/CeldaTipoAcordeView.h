#pragma once

#include "vistas/celdas/CeldaColoreada.h"

namespace vistas {

// A row of the chord, arpeggio and scale type tables; it never shows a separator or a cell shadow.
class CeldaTipoAcordeView : public CeldaColoreada {
    Q_OBJECT
  public:
    explicit CeldaTipoAcordeView(QString identificador = {}, QWidget* padre = nullptr);
};

}  // namespace vistas
