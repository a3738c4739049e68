/*
 * The true enables the pulse, which cambiarEstado starts whenever it is given on.
 */
#include "vistas/botones/BotonSugerenciasView.h"

#include "vistas/botones/EstiloBotones.h"

namespace vistas {

BotonSugerenciasView::BotonSugerenciasView(QWidget* padre)
    : BotonTextoConmutable(estiloBotones::kAmarilloSugerencia, Qt::white, true, padre) {}

}  // namespace vistas
