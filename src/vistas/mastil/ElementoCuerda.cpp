/*
 * Draws a picture fitted into a band, over a soft shadow built from the picture's size. fijar
 * stores the inputs and rebuilds the shadow only for a different picture, while marcoImagen
 * derives the fitted rectangle on which boundingRect and paint both rely. The shadow picture
 * carries kMargen of extra room above and below, which paint scales by the same factor as the
 * string.
 */
#include "vistas/mastil/ElementoCuerda.h"

#include <QPainter>

#include <algorithm>

#include "vistas/mastil/EstiloMastil.h"

namespace vistas {

namespace {

constexpr double kMargen = 4;

// The picture's shape in black, spread across its height over the shadow radius.
QPixmap sombraDe(const QPixmap& imagen) {
    const double escala = imagen.devicePixelRatio();
    const QSizeF t = imagen.deviceIndependentSize();
    const double rad = estiloMastil::kRadioSombraCuerda;
    QImage img(qCeil(t.width() * escala), qCeil((t.height() + 2 * kMargen) * escala),
               QImage::Format_ARGB32_Premultiplied);
    img.setDevicePixelRatio(escala);
    img.fill(Qt::transparent);
    QPainter p(&img);
    const int pasos = 5;
    for (int i = 0; i < pasos; ++i) {
        // The offsets run evenly from -rad to rad: a radius of 2 gives -2, -1, 0, 1, 2. Each layer
        // has alpha 0.32, so where all five overlap the result is 1 - 0.68^5, about 0.85.
        const double dy = -rad + 2 * rad * i / (pasos - 1);
        QColor c(0, 0, 0);
        c.setAlphaF(1.0 / pasos * 1.6);
        p.fillRect(QRectF(0, kMargen + dy, t.width(), t.height()), c);
    }
    return QPixmap::fromImage(img);
}

}  // namespace

ElementoCuerda::ElementoCuerda(QGraphicsItem* padre) : QGraphicsItem(padre) {}

void ElementoCuerda::fijar(const QPixmap& imagen, const QRectF& banda, double opacidadSombra,
                           double desplazamientoSombra) {
    prepareGeometryChange();
    // Copies of one pixmap share a cache key, so moving the band alone skips the shadow's
    // rendering.
    if (imagen.cacheKey() != imagen_.cacheKey()) {
        imagen_ = imagen;
        sombra_ = imagen.isNull() ? QPixmap() : sombraDe(imagen);
        sombra_.setDevicePixelRatio(imagen.devicePixelRatio());
    }
    banda_ = banda;
    opacidadSombra_ = opacidadSombra;
    desplazamientoSombra_ = desplazamientoSombra;
}

QRectF ElementoCuerda::marcoImagen() const {
    const QSizeF t = imagen_.deviceIndependentSize();
    if (t.isEmpty() || banda_.isEmpty())
        return {};
    // The smaller ratio wins: a 200 x 4 picture in a 100 x 10 band takes 0.5 and becomes 100 x 2,
    // centred.
    const double f = std::min(banda_.width() / t.width(), banda_.height() / t.height());
    const QSizeF s = t * f;
    return {banda_.center().x() - s.width() / 2, banda_.center().y() - s.height() / 2, s.width(), s.height()};
}

QRectF ElementoCuerda::boundingRect() const {
    return banda_.united(
        marcoImagen().translated(0, desplazamientoSombra_).adjusted(0, -kMargen, 0, kMargen));
}

void ElementoCuerda::paint(QPainter* p, const QStyleOptionGraphicsItem*, QWidget*) {
    const QRectF m = marcoImagen();
    if (m.isEmpty())
        return;
    const double f = m.height() / imagen_.deviceIndependentSize().height();
    const double op = p->opacity();
    p->setOpacity(op * opacidadSombra_);
    // The target is in item units, but the source rectangle is in the pixmap's own pixels, hence
    // size() there.
    p->drawPixmap(QRectF(m.left(), m.top() + desplazamientoSombra_ - kMargen * f, m.width(),
                         m.height() + 2 * kMargen * f),
                  sombra_, QRectF(QPointF(0, 0), sombra_.size()));
    p->setOpacity(op);
    p->drawPixmap(m, imagen_, QRectF(QPointF(0, 0), imagen_.size()));
}

}  // namespace vistas
