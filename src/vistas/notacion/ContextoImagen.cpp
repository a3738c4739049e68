#include "vistas/notacion/ContextoImagen.h"

#include <QFontMetricsF>
#include <QtMath>

#include "plataforma/ui/Dispositivo.h"

namespace vistas {

ContextoImagen::ContextoImagen(QSizeF tamano, bool suavizado, double escala) {
    if (escala <= 0)
        escala = ui::Dispositivo::actual().escala;
    if (escala <= 0)
        escala = 1;
    if (tamano.width() > 0 && tamano.height() > 0) {
        imagen_ = QImage(qCeil(tamano.width() * escala), qCeil(tamano.height() * escala),
                         QImage::Format_ARGB32_Premultiplied);
        imagen_.setDevicePixelRatio(escala);
        imagen_.fill(Qt::transparent);
        pintor_.begin(&imagen_);
    } else {
        // Something to paint on that nobody sees, so callers need no second path.
        nula_ = QImage(1, 1, QImage::Format_ARGB32_Premultiplied);
        pintor_.begin(&nula_);
    }
    pintor_.setRenderHint(QPainter::Antialiasing, suavizado);
    pintor_.setRenderHint(QPainter::TextAntialiasing, true);
}

QPixmap ContextoImagen::terminar() {
    if (pintor_.isActive())
        pintor_.end();
    if (imagen_.isNull())
        return {};
    QPixmap p = QPixmap::fromImage(imagen_);
    p.setDevicePixelRatio(imagen_.devicePixelRatio());
    return p;
}

void ContextoImagen::dibujarTexto(QPainter& p, const QRectF& rect, const QString& texto, const QFont& fuente,
                                  const QColor& color, Qt::Alignment horizontal) {
    if (texto.isEmpty())
        return;
    p.save();
    p.setFont(fuente);
    p.setPen(color);
    const QFontMetricsF m(fuente);
    const double ancho = m.horizontalAdvance(texto);
    if (ancho <= rect.width() && !texto.contains(QLatin1Char('\n'))) {
        // One line hangs from the named font's own ascent, so a fallback glyph with a taller ascent
        // (the accidentals) does not push the letters of its label below their neighbours'.
        double x = rect.left();
        if (horizontal & Qt::AlignHCenter)
            x = rect.left() + (rect.width() - ancho) / 2;
        else if (horizontal & Qt::AlignRight)
            x = rect.right() - ancho;
        p.drawText(QPointF(x, rect.top() + m.ascent()), texto);
    } else {
        p.drawText(
            rect, static_cast<int>(Qt::AlignTop | (horizontal & Qt::AlignHorizontal_Mask)) | Qt::TextWordWrap,
            texto);
    }
    p.restore();
}

}  // namespace vistas
