/*
 * Draws a title made of two runs with different fonts as one centred group. setTitulo stores the
 * runs and asks for a repaint; pintarContenido measures them afresh at each paint, so no layout is
 * kept between calls.
 */
#include "vistas/botones/BotonVolverView.h"

#include <QFontMetricsF>
#include <QPainter>

#include <algorithm>

namespace vistas {

BotonVolverView::BotonVolverView(QWidget* padre) : BotonConPanDelegate(padre) {}

void BotonVolverView::setTitulo(const QString& flecha, const QFont& fuenteFlecha, const QString& palabra,
                                const QFont& fuentePalabra, double subida) {
    flecha_ = flecha;
    palabra_ = palabra;
    fuenteFlecha_ = fuenteFlecha;
    fuentePalabra_ = fuentePalabra;
    subida_ = subida;
    // The accessible text of the button is the plain title.
    setText(flecha + palabra);
    update();
}

void BotonVolverView::pintarContenido(QPainter& p) const {
    const QFontMetricsF mf(fuenteFlecha_);
    const QFontMetricsF mp(fuentePalabra_);
    const double anchoFlecha = mf.horizontalAdvance(flecha_);
    const double ancho = anchoFlecha + mp.horizontalAdvance(palabra_);
    const double x = (width() - ancho) / 2;
    // One baseline for both runs, the pair centred on the button's height.
    const double alto = std::max(mf.ascent(), mp.ascent() + subida_) + std::max(mf.descent(), mp.descent());
    // With ascents 20 and 12, descents 5 and 4, a rise of 3 and a height of 45, alto is 20 + 5 =
    // 25, the arrow's baseline is 10 + 20 = 30 and the word's is 27.
    const double base = (height() - alto) / 2 + std::max(mf.ascent(), mp.ascent() + subida_);
    p.setPen(colorTitulo());
    p.setFont(fuenteFlecha_);
    p.drawText(QPointF(x, base), flecha_);
    p.setFont(fuentePalabra_);
    p.drawText(QPointF(x + anchoFlecha, base - subida_), palabra_);
}

}  // namespace vistas
