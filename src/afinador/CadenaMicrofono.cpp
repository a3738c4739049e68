#include "afinador/CadenaMicrofono.h"

#include <cstdio>

#include "plataforma/audio/EntradaAudio.h"
#include "plataforma/audio/SesionAudio.h"

namespace afinador {

namespace {

// The tuner asks the session for 48 kHz and opens its engine at whatever the session settles on.
double tasaDeSesion() {
    audio::SesionAudio& sesion = audio::SesionAudio::compartida();
    sesion.fijarTasaPreferida(CadenaMicrofono::kTasaPreferida);
    return sesion.tasaPreferida();
}

}  // namespace

CadenaMicrofono::CadenaMicrofono(std::shared_ptr<audio::DispositivoAudio> dispositivo)
    : motor_(std::move(dispositivo), tasaDeSesion()) {
    audio::EntradaAudio& entrada = motor_.entrada();
    entrada.fijarGanancia(kGanancia);
    entrada.conectarNodo(&tracker_);
}

CadenaMicrofono::~CadenaMicrofono() {
    motor_.entrada().detener();
    motor_.entrada().desconectarNodo(&tracker_);
}

EstadoCaptura CadenaMicrofono::captura() const {
    const FrequencyTrackerKernel::Avance a = tracker_.avance();
    return {a.analisis, static_cast<std::int64_t>(a.muestras),
            static_cast<std::int64_t>(a.muestrasEnAnalisis), kHop};
}

bool CadenaMicrofono::start() {
    tracker_.start();
    if (motor_.entrada().iniciar()) {
        error_.clear();
        return true;
    }
    // The screen says so; the log says why.
    error_ = motor_.dispositivo().ultimoError();
    std::fprintf(stderr, "afinador: no microphone input (%s)\n", error_.c_str());
    return false;
}

void CadenaMicrofono::stop() {
    tracker_.stop();
    motor_.entrada().detener();
}

}  // namespace afinador
