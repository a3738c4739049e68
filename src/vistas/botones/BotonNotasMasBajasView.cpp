/*
 * With both colours white, the colour fade runs but shows no change.
 */
#include "vistas/botones/BotonNotasMasBajasView.h"

#include "vistas/botones/EstiloBotones.h"

namespace vistas {

BotonNotasMasBajasView::BotonNotasMasBajasView(QWidget* padre)
    : BotonTextoConmutable(Qt::white, Qt::white, false, padre) {}

}  // namespace vistas
