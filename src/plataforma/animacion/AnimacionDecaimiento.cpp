#include "plataforma/animacion/AnimacionDecaimiento.h"

#include <cmath>

namespace animacion {

AnimacionDecaimiento::AnimacionDecaimiento(QObject* objetivo, PropiedadAnimable propiedad, QPointF velocidad,
                                           QObject* padre)
    : AnimacionPropiedad(objetivo, std::move(propiedad), padre), velocidad_(velocidad) {}

QPointF AnimacionDecaimiento::valorEn(double ms) const {
    // Integral of v0 * k^t over t milliseconds, velocity in units per second.
    const double lnK = std::log(kDeceleracionPorMs);
    const double factor = (std::pow(kDeceleracionPorMs, ms) - 1.0) / lnK / 1000.0;
    return valorInicial() + velocidad_ * factor;
}

QPointF AnimacionDecaimiento::velocidadEn(double ms) const {
    return velocidad_ * std::pow(kDeceleracionPorMs, ms);
}

int AnimacionDecaimiento::calcularDuracion() const {
    // Ends when one millisecond moves the value less than the property's threshold.
    const double v = std::max(std::abs(velocidad_.x()), std::abs(velocidad_.y())) / 1000.0;
    const double umbral = propiedad().umbral > 0 ? propiedad().umbral : 0.01;
    if (v <= umbral)
        return 0;
    return static_cast<int>(std::ceil(std::log(umbral / v) / std::log(kDeceleracionPorMs)));
}

}  // namespace animacion
