/*
 * Moves a property to its target like a damped spring, with x and y solved apart by the same
 * closed formula. That formula gives the displacement from the target and the speed at a time, and
 * the position, the velocity and the search for the resting time all come from it. From duration()
 * on, the value is exactly the target and the velocity zero.
 */
#include "plataforma/animacion/AnimacionMuelle.h"

#include <algorithm>
#include <cmath>

namespace animacion {

// Damping ratio: a rebote of 0 gives 1 (no oscillation), 10 gives 0.5, and 19 or more 0.05, so it
// stays above zero and the motion dies out.
double AnimacionMuelle::amortiguamiento(double rebote) {
    return 1.0 - std::clamp(rebote, 0.0, 19.0) / 20.0;
}

double AnimacionMuelle::frecuenciaNatural(double rapidez) {
    return 8.0 + 2.0 * std::clamp(rapidez, 0.0, 20.0);
}

AnimacionMuelle::AnimacionMuelle(QObject* objetivo, PropiedadAnimable propiedad, QPointF velocidad,
                                 QPointF destino, double rebote, double rapidez, QObject* padre)
    : AnimacionPropiedad(objetivo, std::move(propiedad), padre),
      velocidad_(velocidad),
      destino_(destino),
      zeta_(amortiguamiento(rebote)),
      omega_(frecuenciaNatural(rapidez)) {}

void AnimacionMuelle::componente(double x0, double v0, double t, double& x, double& v) const {
    const double a = zeta_ * omega_;
    const double e = std::exp(-a * t);
    if (zeta_ >= 1.0) {
        // Critical damping: x(t) = (x0 + (v0 + a x0) t) e^{-a t}.
        const double b = v0 + a * x0;
        x = (x0 + b * t) * e;
        v = (b - a * (x0 + b * t)) * e;
        return;
    }
    // Reached only with zeta_ below 1, so wd is above zero and can divide.
    const double wd = omega_ * std::sqrt(1.0 - zeta_ * zeta_);
    const double b = (v0 + a * x0) / wd;
    const double c = std::cos(wd * t), s = std::sin(wd * t);
    x = e * (x0 * c + b * s);
    // Derivative of x by the product rule; a change to one line needs the other.
    v = e * ((-a * x0 + b * wd) * c + (-a * b - x0 * wd) * s);
}

QPointF AnimacionMuelle::valorEn(double ms) const {
    if (ms >= duration())
        return destino_;
    const QPointF d0 = valorInicial() - destino_;
    double x, y, vx, vy;
    componente(d0.x(), velocidad_.x(), ms / 1000.0, x, vx);
    componente(d0.y(), velocidad_.y(), ms / 1000.0, y, vy);
    return destino_ + QPointF(x, y);
}

QPointF AnimacionMuelle::velocidadEn(double ms) const {
    if (ms >= duration())
        return {};
    const QPointF d0 = valorInicial() - destino_;
    double x, y, vx, vy;
    componente(d0.x(), velocidad_.x(), ms / 1000.0, x, vx);
    componente(d0.y(), velocidad_.y(), ms / 1000.0, y, vy);
    return {vx, vy};
}

int AnimacionMuelle::calcularDuracion() const {
    // The first millisecond from which displacement and per-millisecond motion both stay under
    // the threshold; the last value is then snapped onto the target.
    const double umbral = propiedad().umbral > 0 ? propiedad().umbral : 0.01;
    const QPointF d0 = valorInicial() - destino_;
    int quieto = 0;
    for (int ms = 0; ms <= 20000; ++ms) {
        double x, y, vx, vy;
        componente(d0.x(), velocidad_.x(), ms / 1000.0, x, vx);
        componente(d0.y(), velocidad_.y(), ms / 1000.0, y, vy);
        const bool enReposo = std::abs(x) < umbral && std::abs(y) < umbral &&
                              std::abs(vx) / 1000.0 < umbral && std::abs(vy) / 1000.0 < umbral;
        // An oscillation may pass for still near the target, so rest must last over 200 ms: if the
        // last motion is at 599, quieto stays 600 and the loop ends at 801.
        if (!enReposo)
            quieto = ms + 1;
        else if (ms - quieto > 200)
            break;
    }
    return quieto;
}

}  // namespace animacion
