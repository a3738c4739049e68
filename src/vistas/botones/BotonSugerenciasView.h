#pragma once

#include "vistas/botones/BotonTextoConmutable.h"

namespace vistas {

// The suggestions toggle: yellow and breathing while on, white while off.
class BotonSugerenciasView : public BotonTextoConmutable {
    Q_OBJECT
  public:
    explicit BotonSugerenciasView(QWidget* padre = nullptr);
};

}  // namespace vistas
