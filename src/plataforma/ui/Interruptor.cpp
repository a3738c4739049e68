/*
 * Paints the checked state that QAbstractButton keeps and toggles, as a track with a knob at one
 * end.
 */
#include "plataforma/ui/Interruptor.h"

#include <QPainter>

namespace ui {

namespace {
const QColor kEncendido{49, 221, 94};
const QColor kApagado{120, 120, 128};
}  // namespace

Interruptor::Interruptor(QWidget* parent) : QAbstractButton(parent) {
    setCheckable(true);
    setCursor(Qt::PointingHandCursor);
}

void Interruptor::paintEvent(QPaintEvent*) {
    QPainter p(this);
    p.setRenderHint(QPainter::Antialiasing);
    const QRectF r = QRectF(rect()).adjusted(1, 1, -1, -1);
    const double radio = r.height() / 2;
    p.setPen(Qt::NoPen);
    p.setBrush(isChecked() ? kEncendido : kApagado);
    p.drawRoundedRect(r, radio, radio);
    // At 51 by 31 the track is 49 by 29, so the knob is 25 across, at x = 3 when off and 23 when
    // on.
    const double d = r.height() - 4;
    const double x = isChecked() ? r.right() - 2 - d : r.left() + 2;
    p.setBrush(Qt::white);
    p.drawEllipse(QRectF(x, r.top() + 2, d, d));
}

}  // namespace ui
