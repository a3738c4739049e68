/*
 * Passes suggestion yellow, white and `true` to the toggling text button it extends.
 */
#include "vistas/Boton3NotasPorCuerdaView.h"

#include "vistas/EstiloBotones.h"

namespace vistas {

Boton3NotasPorCuerdaView::Boton3NotasPorCuerdaView(QWidget* padre)
    : BotonTextoConmutable(estiloBotones::kAmarilloSugerencia, Qt::white, true, padre) {}

}  // namespace vistas
