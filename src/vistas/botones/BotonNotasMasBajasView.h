#pragma once

#include "vistas/botones/BotonTextoConmutable.h"

namespace vistas {

// The bass-or-top-note toggle of the section screens: white in both states, so only its opacity
// tells them apart.
class BotonNotasMasBajasView : public BotonTextoConmutable {
    Q_OBJECT
  public:
    explicit BotonNotasMasBajasView(QWidget* padre = nullptr);
};

}  // namespace vistas
