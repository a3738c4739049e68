/*
 * Moves a property from its starting value to a target along two joined parabolas, one speeding up
 * and one slowing down.
 */
#include "plataforma/animacion/AnimacionCurva.h"

#include <algorithm>

namespace animacion {

AnimacionCurva::AnimacionCurva(QObject* objetivo, PropiedadAnimable propiedad, QPointF destino,
                               int duracionMs, QObject* padre)
    : AnimacionPropiedad(objetivo, std::move(propiedad), padre),
      destino_(destino),
      duracion_(std::max(0, duracionMs)) {}

QPointF AnimacionCurva::valorEn(double ms) const {
    if (duracion_ <= 0 || ms >= duracion_)
        return destino_;
    const double t = std::clamp(ms / duracion_, 0.0, 1.0);
    const double e = t < 0.5 ? 2 * t * t : 1 - 2 * (1 - t) * (1 - t);
    return valorInicial() + (destino_ - valorInicial()) * e;
}

QPointF AnimacionCurva::velocidadEn(double ms) const {
    if (duracion_ <= 0 || ms >= duracion_)
        return {};
    const double t = std::clamp(ms / duracion_, 0.0, 1.0);
    // Slope of the easing in valorEn, so the two must change together. For 100 units in 500 ms the
    // peak, at 250 ms, is 100 * 2 * 1000 / 500 = 400 units per second.
    const double de = t < 0.5 ? 4 * t : 4 * (1 - t);
    return (destino_ - valorInicial()) * (de * 1000.0 / duracion_);
}

}  // namespace animacion
