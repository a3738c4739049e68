/*
 * Turns left-button mouse events into a pan with a small state machine. A press records the start
 * without a signal, moves append timed samples and begin the pan once it is far enough, and a
 * release or cancellation ends it. Start and current positions stay in global coordinates and are
 * converted only when asked for, so one pan can be measured in several widgets. A press that never
 * became a pan ends as failed, without a signal.
 */
#include "plataforma/ui/GestoPan.h"

#include <QAbstractScrollArea>
#include <QMouseEvent>
#include <QTouchEvent>

#include <cmath>

#include "plataforma/ui/SistemaCoordenadas.h"

namespace ui {

GestoPan::GestoPan(QWidget* vista) : QObject(vista), vista_(vista) {
    if (!vista)
        return;
    // A scroll area receives its mouse events on the viewport, so that is watched as well as the
    // view.
    vista->installEventFilter(this);
    if (auto* area = qobject_cast<QAbstractScrollArea*>(vista))
        area->viewport()->installEventFilter(this);
}

QPointF GestoPan::ubicacionEn(const QWidget* w) const {
    return SistemaCoordenadas::puntoEn(w, actual_);
}

QPointF GestoPan::traslacionEn(const QWidget* w) const {
    return SistemaCoordenadas::vectorEn(w, actual_ - inicio_);
}

QPointF GestoPan::velocidadEn(const QWidget* w) const {
    return SistemaCoordenadas::vectorEn(w, velocidadGlobal());
}

// Samples at 0, 10 and 20 ms with x at 0, 5 and 10 have means 10 and 5, so stt = 200 and stx =
// 100; the slope of 0.5 points per ms becomes 500 per second.
QPointF GestoPan::velocidadGlobal() const {
    if (muestras_.size() < 2)
        return {};
    double st = 0, sx = 0, sy = 0;
    for (const Muestra& m : muestras_) {
        st += m.ms;
        sx += m.punto.x();
        sy += m.punto.y();
    }
    const double n = static_cast<double>(muestras_.size());
    // Subtracting the means first keeps the sums small, even though event timestamps can be large
    // numbers.
    const double mt = st / n, mx = sx / n, my = sy / n;
    double stt = 0, stx = 0, sty = 0;
    for (const Muestra& m : muestras_) {
        const double dt = m.ms - mt;
        stt += dt * dt;
        stx += dt * (m.punto.x() - mx);
        sty += dt * (m.punto.y() - my);
    }
    // Samples that all share one timestamp have no slope, and dividing would fail.
    if (stt <= 0)
        return {};
    return QPointF(stx / stt, sty / stt) * 1000.0;
}

// The state is stored before the signal, so receivers that query the gesture see the new one.
void GestoPan::fijarEstado(EstadoGesto e) {
    estado_ = e;
    emit accion(this);
}

void GestoPan::presionar(QPointF global, double ms) {
    presionado_ = true;
    estado_ = EstadoGesto::Posible;
    inicio_ = actual_ = global;
    muestras_.clear();
    muestras_.push_back({global, ms});
}

void GestoPan::mover(QPointF global, double ms) {
    if (!presionado_)
        return;
    actual_ = global;
    muestras_.push_back({global, ms});
    // Two samples are kept however old they are, so a slow drag still has a velocity while it
    // moves.
    while (muestras_.size() > 2 && ms - muestras_.front().ms > kVentanaVelocidadMs)
        muestras_.pop_front();
    if (estado_ == EstadoGesto::Posible) {
        const QPointF d = global - inicio_;
        // Measured in a straight line from the press: 6 across and 8 down is exactly 10 and begins
        // the pan. The first report therefore already carries that translation.
        if (std::hypot(d.x(), d.y()) >= kDistanciaComienzo)
            fijarEstado(EstadoGesto::Comenzado);
    } else if (estado_ == EstadoGesto::Comenzado || estado_ == EstadoGesto::Cambiado) {
        fijarEstado(EstadoGesto::Cambiado);
    }
}

void GestoPan::soltar(QPointF global, double ms) {
    if (!presionado_)
        return;
    // Cleared before the final signal, so a receiver that hides the widget in response does not
    // also trigger a cancellation.
    presionado_ = false;
    // A release at the last known position adds no sample; a repeated point would flatten the
    // slope.
    if (global != actual_) {
        actual_ = global;
        muestras_.push_back({global, ms});
    }
    // A finger that rested before lifting has no velocity left.
    while (muestras_.size() > 1 && ms - muestras_.front().ms > kVentanaVelocidadMs)
        muestras_.pop_front();
    if (estado_ == EstadoGesto::Comenzado || estado_ == EstadoGesto::Cambiado)
        fijarEstado(EstadoGesto::Terminado);
    else
        estado_ = EstadoGesto::Fallido;
}

void GestoPan::cancelar() {
    const bool activo = estado_ == EstadoGesto::Comenzado || estado_ == EstadoGesto::Cambiado;
    presionado_ = false;
    if (activo)
        fijarEstado(EstadoGesto::Cancelado);
    else
        estado_ = EstadoGesto::Fallido;
}

bool GestoPan::eventFilter(QObject* objeto, QEvent* evento) {
    switch (evento->type()) {
        case QEvent::MouseButtonPress: {
            auto* e = static_cast<QMouseEvent*>(evento);
            if (e->button() == Qt::LeftButton)
                presionar(e->globalPosition(), static_cast<double>(e->timestamp()));
            break;
        }
        case QEvent::MouseMove: {
            auto* e = static_cast<QMouseEvent*>(evento);
            if (e->buttons() & Qt::LeftButton)
                mover(e->globalPosition(), static_cast<double>(e->timestamp()));
            break;
        }
        case QEvent::MouseButtonRelease: {
            auto* e = static_cast<QMouseEvent*>(evento);
            if (e->button() == Qt::LeftButton)
                soltar(e->globalPosition(), static_cast<double>(e->timestamp()));
            break;
        }
        // A pan whose widget goes away or loses the mouse (a popup opening) ends as cancelled.
        case QEvent::TouchCancel:
        case QEvent::UngrabMouse:
        case QEvent::Hide:
            if (presionado_)
                cancelar();
            break;
        default:
            break;
    }
    // The base filter returns false, so the widget still receives the events that were observed
    // here.
    return QObject::eventFilter(objeto, evento);
}

}  // namespace ui
