/*
 * Draws a button title in one of two ways: plain text that may wrap, or coloured runs set end to
 * end on one line. Runs take precedence whenever the list is not empty. The setters only store
 * values and request a repaint, so layout is worked out afresh at each paint.
 */
#include "vistas/botones/BotonConPanDelegate.h"

#include <QFontMetricsF>
#include <QPainter>

#include <utility>

namespace vistas {

BotonConPanDelegate::BotonConPanDelegate(QWidget* padre) : BotonDibujado(padre) {
    crearGestoPan();
}

void BotonConPanDelegate::setColorTitulo(const QColor& c) {
    colorTitulo_ = c;
    update();
}

void BotonConPanDelegate::setAlineacionTitulo(Qt::Alignment alineacion, double margen) {
    alineacion_ = alineacion;
    margen_ = margen;
    update();
}

void BotonConPanDelegate::setTramosTitulo(QList<Tramo> tramos) {
    tramos_ = std::move(tramos);
    update();
}

void BotonConPanDelegate::pintarContenido(QPainter& p) const {
    QRectF marco(rect());
    Qt::Alignment horizontal = Qt::AlignHCenter;
    // Left is tested first and wins if both flags are set. The margin moves only the edge the
    // title is anchored to.
    if (alineacion_ & Qt::AlignLeft) {
        horizontal = Qt::AlignLeft;
        marco.adjust(margen_, 0, 0, 0);
    } else if (alineacion_ & Qt::AlignRight) {
        horizontal = Qt::AlignRight;
        marco.adjust(0, 0, -margen_, 0);
    }
    p.setFont(font());
    if (tramos_.isEmpty()) {
        if (text().isEmpty())
            return;
        p.setPen(colorTitulo_);
        p.drawText(marco, horizontal | Qt::AlignVCenter | Qt::TextWordWrap, text());
        return;
    }
    // The runs are laid out as one line, placed as a whole by the alignment.
    const QFontMetricsF medidas(font());
    // The total width is needed before the first run can be placed: runs 10 and 14 wide centred on
    // 50 start at 38 and 48.
    double ancho = 0;
    for (const Tramo& t : tramos_)
        ancho += medidas.horizontalAdvance(t.texto);
    double x = marco.left();
    if (horizontal == Qt::AlignHCenter)
        x = marco.center().x() - ancho / 2;
    else if (horizontal == Qt::AlignRight)
        x = marco.right() - ancho;
    // Centres the line's full height, not the baseline: with centre 20, ascent 12 and descent 4,
    // the baseline is 24 and the text spans 12 to 28.
    const double base = marco.center().y() + (medidas.ascent() - medidas.descent()) / 2;
    for (const Tramo& t : tramos_) {
        p.setPen(t.color);
        p.drawText(QPointF(x, base), t.texto);
        x += medidas.horizontalAdvance(t.texto);
    }
}

}  // namespace vistas
