/*
 * Works out the font and the shortened text afresh at each paint, from the current text and
 * contents width, so nothing cached can go stale. The font is settled first, and the ellipsis is
 * then measured with that same font.
 */
#include "plataforma/ui/EtiquetaElidida.h"

#include <QFontMetricsF>
#include <QPainter>
#include <QStyle>

#include <algorithm>
#include <cmath>

namespace ui {

EtiquetaElidida::EtiquetaElidida(QWidget* padre) : QLabel(padre), base_(font()) {
    setTextFormat(Qt::PlainText);
    setWordWrap(false);
}

void EtiquetaElidida::setFuentes(const QFont& base, int tamanoMinimo) {
    base_ = base;
    tamanoMinimo_ = std::max(1, tamanoMinimo);
    setFont(base);
    update();
}

QFont EtiquetaElidida::fuenteMostrada() const {
    const double ancho = contentsRect().width();
    const double natural = QFontMetricsF(base_).horizontalAdvance(text());
    // A font sized in points reports a pixel size of -1 and cannot be scaled here, so it is
    // returned unchanged.
    if (ancho <= 0 || natural <= ancho || base_.pixelSize() <= 0)
        return base_;
    QFont f = base_;
    // A 20-pixel font whose text needs 160 in a width of 100 starts at floor(12.5) = 12, or at the
    // minimum if that is larger.
    int tamano = std::max(tamanoMinimo_, static_cast<int>(std::floor(base_.pixelSize() * ancho / natural)));
    f.setPixelSize(tamano);
    // Glyphs do not scale exactly with the size: step down while it still overflows.
    while (tamano > tamanoMinimo_ && QFontMetricsF(f).horizontalAdvance(text()) > ancho)
        f.setPixelSize(--tamano);
    return f;
}

QString EtiquetaElidida::textoMostrado() const {
    return QFontMetricsF(fuenteMostrada()).elidedText(text(), Qt::ElideRight, contentsRect().width());
}

void EtiquetaElidida::paintEvent(QPaintEvent*) {
    QPainter p(this);
    p.setFont(fuenteMostrada());
    style()->drawItemText(&p, contentsRect(), QStyle::visualAlignment(layoutDirection(), alignment()),
                          palette(), isEnabled(), textoMostrado(), foregroundRole());
}

}  // namespace ui
