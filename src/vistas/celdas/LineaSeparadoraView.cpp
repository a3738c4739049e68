/*
 * Fills itself with one colour through its palette and ignores the mouse, so clicks reach the row
 * beneath.
 */
#include "vistas/celdas/LineaSeparadoraView.h"

namespace vistas {

LineaSeparadoraView::LineaSeparadoraView(QWidget* padre) : QWidget(padre) {
    setAttribute(Qt::WA_TransparentForMouseEvents);
}

void LineaSeparadoraView::setColor(const QColor& c) {
    QPalette pal = palette();
    pal.setColor(QPalette::Window, c);
    setPalette(pal);
    setAutoFillBackground(c.alpha() > 0);
}

}  // namespace vistas
