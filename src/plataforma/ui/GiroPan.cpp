/*
 * Accumulates the rotation of a pan from successive directions around a centre. The previous
 * direction is kept between calls, so one instance follows one pan at a time and needs its events
 * in order.
 */
#include "plataforma/ui/GiroPan.h"

#include <cmath>
#include <numbers>

#include "plataforma/ui/GestoPan.h"

namespace ui {

namespace {

constexpr double kRadioMinimo = 1.0;  // points: closer to the centre the direction is noise

}  // namespace

double GiroPan::angulo(QPointF centro, QPointF punto) {
    return std::atan2(punto.y() - centro.y(), punto.x() - centro.x());
}

double GiroPan::diferencia(double desde, double hasta) {
    constexpr double pi = std::numbers::pi;
    // fmod leaves a value strictly within one turn either way, so one correction is enough: from
    // 3.0 to -3.0 gives -6.0, which becomes about 0.283.
    double d = std::fmod(hasta - desde, 2 * pi);
    if (d <= -pi)
        d += 2 * pi;
    else if (d > pi)
        d -= 2 * pi;
    return d;
}

double GiroPan::procesar(const GestoPan& gesto, const QWidget* receptor, QPointF centro) {
    const EstadoGesto e = gesto.estado();
    if (e != EstadoGesto::Comenzado && e != EstadoGesto::Cambiado && e != EstadoGesto::Terminado &&
        e != EstadoGesto::Cancelado)
        return 0;
    if (e == EstadoGesto::Comenzado || !enCurso_) {
        enCurso_ = true;
        conAngulo_ = false;
        total_ = 0;
    }
    const QPointF p = gesto.ubicacionEn(receptor);
    const QPointF r = p - centro;
    double paso = 0;
    if (std::hypot(r.x(), r.y()) >= kRadioMinimo) {
        const double a = angulo(centro, p);
        // The first point with a direction only sets the reference. Points too near the centre
        // leave it untouched, so the next step spans the gap.
        if (conAngulo_)
            paso = diferencia(anterior_, a);
        anterior_ = a;
        conAngulo_ = true;
    }
    total_ += paso;
    // The total stays readable after the end, until the next pan resets it.
    if (e == EstadoGesto::Terminado || e == EstadoGesto::Cancelado)
        enCurso_ = false;
    return paso;
}

}  // namespace ui
