/*
 * Paints a vertical three-colour gradient over a size fixed once, by the constructor or else by
 * the first non-empty resize.
 */
#include "vistas/fondos/SombraCeldaView.h"

#include <QLinearGradient>
#include <QPainter>
#include <QResizeEvent>

#include "vistas/fondos/EstiloFondos.h"

namespace vistas {

using namespace estiloFondos;

SombraCeldaView::SombraCeldaView(QWidget* padre) : QWidget(padre) {
    setAttribute(Qt::WA_TransparentForMouseEvents);
}

SombraCeldaView::SombraCeldaView(QSizeF tamano, QWidget* padre) : SombraCeldaView(padre) {
    // Stored before resizing, so the gradient keeps the fractional size instead of the rounded
    // one.
    tamano_ = tamano;
    resize(tamano.toSize());
}

void SombraCeldaView::resizeEvent(QResizeEvent* e) {
    if (tamano_.isEmpty())
        tamano_ = e->size();
    QWidget::resizeEvent(e);
}

void SombraCeldaView::paintEvent(QPaintEvent*) {
    if (tamano_.isEmpty())
        return;
    QPainter p(this);
    QLinearGradient g(QPointF(0, 0), QPointF(0, tamano_.height()));
    g.setColorAt(0, kCeldaArriba);
    // For a height of 6 this stop lies 1.2 below the top.
    g.setColorAt(kParadaCeldaCasiArriba, kCeldaCasiArriba);
    g.setColorAt(1, kCeldaAbajo);
    p.fillRect(QRectF(QPointF(0, 0), tamano_), g);
}

}  // namespace vistas
