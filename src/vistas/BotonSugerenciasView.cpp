/*
 * Passes suggestion yellow, white and `true` to the toggling text button.
 */
#include "vistas/BotonSugerenciasView.h"

#include "vistas/EstiloBotones.h"

namespace vistas {

BotonSugerenciasView::BotonSugerenciasView(QWidget* padre)
    : BotonTextoConmutable(estiloBotones::kAmarilloSugerencia, Qt::white, true, padre) {}

}  // namespace vistas
