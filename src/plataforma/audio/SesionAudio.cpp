/*
 * Keeps the process-wide audio settings in one shared object. Setters and getters take the same
 * mutex, so they may be called from different threads. Setters store the request and return true
 * without touching a device.
 */
#include "plataforma/audio/SesionAudio.h"

namespace audio {

SesionAudio& SesionAudio::compartida() {
    // Built on the first call; C++ makes that initialisation thread-safe.
    static SesionAudio sesion;
    return sesion;
}

bool SesionAudio::fijarCategoria(CategoriaSesion categoria, unsigned opciones) {
    std::lock_guard b(mutex_);
    categoria_ = categoria;
    opciones_ = opciones;
    return true;
}

CategoriaSesion SesionAudio::categoria() const {
    std::lock_guard b(mutex_);
    return categoria_;
}

unsigned SesionAudio::opciones() const {
    std::lock_guard b(mutex_);
    return opciones_;
}

bool SesionAudio::fijarTasaPreferida(double tasa) {
    std::lock_guard b(mutex_);
    // Both bounds are accepted and NaN fails the comparison. A rejected rate leaves the previous
    // one in place, yet the call still returns true.
    if (tasa >= 8000.0 && tasa <= 192000.0)
        tasaPreferida_ = tasa;
    return true;
}

double SesionAudio::tasaPreferida() const {
    std::lock_guard b(mutex_);
    return tasaPreferida_;
}

bool SesionAudio::activar(bool activa) {
    std::lock_guard b(mutex_);
    activa_ = activa;
    return true;
}

bool SesionAudio::activa() const {
    std::lock_guard b(mutex_);
    return activa_;
}

bool SesionAudio::forzarAltavoz(bool forzar) {
    std::lock_guard b(mutex_);
    altavoz_ = forzar;
    return true;
}

bool SesionAudio::altavozForzado() const {
    std::lock_guard b(mutex_);
    return altavoz_;
}

void SesionAudio::reiniciar() {
    std::lock_guard b(mutex_);
    // These values repeat the member initialisers in the class; change both together.
    categoria_ = CategoriaSesion::Reproduccion;
    opciones_ = 0;
    tasaPreferida_ = 48000.0;
    activa_ = false;
    altavoz_ = false;
}

}  // namespace audio
