#include "plataforma/animacion/AnimacionPropiedad.h"

#include <QPauseAnimation>

#include <algorithm>

namespace animacion {

namespace {

std::vector<AnimacionPropiedad*>& vivas() {
    static std::vector<AnimacionPropiedad*> v;
    return v;
}

// Keeps Qt's timer at the display's rate while it runs; its own time means nothing (its group is
// the one Qt moves).
class Fotogramas final : public QAbstractAnimation {
  public:
    int duration() const override { return -1; }

  protected:
    void updateCurrentTime(int) override {}
};

}  // namespace

AnimacionPropiedad::AnimacionPropiedad(QObject* objetivo, PropiedadAnimable propiedad, QObject* padre)
    : QAnimationGroup(padre), objetivo_(objetivo), propiedad_(std::move(propiedad)) {
    vivas().push_back(this);
}

AnimacionPropiedad::~AnimacionPropiedad() {
    auto& v = vivas();
    v.erase(std::remove(v.begin(), v.end(), this), v.end());
}

int& AnimacionPropiedad::relojesVirtuales() {
    static int n = 0;
    return n;
}

std::vector<QPointer<AnimacionPropiedad>> AnimacionPropiedad::enMarcha() {
    std::vector<QPointer<AnimacionPropiedad>> r;
    for (AnimacionPropiedad* a : vivas())
        if (a->state() == Running)
            r.emplace_back(a);
    return r;
}

bool AnimacionPropiedad::esperaSuEscritura() const {
    return espera_ && espera_->state() == Running;
}

int AnimacionPropiedad::esperaHastaEscritura() const {
    return esperaSuEscritura() ? espera_->duration() - espera_->currentLoopTime() : -1;
}

void AnimacionPropiedad::updateState(State nuevo, State anterior) {
    if (nuevo == Running && anterior == Stopped) {
        if (objetivo_ && propiedad_.leer)
            inicio_ = propiedad_.leer(objetivo_);
        duracion_ = std::max(0, calcularDuracion());
        ultimaEscritura_ = -1;
    }
    if (nuevo == Running)
        elegirReloj();
    else
        pararReloj();
}

void AnimacionPropiedad::elegirReloj() {
    // The inner animations are members of this group, so Qt counts them as running without
    // moving their time: a pause stays at its start, and ends when its duration says.
    const bool lenta = escribeAPasos() && relojesVirtuales() == 0;
    if (lenta && !espera_)
        addAnimation(espera_ = new QPauseAnimation);
    if (!lenta && !fotogramas_)
        addAnimation(fotogramas_ = new Fotogramas);
    QAbstractAnimation* reloj = lenta ? static_cast<QAbstractAnimation*>(espera_) : fotogramas_;
    pararReloj(reloj);
    reloj->start();
    programarEspera(currentLoopTime());
}

void AnimacionPropiedad::pararReloj(const QAbstractAnimation* salvo) {
    for (QAbstractAnimation* a : {static_cast<QAbstractAnimation*>(espera_), fotogramas_})
        if (a && a != salvo)
            a->stop();
}

int AnimacionPropiedad::siguienteEscritura(int ms) const {
    const int i = std::max(1, intervaloEscritura_);
    return (ms / i + 1) * i;
}

void AnimacionPropiedad::programarEspera(int ms) {
    if (!esperaSuEscritura())
        return;
    int siguiente = ultimaEscritura_ >= 0 ? proximaEscritura_ : ms;
    if (duration() >= 0)
        siguiente = std::min(siguiente, duration());
    // Never 0: Qt's timer would spin.
    espera_->setDuration(std::max(1, siguiente - ms));
}

void AnimacionPropiedad::updateCurrentTime(int ms) {
    // Writes fall on times of the animation's own (a grid, or where the value has moved by a
    // step), so the values shown are the same whatever the clock's steps; a time before the last
    // write is a new loop.
    const bool espera = escribeAPasos() && ultimaEscritura_ >= 0 && ms >= ultimaEscritura_ &&
                        ms < proximaEscritura_ && ms != duration();
    if (!espera) {
        ultimaEscritura_ = ms;
        proximaEscritura_ = std::max(ms + 1, siguienteEscritura(ms));
        if (objetivo_ && propiedad_.escribir)
            propiedad_.escribir(objetivo_, valorEn(ms));
    }
    programarEspera(ms);
}

}  // namespace animacion
