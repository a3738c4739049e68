/*
 * Paints the capsule, its two accidental marks, the ring and the moving disc from rectangles
 * worked out elsewhere. colocar sets the whole layout together with the factor that scales the
 * mark size and the ring's stroke; after it, the setters change just the disc and the colours. The
 * painting order matters, as the disc covers whatever it passes over.
 */
#include "afinador/pantalla/PanelAfinadorView.h"

#include <QPainter>
#include <QPainterPath>
#include <cmath>

#include "afinador/pantalla/EstiloAfinador.h"
#include "plataforma/ui/Fuentes.h"

namespace afinador::pantalla {

PanelAfinadorView::PanelAfinadorView(QWidget* padre) : QWidget(padre) {
    setAttribute(Qt::WA_TransparentForMouseEvents);
    fondoCirculo_ = estilo::color(ColorLectura::rgb(190, 190, 190));
    bordeAnillo_ = estilo::color(ColorLectura::rgb(45, 40, 40, 0.5f));
}

void PanelAfinadorView::colocar(const QRectF& bemol, const QRectF& sostenido, const QRectF& anillo,
                                const QRectF& circulo, double factor) {
    bemol_ = bemol;
    sostenido_ = sostenido;
    anillo_ = anillo;
    circulo_ = circulo;
    factor_ = factor;
    update();
}

// Each setter repaints only on a change: the tuner sets them all at every poll, mostly to what they are.
void PanelAfinadorView::setXCirculo(double x) {
    if (circulo_.left() == x)
        return;
    // Moves the rectangle without resizing it, so the height and diameter given to colocar stay. A
    // later colocar replaces this position too.
    circulo_.moveLeft(x);
    update();
}

void PanelAfinadorView::setFondoCirculo(const QColor& c) {
    if (fondoCirculo_ == c)
        return;
    fondoCirculo_ = c;
    update();
}

void PanelAfinadorView::setBordeAnillo(const QColor& c) {
    if (bordeAnillo_ == c)
        return;
    bordeAnillo_ = c;
    update();
}

void PanelAfinadorView::setCirculoVisible(bool v) {
    if (circuloVisible_ == v)
        return;
    circuloVisible_ = v;
    update();
}

void PanelAfinadorView::paintEvent(QPaintEvent*) {
    QPainter p(this);
    p.setRenderHint(QPainter::Antialiasing);
    const QRectF r = rect();
    QPainterPath capsula;
    // A corner radius of half the height turns both ends into half circles.
    capsula.addRoundedRect(r, r.height() / 2, r.height() / 2);
    p.fillPath(capsula, estilo::kPanel);

    // Whole pixels: a factor of 1.5 gives 33.
    const int tamano = static_cast<int>(std::lround(22 * factor_));
    p.setFont(ui::Fuentes::fuente(estilo::kFuenteMedia, tamano));
    p.setPen(estilo::kMarcaAlteracion);
    p.drawText(bemol_, Qt::AlignCenter, QStringLiteral("\u266D"));
    p.drawText(sostenido_, Qt::AlignCenter, QStringLiteral("\u266F"));

    const double borde = estilo::kAnchoBordeAnillo * factor_;
    p.setPen(QPen(bordeAnillo_, borde));
    p.setBrush(Qt::NoBrush);
    // A pen is centred on its path, so half the stroke would fall outside the rectangle. A stroke
    // of 4 is drawn on a path inset by 2, which keeps the ring's outer edge on the rectangle
    // given.
    p.drawEllipse(anillo_.adjusted(borde / 2, borde / 2, -borde / 2, -borde / 2));
    // A fully transparent colour hides the disc just as the flag does.
    if (circuloVisible_ && fondoCirculo_.alpha() > 0) {
        p.setPen(Qt::NoPen);
        p.setBrush(fondoCirculo_);
        p.drawEllipse(circulo_);
    }
}

}  // namespace afinador::pantalla
