/*
 * Fills its area with one settable colour and picks the base view's drag mode once, in the
 * constructor.
 */
#include "afinador/pantalla/FondoAfinadorView.h"

#include <QPaintEvent>
#include <QPainter>

namespace afinador::pantalla {

FondoAfinadorView::FondoAfinadorView(QWidget* padre) : vistas::FondoView(padre) {
    setModoPanDelegate(1);
}

void FondoAfinadorView::setColor(const QColor& c) {
    color_ = c;
    update();
}

void FondoAfinadorView::paintEvent(QPaintEvent* e) {
    QPainter p(this);
    // Fills just the exposed part, which is enough for a flat colour.
    p.fillRect(e->rect(), color_);
}

}  // namespace afinador::pantalla
