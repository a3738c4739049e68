/*
 * Draws a named icon in a single colour, using the icon's image as a mask. The tinted picture is
 * made at the painter's scale and requested through the caller's cache, then drawn into the frame.
 */
#include "vistas/botones/internal/IconoTintado.h"

#include <algorithm>
#include <cmath>

#include "plataforma/ui/Iconos.h"
#include "vistas/internal/CacheImagenes.h"

namespace vistas::internal {

void dibujarIconoTintado(QPainter& p, CacheImagenes& cache, const QString& nombre, const QRectF& marco,
                         const QColor& color) {
    if (nombre.isEmpty() || !marco.isValid() || marco.isEmpty())
        return;
    const double escala = escalaDe(p);
    // A frame 12 wide at scale 1.5 needs 18 pixels; the minimum of 1 keeps a tiny frame from
    // giving an empty image.
    const QSize px(std::max(1, static_cast<int>(std::lround(marco.width() * escala))),
                   std::max(1, static_cast<int>(std::lround(marco.height() * escala))));
    // The key must name everything the picture depends on, alpha included, or one tint could be
    // served for another.
    const QString clave = nombre + QLatin1Char('|') + QString::number(px.width()) + QLatin1Char('x') +
                          QString::number(px.height()) + QLatin1Char('|') + color.name(QColor::HexArgb);
    const QPixmap imagen = cache.obtener(clave, [&] {
        const QImage mascara = ui::Iconos::plantilla(nombre, px);
        if (mascara.isNull())
            return QImage();
        QImage img(px, QImage::Format_ARGB32_Premultiplied);
        img.fill(color);
        QPainter q(&img);
        // Keeps the fill only in proportion to the mask's alpha, so the mask's own colours don't
        // matter.
        q.setCompositionMode(QPainter::CompositionMode_DestinationIn);
        q.drawImage(0, 0, mascara);
        return img;
    });
    if (imagen.isNull())
        return;
    p.save();
    p.setRenderHint(QPainter::SmoothPixmapTransform);
    p.drawPixmap(marco, imagen, QRectF(imagen.rect()));
    p.restore();
}

}  // namespace vistas::internal
