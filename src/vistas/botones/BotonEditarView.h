#pragma once

#include "vistas/botones/BotonImagenPlantilla.h"

namespace vistas {

// The edit pencil of a user-tuning row, drawn from the icon "lapiz" in one fixed grey.
class BotonEditarView : public BotonImagenPlantilla {
    Q_OBJECT
  public:
    explicit BotonEditarView(QWidget* padre = nullptr);
};

}  // namespace vistas
