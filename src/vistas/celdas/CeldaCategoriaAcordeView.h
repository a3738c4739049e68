#pragma once

#include "vistas/celdas/CeldaColoreada.h"

namespace vistas {

// A row of the category tables of the section screens.
class CeldaCategoriaAcordeView : public CeldaColoreada {
    Q_OBJECT
  public:
    explicit CeldaCategoriaAcordeView(QString identificador = {}, QWidget* padre = nullptr);
};

}  // namespace vistas
