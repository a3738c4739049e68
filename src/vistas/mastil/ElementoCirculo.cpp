/*
 * Draws a rounded shape by blitting a picture rendered beforehand. paint picks the scale and calls
 * rasterizar, which looks up look, size, radius and scale in a cache shared by all items and
 * renders only on a miss. Position stays out of the key because it only moves the blit, so equal
 * circles along a neck share one picture.
 */
#include "vistas/mastil/ElementoCirculo.h"

#include <QHash>
#include <QPainter>
#include <QPainterPath>
#include <QPixmap>

#include <cmath>

#include "vistas/mastil/EstiloMastil.h"

namespace vistas {

namespace {

// Room for the shadow: its blur radius plus its drop.
constexpr double kMargenSombra = 4;

QString clave(const ElementoCirculo::Aspecto& a, QSizeF t, double radio, double escala) {
    return QStringLiteral("%1|%2|%3|%4|%5|%6|%7|%8")
        .arg(a.relleno.rgba())
        .arg(a.borde.rgba())
        .arg(a.anchoBorde)
        .arg(a.sombra)
        .arg(t.width())
        .arg(t.height())
        .arg(radio)
        .arg(escala);
}

QPixmap rasterizar(const ElementoCirculo::Aspecto& a, QSizeF t, double radio, double escala) {
    static QHash<QString, QPixmap> cache;
    const QString k = clave(a, t, radio, escala);
    if (auto it = cache.constFind(k); it != cache.constEnd())
        return *it;
    const double m = kMargenSombra;
    // Rounded up so a fractional size keeps its last pixels: a width of 25 at scale 1.5 needs (25
    // + 8) * 1.5 = 49.5, so 50.
    QImage img(qCeil((t.width() + 2 * m) * escala), qCeil((t.height() + 2 * m) * escala),
               QImage::Format_ARGB32_Premultiplied);
    img.setDevicePixelRatio(escala);
    img.fill(Qt::transparent);
    QPainter p(&img);
    p.setRenderHint(QPainter::Antialiasing);
    const QRectF r(m, m, t.width(), t.height());
    if (a.sombra) {
        // A soft shadow below: stacked translucent copies spread over the blur radius.
        const double off = estiloMastil::kDesplazamientoSombraNota, rad = estiloMastil::kRadioSombraNota;
        p.setPen(Qt::NoPen);
        const int pasos = 4;
        // The copies shrink towards the shape, so the rim gets one layer and the middle all four.
        // For an opacity of 0.4 each has 0.1, and together they reach 1 - 0.9^4, about 0.34.
        for (int i = pasos; i >= 1; --i) {
            const double e = rad * i / pasos;
            QColor c(0, 0, 0);
            c.setAlphaF(estiloMastil::kOpacidadSombraNota / pasos);
            p.setBrush(c);
            p.drawRoundedRect(r.adjusted(-e, -e + off, e, e + off), radio + e, radio + e);
        }
    }
    p.setPen(a.anchoBorde > 0 ? QPen(a.borde, a.anchoBorde) : QPen(Qt::NoPen));
    p.setBrush(a.relleno);
    // A pen straddles its path, so the path moves in by half the border to keep the stroke inside
    // the frame. Border 2 and radius 10 give a path of radius 9 whose outer edge still has radius
    // 10.
    const double h = a.anchoBorde * 0.5;
    p.drawRoundedRect(r.adjusted(h, h, -h, -h), std::max(0.0, radio - h), std::max(0.0, radio - h));
    p.end();
    QPixmap px = QPixmap::fromImage(img);
    px.setDevicePixelRatio(escala);
    cache.insert(k, px);
    return px;
}

}  // namespace

ElementoCirculo::ElementoCirculo(Aspecto aspecto, QGraphicsItem* padre)
    : QGraphicsItem(padre), aspecto_(std::move(aspecto)) {}

void ElementoCirculo::fijarMarco(const QRectF& marco, double radioEsquina) {
    if (marco == marco_ && radioEsquina == radio_)
        return;
    // Must come before marco_ changes, while boundingRect still reports the old area to the scene.
    prepareGeometryChange();
    marco_ = marco;
    radio_ = radioEsquina;
}

void ElementoCirculo::fijarAspecto(const Aspecto& a) {
    if (a == aspecto_)
        return;
    aspecto_ = a;
    update();
}

QRectF ElementoCirculo::boundingRect() const {
    return marco_.adjusted(-kMargenSombra, -kMargenSombra, kMargenSombra, kMargenSombra);
}

void ElementoCirculo::paint(QPainter* p, const QStyleOptionGraphicsItem*, QWidget*) {
    if (marco_.isEmpty())
        return;
    // Rasterised at the device's own scale so each note is a one-to-one blit.
    const double escala = std::max(1.0, p->device()->devicePixelRatioF());
    const QPixmap px = rasterizar(aspecto_, marco_.size(), radio_, escala);
    p->drawPixmap(marco_.topLeft() - QPointF(kMargenSombra, kMargenSombra), px);
}

}  // namespace vistas
