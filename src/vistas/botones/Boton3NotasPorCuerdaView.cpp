/*
 * Fixes the colours and the flag of a conmutable text button and adds no behaviour.
 */
#include "vistas/botones/Boton3NotasPorCuerdaView.h"

#include "vistas/botones/EstiloBotones.h"

namespace vistas {

Boton3NotasPorCuerdaView::Boton3NotasPorCuerdaView(QWidget* padre)
    : BotonTextoConmutable(estiloBotones::kAmarilloSugerencia, Qt::white, true, padre) {}

}  // namespace vistas
