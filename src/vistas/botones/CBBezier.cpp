/*
 * Paints a two-colour vertical gradient with a border and a pale inner line. cambiarEstilo derives
 * the stored colours from one palette index, and pintarContenido only reads them, swapping the
 * gradient's ends while the button is down.
 */
#include "vistas/botones/CBBezier.h"

#include <QLinearGradient>
#include <QPainter>

#include "vistas/botones/PaletaIntervalos.h"

namespace vistas {

namespace {

constexpr double kFactorInferior = 0.7;
constexpr int kPropios[4][3] = {{2, 71, 254}, {61, 1, 164}, {134, 1, 175}, {167, 25, 75}};  // entries 8-11

}  // namespace

CBBezier::CBBezier(QWidget* padre) : BotonDibujado(padre) {
    setObjectName(QStringLiteral("cbBezier"));
    // Gives the colours valid values before the first paint.
    cambiarEstilo(0);
}

QColor CBBezier::colorSuperior(int i) {
    static const PaletaIntervalos paleta(Qt::white);
    if (i >= 8 && i <= 11)
        return QColor(kPropios[i - 8][0], kPropios[i - 8][1], kPropios[i - 8][2]);
    // Indexes outside 0 to 12 also end here and get the palette's neutral, white.
    return paleta.color(i);
}

QColor CBBezier::colorInferior(int i) {
    const QColor c = colorSuperior(i);
    // Scales each channel by 0.7, so a blue of 254 becomes about 178; the result is opaque.
    return QColor::fromRgbF(c.redF() * kFactorInferior, c.greenF() * kFactorInferior,
                            c.blueF() * kFactorInferior);
}

void CBBezier::cambiarEstilo(int indice) {
    if (indice < 0 || indice > 11)
        return;
    top_ = colorSuperior(indice);
    bottom_ = colorInferior(indice);
    border_ = bottom_;
    glow_ = QColor(255, 255, 255);
    glow_.setAlphaF(0.3);
    // A restyled button shows its new colours at once.
    update();
}

void CBBezier::pintarContenido(QPainter& p) const {
    const QRectF r(rect());
    QLinearGradient g(QPointF(r.width() / 2, 0), QPointF(r.width() / 2, r.height()));
    g.setColorAt(0, isDown() ? bottom_ : top_);
    g.setColorAt(1, isDown() ? top_ : bottom_);
    p.fillRect(r, g);
    p.setPen(QPen(border_, 2));
    p.setBrush(Qt::NoBrush);
    p.drawRect(r);
    p.setPen(QPen(glow_, 1));
    // The border's 2-wide pen reaches 1 inside the edge; an inset of 1.5 makes this 1-wide line
    // cover 1 to 2, just within it.
    p.drawRect(QRectF(1.5, 1.5, r.width() - 3, r.height() - 3));
}

}  // namespace vistas
