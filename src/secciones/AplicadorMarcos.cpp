/*
 * Turns a fractional layout frame into whole pixels and gives the same rectangle to a widget and
 * its shadow.
 */
#include "secciones/AplicadorMarcos.h"

#include <QWidget>

#include <algorithm>
#include <cmath>

namespace secciones {

QRect redondearMarco(const Marco& m) {
    const int x0 = static_cast<int>(std::lround(m.x));
    const int y0 = static_cast<int>(std::lround(m.y));
    // With x 10.4 and w 20.4 the right edge 30.8 becomes 31, where the next frame also starts.
    const int x1 = static_cast<int>(std::lround(m.x + m.w));
    const int y1 = static_cast<int>(std::lround(m.y + m.h));
    return QRect(x0, y0, std::max(0, x1 - x0), std::max(0, y1 - y0));
}

void aplicarMarco(QWidget* widget, const Marco& marco, QWidget* sombra) {
    const QRect r = redondearMarco(marco);
    if (widget)
        widget->setGeometry(r);
    if (sombra) {
        sombra->setGeometry(r);
        sombra->update();
    }
}

}  // namespace secciones
