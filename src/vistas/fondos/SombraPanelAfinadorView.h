#pragma once

#include "vistas/fondos/SombraView.h"

namespace vistas {

// The inner shadow of the tuner's note panel: a capsule, its ends semicircles.
class SombraPanelAfinadorView : public SombraView {
    Q_OBJECT
  public:
    using SombraView::SombraView;
    double radioEsquinas() const override { return height() / 2.0; }
};

}  // namespace vistas
