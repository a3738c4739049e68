/*
 * Paints a notched outline and lends the same outline to a shadow widget. Both the paint event and
 * the shadow's callback go through formaActual, so the two shapes agree. Changing the start or the
 * element asks both to repaint.
 */
#include "vistas/celdas/FondoSelectorView.h"

#include <QPainter>

#include "vistas/celdas/EstiloCeldas.h"
#include "vistas/fondos/EstiloFondos.h"
#include "vistas/fondos/internal/SombraProyectada.h"

namespace vistas {

using namespace estiloCeldas;

FondoSelectorView::FondoSelectorView(QWidget* padre) : QAbstractButton(padre) {
    QColor c = estiloFondos::kGrisOscuro;
    c.setAlphaF(static_cast<float>(estiloFondos::kOpacidadSombraExterior));
    sombra_ =
        new internal::SombraProyectada(this, estiloFondos::kDesplazamientoSombraExterior, c,
                                       estiloFondos::kRadioSombraExterior, [this] { return formaActual(); });
}

FondoSelectorView::~FondoSelectorView() {
    delete sombra_.data();
}

QPainterPath FondoSelectorView::forma(double inicio, double alto, double ancho, double centro) {
    QPainterPath c;
    c.moveTo(inicio, 0);
    c.lineTo(inicio, alto);
    // With a height of 50 and a centre of 100, the bottom edge goes to (92, 50), up to (100, 44)
    // and back down to (108, 50).
    if (centro != 0) {
        c.lineTo(centro - kMedioAnchoMuesca, alto);
        c.lineTo(centro, alto - kAltoMuesca);
        c.lineTo(centro + kMedioAnchoMuesca, alto);
    }
    // `ancho` is the x of the right edge, not a width measured from `inicio`.
    c.lineTo(ancho, alto);
    c.lineTo(ancho, 0);
    c.closeSubpath();
    return c;
}

void FondoSelectorView::setCoordenadaXInicio(double x) {
    inicio_ = x;
    update();
    if (sombra_)
        sombra_->update();
}

void FondoSelectorView::moverSelector(QWidget* elemento) {
    // Held weakly: once the element is destroyed this reads as null, the centre becomes 0 and the
    // next paint has no notch.
    elemento_ = elemento;
    update();
    if (sombra_)
        sombra_->update();
}

QPainterPath FondoSelectorView::formaActual() const {
    // Zero means not fixed yet, so a value set beforehand is kept, and setting 0 again takes the
    // current size at the next use.
    if (alto_ == 0)
        alto_ = height();
    if (ancho_ == 0)
        ancho_ = width();
    // The element's centre, read in its own parent's coordinates, as the selector places them.
    const double centro = elemento_ ? elemento_->x() + elemento_->width() / 2.0 : 0;
    return forma(inicio_, alto_, ancho_, centro);
}

void FondoSelectorView::paintEvent(QPaintEvent*) {
    QPainter p(this);
    p.setRenderHint(QPainter::Antialiasing);
    p.setPen(QPen(Qt::black, 1));
    p.setBrush(Qt::black);
    p.drawPath(formaActual());
}

}  // namespace vistas
