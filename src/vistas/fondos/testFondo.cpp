/*
 * Paints the grid as strips: each pass draws one full-width row and one full-height column, and
 * their crossings outline the squares, with neighbouring strips sharing an edge.
 */
#include "vistas/fondos/testFondo.h"

#include <QPainter>

#include "vistas/fondos/EstiloFondos.h"

namespace vistas {

using namespace estiloFondos;

void testFondo::paintEvent(QPaintEvent*) {
    QPainter p(this);
    p.setPen(QPen(Qt::black, 1));
    p.setBrush(Qt::NoBrush);
    const double largo = kLadoCuadro * kCuadrosRejilla;
    for (int i = 0; i < kCuadrosRejilla; ++i) {
        p.drawRect(QRectF(kOrigenRejilla.x(), kOrigenRejilla.y() + i * kLadoCuadro, largo, kLadoCuadro));
        p.drawRect(QRectF(kOrigenRejilla.x() + i * kLadoCuadro, kOrigenRejilla.y(), kLadoCuadro, largo));
    }
}

}  // namespace vistas
