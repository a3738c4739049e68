#pragma once

#include <QPainterPath>
#include <QPointF>
#include <QRectF>

#include <vector>

namespace vistas {

// The drawn shapes of the staves, in the points of their pictures: the treble clef (in a 250 x 150
// picture whose staff lines lie at y 10 to 50) and the whole-note head (in a 30 x 30 picture).
class FigurasPentagrama {
  public:
    // The clef's outline, filled with the even-odd rule; it reaches from one staff space above the
    // top line to about 1.3 spaces below the bottom one, curling round the G line.
    static const QPainterPath& claveDeSol();
    // The same outline computed from the clef's pen stroke (the union of its pieces), which the
    // stored one was written from; slow (about half a second), so only the tests call it.
    static QPainterPath calcularClaveDeSol();
    // Where the clef's outline lies in its picture.
    static QRectF limitesClave() { return QRectF(QPointF(4.92, -0.02), QPointF(27.06, 63.04)); }

    // The note head: an oval with a tilted hole, drawn in opposite directions so the non-zero rule
    // leaves the hole empty.
    static const QPainterPath& cabezaNota();
    static const std::vector<QPointF>& puntosContornoCabeza();
    static const std::vector<QPointF>& puntosHuecoCabeza();

    // A smooth closed curve through the points (Catmull-Rom as cubic segments), or an open one.
    static QPainterPath curvaPorPuntos(const std::vector<QPointF>& puntos, bool cerrada);
};

}  // namespace vistas
