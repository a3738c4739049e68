#include "plataforma/animacion/AnimacionPropiedad.h"

#include <algorithm>

namespace animacion {

namespace {

std::vector<AnimacionPropiedad*>& vivas() {
    static std::vector<AnimacionPropiedad*> v;
    return v;
}

}  // namespace

AnimacionPropiedad::AnimacionPropiedad(QObject* objetivo, PropiedadAnimable propiedad, QObject* padre)
    : QAbstractAnimation(padre), objetivo_(objetivo), propiedad_(std::move(propiedad)) {
    vivas().push_back(this);
}

AnimacionPropiedad::~AnimacionPropiedad() {
    auto& v = vivas();
    v.erase(std::remove(v.begin(), v.end(), this), v.end());
}

std::vector<QPointer<AnimacionPropiedad>> AnimacionPropiedad::enMarcha() {
    std::vector<QPointer<AnimacionPropiedad>> r;
    for (AnimacionPropiedad* a : vivas())
        if (a->state() == Running)
            r.emplace_back(a);
    return r;
}

void AnimacionPropiedad::updateState(State nuevo, State anterior) {
    if (nuevo == Running && anterior == Stopped) {
        if (objetivo_ && propiedad_.leer)
            inicio_ = propiedad_.leer(objetivo_);
        duracion_ = std::max(0, calcularDuracion());
        ultimaEscritura_ = -1;
    }
}

void AnimacionPropiedad::updateCurrentTime(int ms) {
    if (!objetivo_ || !propiedad_.escribir)
        return;
    // Writes fall on a fixed grid of the animation's own time, so the values shown are the same
    // whatever the clock's steps; a time before the last write is a new loop.
    if (intervaloEscritura_ > 0 && ultimaEscritura_ >= 0 && ms >= ultimaEscritura_ &&
        ms / intervaloEscritura_ == ultimaEscritura_ / intervaloEscritura_ && ms != duration())
        return;
    ultimaEscritura_ = ms;
    propiedad_.escribir(objetivo_, valorEn(ms));
}

}  // namespace animacion
