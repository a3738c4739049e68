#pragma once

#include "vistas/celdas/CeldaColoreada.h"

namespace vistas {

// A row of the search results: a primary line (label tag 1) over secondary lines (tags 2 and up).
class CeldaBusquedaView : public CeldaColoreada {
    Q_OBJECT
  public:
    explicit CeldaBusquedaView(QString identificador = {}, QWidget* padre = nullptr);
};

}  // namespace vistas
