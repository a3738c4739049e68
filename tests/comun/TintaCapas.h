#pragma once

// Where a layer actually puts ink: the part of its frame whose pixels are not transparent, in the
// view's points. Layers keep transparent margins around their pictures, so the frame alone cannot
// tell whether anything is drawn outside a view.

#include <QImage>
#include <QRectF>

#include "vistas/notacion/CapaImagen.h"

namespace comun::tinta {

inline QRectF deCapa(const vistas::CapaImagen& c) {
    const QImage img = c.imagen.toImage();
    if (img.isNull() || c.marco.isEmpty())
        return {};
    int x0 = img.width(), y0 = img.height(), x1 = -1, y1 = -1;
    for (int y = 0; y < img.height(); ++y)
        for (int x = 0; x < img.width(); ++x)
            if (qAlpha(img.pixel(x, y)) > 0) {
                x0 = std::min(x0, x);
                y0 = std::min(y0, y);
                x1 = std::max(x1, x);
                y1 = std::max(y1, y);
            }
    if (x1 < 0)
        return {};
    const double sx = c.marco.width() / img.width(), sy = c.marco.height() / img.height();
    return QRectF(c.marco.left() + x0 * sx, c.marco.top() + y0 * sy, (x1 - x0 + 1) * sx, (y1 - y0 + 1) * sy);
}

// True when the layer draws nothing or draws inside `area`.
inline bool dentro(const vistas::CapaImagen& c, const QRectF& area) {
    const QRectF t = deCapa(c);
    return t.isEmpty() || area.contains(t);
}

}  // namespace comun::tinta
