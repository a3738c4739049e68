/*
 * Paints a named picture in white on a transparent square pixmap, then recolours it through its
 * alpha. The tint builds on the mask, so an unknown name or a side of zero or less gives a null
 * pixmap from both.
 */
#include "aplicacion/ImagenesAplicacion.h"

#include <QPainter>
#include <QPainterPath>
#include <QtMath>

namespace aplicacion {

namespace {

// Each symbol is drawn in a 100 x 100 box.
void dibujar(QPainter& p, const QString& n) {
    QPen trazo(Qt::white, 7, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin);
    p.setPen(trazo);
    p.setBrush(Qt::NoBrush);
    if (n == QLatin1String("logo")) {
        // A guitar headstock seen from the front: six tuning pegs around a nut.
        p.setBrush(Qt::white);
        QPainterPath c;
        c.addRoundedRect(QRectF(32, 8, 36, 70), 12, 12);
        p.drawPath(c);
        p.setBrush(Qt::NoBrush);
        for (int i = 0; i < 3; ++i) {
            p.drawEllipse(QPointF(18, 20 + i * 20), 6, 6);
            p.drawEllipse(QPointF(82, 20 + i * 20), 6, 6);
        }
        p.drawLine(QPointF(40, 80), QPointF(40, 96));
        p.drawLine(QPointF(60, 80), QPointF(60, 96));
    }
}

bool conocida(const QString& n) {
    return n == QLatin1String("logo");
}

}  // namespace

QPixmap ImagenesAplicacion::mascara(const QString& nombre, double lado, double escala) {
    if (!conocida(nombre) || lado <= 0)
        return {};
    const int px = qMax(1, qRound(lado * escala));
    QPixmap m(px, px);
    m.fill(Qt::transparent);
    QPainter p(&m);
    p.setRenderHint(QPainter::Antialiasing);
    // Maps the 100-unit box onto the whole pixmap: 64 points at scale 2 give 128 pixels and a
    // factor of 1.28.
    p.scale(px / 100.0, px / 100.0);
    dibujar(p, nombre);
    p.end();
    // Set after painting: a painter opened on a pixmap with this ratio would apply it on top of
    // the scale above.
    m.setDevicePixelRatio(escala);
    return m;
}

QPixmap ImagenesAplicacion::tenida(const QString& nombre, double lado, double escala, const QColor& color) {
    QPixmap m = mascara(nombre, lado, escala);
    if (m.isNull())
        return m;
    QPainter p(&m);
    // SourceIn keeps the mask's alpha, soft edges included, and takes the colour from the fill.
    p.setCompositionMode(QPainter::CompositionMode_SourceIn);
    p.fillRect(QRect(QPoint(0, 0), m.size()), color);
    return m;
}

}  // namespace aplicacion
