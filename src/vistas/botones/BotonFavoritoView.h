#pragma once

#include "vistas/botones/BotonImagenPlantilla.h"

namespace vistas {

// The favourite star of a tuning row: orange when on, light grey at 0.6 when off.
class BotonFavoritoView : public BotonImagenPlantilla {
    Q_OBJECT
  public:
    explicit BotonFavoritoView(QWidget* padre = nullptr);

    bool estado() const { return estado_; }
    void cambiarEstado(bool encendido);

  private:
    bool estado_ = false;
};

}  // namespace vistas
