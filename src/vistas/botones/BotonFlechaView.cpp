/*
 * Takes its grey from the same constant as the edit pencil, so both change together.
 */
#include "vistas/botones/BotonFlechaView.h"

#include "vistas/botones/EstiloBotones.h"

namespace vistas {

BotonFlechaView::BotonFlechaView(QWidget* padre) : BotonImagenPlantilla(padre) {
    setImagenVector(QStringLiteral("flecha"));
    reconstruir(estiloBotones::kEditar);
}

}  // namespace vistas
