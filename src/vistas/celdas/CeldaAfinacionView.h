#pragma once

#include "vistas/celdas/CeldaColoreada.h"

namespace vistas {

// A row of the settings screen's tuning list; its labels take the row's colour as background.
class CeldaAfinacionView : public CeldaColoreada {
    Q_OBJECT
  public:
    explicit CeldaAfinacionView(QString identificador = {}, QWidget* padre = nullptr);
};

}  // namespace vistas
