/*
 * Recognises a tap from left-button events: a press arms it, too much movement disarms it, and a
 * release while still armed emits the signal. Positions are global until a caller asks for them in
 * a widget's coordinates.
 */
#include "plataforma/ui/GestoToque.h"

#include <QAbstractScrollArea>
#include <QMouseEvent>

#include <cmath>

#include "plataforma/ui/SistemaCoordenadas.h"

namespace ui {

GestoToque::GestoToque(QWidget* vista) : QObject(vista), vista_(vista) {
    if (!vista)
        return;
    vista->installEventFilter(this);
    // Mouse events of a scroll area arrive at its viewport, so both are filtered.
    if (auto* area = qobject_cast<QAbstractScrollArea*>(vista))
        area->viewport()->installEventFilter(this);
}

QPointF GestoToque::ubicacionEn(const QWidget* w) const {
    return SistemaCoordenadas::puntoEn(w, punto_);
}

void GestoToque::presionar(QPointF global) {
    posible_ = true;
    inicio_ = punto_ = global;
}

// Once the finger is 10 points from the press the tap is lost until the next press, even if it
// comes back.
void GestoToque::mover(QPointF global) {
    if (posible_ && std::hypot(global.x() - inicio_.x(), global.y() - inicio_.y()) >= kMovimientoMaximo)
        posible_ = false;
}

void GestoToque::soltar(QPointF global) {
    // The release position counts as movement too, so a jump with no move event in between still
    // rejects the tap.
    mover(global);
    if (!posible_)
        return;
    // Disarmed before the signal, so another release without a press reports nothing.
    posible_ = false;
    punto_ = inicio_;
    emit reconocido(this);
}

bool GestoToque::eventFilter(QObject* objeto, QEvent* evento) {
    switch (evento->type()) {
        case QEvent::MouseButtonPress: {
            auto* e = static_cast<QMouseEvent*>(evento);
            if (e->button() == Qt::LeftButton)
                presionar(e->globalPosition());
            break;
        }
        case QEvent::MouseMove: {
            auto* e = static_cast<QMouseEvent*>(evento);
            if (e->buttons() & Qt::LeftButton)
                mover(e->globalPosition());
            break;
        }
        case QEvent::MouseButtonRelease: {
            auto* e = static_cast<QMouseEvent*>(evento);
            if (e->button() == Qt::LeftButton)
                soltar(e->globalPosition());
            break;
        }
        default:
            break;
    }
    return QObject::eventFilter(objeto, evento);
}

}  // namespace ui
