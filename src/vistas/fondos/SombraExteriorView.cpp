/*
 * Ties a shadow widget to this view's rectangle and deletes it with the view.
 */
#include "vistas/fondos/SombraExteriorView.h"

#include "vistas/fondos/EstiloFondos.h"
#include "vistas/fondos/internal/SombraProyectada.h"

namespace vistas {

using namespace estiloFondos;

SombraExteriorView::SombraExteriorView(QWidget* padre) : QWidget(padre) {
    QColor c = kGrisOscuro;
    c.setAlphaF(static_cast<float>(kOpacidadSombraExterior));
    sombra_ =
        new internal::SombraProyectada(this, kDesplazamientoSombraExterior, c, kRadioSombraExterior, [this] {
            // The rectangle is read each time the callback runs, so the outline follows the
            // current size.
            QPainterPath r;
            r.addRect(QRectF(rect()));
            return r;
        });
}

SombraExteriorView::~SombraExteriorView() {
    // Null if the shadow is already gone, and deleting null does nothing.
    delete sombra_.data();
}

QWidget* SombraExteriorView::sombra() const {
    return sombra_;
}

}  // namespace vistas
