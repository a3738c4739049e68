#pragma once

#include "vistas/celdas/PanelFiltroView.h"

namespace vistas {

// The banner of the search-based filter: drawn and rebuilt as the compatible-items banner.
class PanelFiltroBusquedaView : public PanelFiltroView {
    Q_OBJECT
  public:
    using PanelFiltroView::PanelFiltroView;
};

}  // namespace vistas
