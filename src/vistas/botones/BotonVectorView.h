#pragma once

#include "vistas/botones/BotonImagenPlantilla.h"

namespace vistas {

// A two-state icon button: green when on; white when off (black on a light background) at 0.6.
class BotonVectorView : public BotonImagenPlantilla {
    Q_OBJECT
  public:
    explicit BotonVectorView(QWidget* padre = nullptr);

    bool estado() const { return estado_; }
    bool modoFondoClaro() const { return modoFondoClaro_; }
    void setModoFondoClaro(bool claro) { modoFondoClaro_ = claro; }

    void cambiarEstado(bool encendido);
    // Redraws the current state for the current bounds.
    void autoAjustar() { cambiarEstado(estado_); }

  private:
    bool estado_ = false;
    bool modoFondoClaro_ = false;
};

}  // namespace vistas
