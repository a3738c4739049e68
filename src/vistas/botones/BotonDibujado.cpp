#include "vistas/botones/BotonDibujado.h"

#include <QFocusEvent>
#include <QPainter>

#include <algorithm>
#include <cmath>

#include "vistas/botones/EstiloBotones.h"

namespace vistas {

BotonDibujado::BotonDibujado(QWidget* padre) : QAbstractButton(padre) {
    setFocusPolicy(Qt::StrongFocus);
    setAttribute(Qt::WA_NoSystemBackground);
}

void BotonDibujado::setOpacidad(double opacidad) {
    opacidad = std::isfinite(opacidad) ? std::clamp(opacidad, 0.0, 1.0) : 1.0;
    if (opacidad == opacidad_)
        return;
    opacidad_ = opacidad;
    update();
}

void BotonDibujado::pintar(QPainter& p) const {
    p.save();
    p.setClipRect(rect(), Qt::IntersectClip);
    pintarContenido(p);
    p.restore();
}

void BotonDibujado::paintEvent(QPaintEvent*) {
    QPainter p(this);
    p.setOpacity(opacidadPresentacion());
    pintar(p);
    if (focoTeclado_ && hasFocus()) {
        p.setOpacity(1);
        p.setRenderHint(QPainter::Antialiasing);
        p.setPen(QPen(estiloBotones::kAnilloFoco, 1.5));
        p.setBrush(Qt::NoBrush);
        p.drawRoundedRect(QRectF(rect()).adjusted(1, 1, -1, -1), 4, 4);
    }
}

void BotonDibujado::focusInEvent(QFocusEvent* e) {
    focoTeclado_ = e->reason() == Qt::TabFocusReason || e->reason() == Qt::BacktabFocusReason ||
                   e->reason() == Qt::ShortcutFocusReason;
    QAbstractButton::focusInEvent(e);
    update();
}

void BotonDibujado::focusOutEvent(QFocusEvent* e) {
    focoTeclado_ = false;
    QAbstractButton::focusOutEvent(e);
    update();
}

}  // namespace vistas
