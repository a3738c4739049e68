/*
 * Names the icon before rebuilding, since the rebuild copies whatever name is set then.
 */
#include "vistas/botones/BotonEditarView.h"

#include "vistas/botones/EstiloBotones.h"

namespace vistas {

BotonEditarView::BotonEditarView(QWidget* padre) : BotonImagenPlantilla(padre) {
    setImagenVector(QStringLiteral("lapiz"));
    reconstruir(estiloBotones::kEditar);
}

}  // namespace vistas
