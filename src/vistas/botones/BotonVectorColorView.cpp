/*
 * The picture is built from a copied ratio and colour, so the setters alone change nothing drawn:
 * inicializar takes up new values, while autoAjustar and marcoMascara keep the drawn ones.
 */
#include "vistas/botones/BotonVectorColorView.h"

#include "vistas/botones/DisposicionBotones.h"

namespace vistas {

BotonVectorColorView::BotonVectorColorView(QWidget* padre) : BotonImagenPlantilla(padre) {
    inicializar();
}

void BotonVectorColorView::inicializar() {
    ratioDibujado_ = ratio_;
    tieneRatioDibujado_ = tieneRatio_;
    reconstruir(colorVector_);
}

void BotonVectorColorView::autoAjustar() {
    reconstruir(colorDibujado());
}

QRectF BotonVectorColorView::marcoMascara() const {
    return marcoIconoEnBoton(size(), tieneRatioDibujado_, ratioDibujado_);
}

}  // namespace vistas
