#pragma once

#include "vistas/botones/BotonTextoConmutable.h"

namespace vistas {

// The three-notes-per-string toggle, drawn and behaving as the suggestions toggle.
class Boton3NotasPorCuerdaView : public BotonTextoConmutable {
    Q_OBJECT
  public:
    explicit Boton3NotasPorCuerdaView(QWidget* padre = nullptr);
};

}  // namespace vistas
