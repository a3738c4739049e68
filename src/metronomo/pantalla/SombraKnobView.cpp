/*
 * Paints a soft dark rim inside the largest circle that fits the view, using a radial gradient
 * clipped to that circle, and passes mouse events through to what lies beneath.
 */
#include "metronomo/pantalla/SombraKnobView.h"

#include <QPainter>
#include <QPainterPath>
#include <QRadialGradient>

#include <algorithm>

#include "metronomo/pantalla/EstiloMetronomo.h"

namespace metronomo::pantalla {

SombraKnobView::SombraKnobView(QWidget* padre) : QWidget(padre) {
    setObjectName(QStringLiteral("sombraKnob"));
    setAttribute(Qt::WA_TransparentForMouseEvents);
    setAttribute(Qt::WA_TranslucentBackground);
}

void SombraKnobView::paintEvent(QPaintEvent*) {
    // A radius no larger than the blur would leave no clear centre and push the middle gradient
    // stop to 0 or below, so a view that small paints nothing.
    const double r = std::min(width(), height()) / 2.0;
    if (r <= estilo::kDifuminadoSombraKnob)
        return;
    QPainter p(this);
    p.setRenderHint(QPainter::Antialiasing);
    const QPointF centro(width() / 2.0, height() / 2.0);
    QPainterPath circulo;
    circulo.addEllipse(centro, r, r);
    p.setClipPath(circulo);
    // An inward blur of the edge: clear up to a blur's width inside the rim, darkening to the rim.
    QRadialGradient g(centro, r);
    QColor sombra = Qt::black;
    sombra.setAlphaF(estilo::kOpacidadSombraKnob);
    g.setColorAt(0, Qt::transparent);
    // Stops are fractions of the radius: a blur one tenth of it puts this one at 0.9.
    g.setColorAt((r - estilo::kDifuminadoSombraKnob) / r, Qt::transparent);
    g.setColorAt(1, sombra);
    p.fillPath(circulo, g);
}

}  // namespace metronomo::pantalla
