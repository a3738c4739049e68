#pragma once

#include <QColor>
#include <QPainter>
#include <QRectF>
#include <QString>

namespace vistas::internal {

class CacheImagenes;

// Draws the icon `nombre` filled with `color` wherever it is opaque, stretched over `marco`, at the
// painter's device scale; the picture comes from (and goes into) the class's cache. An unknown
// icon or an empty frame draws nothing.
void dibujarIconoTintado(QPainter& p, CacheImagenes& cache, const QString& nombre, const QRectF& marco,
                         const QColor& color);

}  // namespace vistas::internal
