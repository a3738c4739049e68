/*
 * Passes white for both colours and `false` to the toggling text button.
 */
#include "vistas/BotonNotasMasBajasView.h"

#include "vistas/EstiloBotones.h"

namespace vistas {

BotonNotasMasBajasView::BotonNotasMasBajasView(QWidget* padre)
    : BotonTextoConmutable(Qt::white, Qt::white, false, padre) {}

}  // namespace vistas
