/*
 * Lets one touch be either a click or a pan. The recogniser reports to `handlePanGesture`, which
 * hands the gesture to the forwarder, while the mouse handlers read the recogniser's state to see
 * whether the button still owns the touch.
 */
#include "vistas/BotonConPanDelegate.h"

#include <QMouseEvent>
#include <QPainter>

#include "plataforma/ui/GestoPan.h"

namespace vistas {

BotonConPanDelegate::BotonConPanDelegate(QWidget* padre)
    : BotonDibujado(padre), gesto_(new ui::GestoPan(this)) {
    connect(gesto_, &ui::GestoPan::accion, this, [this](ui::GestoPan* g) {
        // Releasing the pressed state here, before forwarding, is what keeps the pan from ending
        // in a click.
        if (g->estado() == ui::EstadoGesto::Comenzado)
            setDown(false);
        handlePanGesture(*g);
    });
}

// The recogniser goes first, so the cancel that hiding sends never reaches a half-destroyed button.
BotonConPanDelegate::~BotonConPanDelegate() {
    delete gesto_;
}

void BotonConPanDelegate::setPanDelegate(ui::PanDelegate* d) {
    BotonDibujado::setPanDelegate(d);
    // The forwarder keeps its own delegate, so both must be set together.
    reenviador_.setPanDelegate(d);
}

bool BotonConPanDelegate::handlePanGesture(ui::GestoPan& gesto) {
    return reenviador_.procesar(gesto, this);
}

void BotonConPanDelegate::setColorTitulo(const QColor& c) {
    colorTitulo_ = c;
    update();
}

bool BotonConPanDelegate::panEnCurso() const {
    const ui::EstadoGesto e = gesto_->estado();
    return e == ui::EstadoGesto::Comenzado || e == ui::EstadoGesto::Cambiado;
}

void BotonConPanDelegate::pintarContenido(QPainter& p) const {
    if (text().isEmpty())
        return;
    p.setFont(font());
    p.setPen(colorTitulo_);
    p.drawText(QRectF(rect()), Qt::AlignCenter | Qt::TextWordWrap, text());
}

void BotonConPanDelegate::mouseMoveEvent(QMouseEvent* e) {
    if (panEnCurso()) {
        setDown(false);
        e->accept();
        return;
    }
    BotonDibujado::mouseMoveEvent(e);
}

void BotonConPanDelegate::mouseReleaseEvent(QMouseEvent* e) {
    // The recogniser saw the release first: a pan that had begun has just ended.
    const ui::EstadoGesto g = gesto_->estado();
    // Swallowing this release keeps the base class from treating it as the end of a press.
    if (g == ui::EstadoGesto::Terminado || g == ui::EstadoGesto::Cancelado) {
        setDown(false);
        e->accept();
        return;
    }
    BotonDibujado::mouseReleaseEvent(e);
}

}  // namespace vistas
