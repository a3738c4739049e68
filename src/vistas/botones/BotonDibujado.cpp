#include "vistas/botones/BotonDibujado.h"

#include <QMouseEvent>
#include <QPaintEvent>
#include <QPainter>

#include <algorithm>
#include <cmath>

#include "plataforma/ui/GestoPan.h"

namespace vistas {

BotonDibujado::BotonDibujado(QWidget* padre) : QAbstractButton(padre) {
    // Reached by Tab, never by a tap: a touch takes no focus away from where it is.
    setFocusPolicy(Qt::TabFocus);
    setAttribute(Qt::WA_NoSystemBackground);
}

// The recogniser goes first, so the cancel that hiding sends never reaches a half-destroyed button.
BotonDibujado::~BotonDibujado() {
    delete gesto_;
}

void BotonDibujado::crearGestoPan() {
    if (gesto_)
        return;
    gesto_ = new ui::GestoPan(this);
    connect(gesto_, &ui::GestoPan::accion, this, [this](ui::GestoPan* g) {
        if (g->estado() == ui::EstadoGesto::Comenzado)
            setDown(false);
        handlePanGesture(*g);
    });
}

void BotonDibujado::setPanDelegate(ui::PanDelegate* d) {
    panDelegate_ = d;
    reenviador_.setPanDelegate(d);
    if (d)
        crearGestoPan();
}

bool BotonDibujado::handlePanGesture(ui::GestoPan& gesto) {
    return reenviador_.procesar(gesto, this);
}

bool BotonDibujado::panEnCurso() const {
    if (!gesto_)
        return false;
    const ui::EstadoGesto e = gesto_->estado();
    return e == ui::EstadoGesto::Comenzado || e == ui::EstadoGesto::Cambiado;
}

void BotonDibujado::mouseMoveEvent(QMouseEvent* e) {
    if (panEnCurso()) {
        setDown(false);
        e->accept();
        return;
    }
    QAbstractButton::mouseMoveEvent(e);
}

void BotonDibujado::mouseReleaseEvent(QMouseEvent* e) {
    // The recogniser saw the release first: a pan that had begun has just ended.
    if (gesto_) {
        const ui::EstadoGesto g = gesto_->estado();
        if (g == ui::EstadoGesto::Terminado || g == ui::EstadoGesto::Cancelado) {
            setDown(false);
            e->accept();
            return;
        }
    }
    QAbstractButton::mouseReleaseEvent(e);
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

void BotonDibujado::paintEvent(QPaintEvent* e) {
    QPainter p(this);
    p.setOpacity(opacidadPresentacion());
    zonaPintada_ = e->rect();
    pintar(p);
    zonaPintada_ = QRect();
}

}  // namespace vistas
