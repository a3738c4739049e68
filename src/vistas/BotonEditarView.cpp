/*
 * Sets the `lapiz` picture before `reconstruir`, which copies it for drawing.
 */
#include "vistas/BotonEditarView.h"

#include "vistas/EstiloBotones.h"

namespace vistas {

BotonEditarView::BotonEditarView(QWidget* padre) : BotonImagenPlantilla(padre) {
    setImagenVector(QStringLiteral("lapiz"));
    reconstruir(estiloBotones::kEditar);
}

}  // namespace vistas
