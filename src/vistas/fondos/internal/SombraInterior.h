#pragma once

#include <QImage>
#include <QPainterPath>
#include <QRectF>
#include <QSizeF>

namespace vistas::internal {

// The outline of a framed panel: the bounds with corners rounded by `radio` (limited to half the
// shorter side, so a capsule's ends are semicircles).
QPainterPath contornoRedondeado(QSizeF tamano, double radio);

// Blurs the alpha of a premultiplied image in place with a Gaussian of `sigma` pixels, keeping its
// colour black: the shape of a shadow.
void difuminarAlfa(QImage& img, double sigma);

// The inner shadow's picture on ceil(tamano * escala) device pixels; sombraInteriorEntera blurs the
// whole picture, sombraInterior only its bands by the edges, for the same picture.
QImage sombraInterior(QSizeF tamano, double radio, double escala);
QImage sombraInteriorEntera(QSizeF tamano, double radio, double escala);

// Paints the inner shadow of the outline: the ring outside it casts a shadow offset (0, 1) with
// blur 2 that shows inside, a dark rim strongest along the top. Cached per size, radius and scale.
void pintarSombraInterior(QPainter& p, QSizeF tamano, double radio);

}  // namespace vistas::internal
