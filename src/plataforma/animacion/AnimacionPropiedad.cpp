#include "AnimacionPropiedad.h"

namespace animacion {

AnimacionPropiedad::AnimacionPropiedad(QObject* objetivo, PropiedadAnimable propiedad, QObject* padre)
    : QAbstractAnimation(padre), objetivo_(objetivo), propiedad_(std::move(propiedad)) {}

void AnimacionPropiedad::updateState(State nuevo, State anterior) {
    if (nuevo == Running && anterior == Stopped) {
        if (objetivo_ && propiedad_.leer)
            inicio_ = propiedad_.leer(objetivo_);
        duracion_ = std::max(0, calcularDuracion());
    }
}

void AnimacionPropiedad::updateCurrentTime(int ms) {
    if (!objetivo_ || !propiedad_.escribir)
        return;
    propiedad_.escribir(objetivo_, valorEn(ms));
}

}  // namespace animacion
