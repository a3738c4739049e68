/*
 * Sets the `flecha` picture before `reconstruir`, which copies it for drawing.
 */
#include "vistas/BotonFlechaView.h"

#include "vistas/EstiloBotones.h"

namespace vistas {

BotonFlechaView::BotonFlechaView(QWidget* padre) : BotonImagenPlantilla(padre) {
    setImagenVector(QStringLiteral("flecha"));
    reconstruir(estiloBotones::kEditar);
}

}  // namespace vistas
