#pragma once

#include "vistas/botones/BotonImagenPlantilla.h"

namespace vistas {

// An arrow button, drawn from the icon "flecha" in one fixed grey.
class BotonFlechaView : public BotonImagenPlantilla {
    Q_OBJECT
  public:
    explicit BotonFlechaView(QWidget* padre = nullptr);
};

}  // namespace vistas
