/*
 * Turns each call on a player into a command carrying its index and hands it to the engine, whose
 * answer is returned. Volume and playing state are also stored here first, so their getters show
 * what was last asked, even if the command is refused. Timeline queries go the other way, reading
 * the snapshot the renderer publishes.
 */
#include "plataforma/audio/NodoReproductor.h"

#include <cmath>

#include "plataforma/audio/MotorAudio.h"
#include "plataforma/audio/internal/EstadoMotor.h"

namespace audio {

namespace {
// NaN, infinities and negatives become 0; gains above 1 pass unchanged.
float volumenValido(float v) {
    return std::isfinite(v) && v > 0.0f ? v : 0.0f;
}
}  // namespace

bool NodoReproductor::programar(BufferPcmPtr buffer, std::int64_t framePlayer, std::uint32_t cookie) {
    if (!buffer || buffer->frames() <= 0 || std::abs(buffer->tasa() - motor_.tasa()) > 0.5)
        return false;
    detalle::Comando c;
    c.tipo = detalle::Comando::Tipo::Programar;
    c.reproductor = static_cast<std::int16_t>(indice_);
    // The command carries a bare pointer, so it is taken before the move below hands ownership to
    // the engine.
    c.buffer = buffer.get();
    c.frame = framePlayer;
    c.cookie = cookie;
    return motor_.enviar(c, std::move(buffer));
}

bool NodoReproductor::programarEnSegundos(BufferPcmPtr buffer, double segundos, std::uint32_t cookie) {
    // Checked first because llround has no defined result for NaN or infinity.
    if (!std::isfinite(segundos))
        return false;
    return programar(std::move(buffer), std::llround(segundos * motor_.tasa()), cookie);
}

bool NodoReproductor::reproducir() {
    reproduciendo_ = true;
    detalle::Comando c;
    c.tipo = detalle::Comando::Tipo::Reproducir;
    c.reproductor = static_cast<std::int16_t>(indice_);
    return motor_.enviar(c);
}

bool NodoReproductor::detener() {
    reproduciendo_ = false;
    detalle::Comando c;
    c.tipo = detalle::Comando::Tipo::Detener;
    c.reproductor = static_cast<std::int16_t>(indice_);
    return motor_.enviar(c);
}

bool NodoReproductor::fijarVolumen(float volumen) {
    volumen_ = volumenValido(volumen);
    detalle::Comando c;
    c.tipo = detalle::Comando::Tipo::Volumen;
    c.reproductor = static_cast<std::int16_t>(indice_);
    c.valor = volumen_;
    return motor_.enviar(c);
}

bool NodoReproductor::fijarOyenteRender(OyenteRender* oyente) {
    detalle::Comando c;
    c.tipo = detalle::Comando::Tipo::Oyente;
    c.reproductor = static_cast<std::int16_t>(indice_);
    c.oyente = oyente;
    return motor_.enviar(c);
}

AnclaReproductor NodoReproductor::ancla() const {
    return motor_.estado_->reproductores[indice_].ancla.leer();
}

bool NodoReproductor::tiempoHostDeFrame(std::int64_t framePlayer, std::int64_t& tiempoHostNs) const {
    const AnclaReproductor a = ancla();
    if (a.frameMotor < 0 || a.framePlayer < 0)
        return false;
    // Extrapolates from the anchor: at 48000 Hz, anchor frame 1000, latency 480 and frame 1960
    // give 1440 frames, 30 ms after the anchor's stamp. Earlier frames can give a past time.
    const double frames = static_cast<double>(framePlayer - a.framePlayer + a.latenciaFrames);
    tiempoHostNs = a.tiempoHostNs + std::llround(frames * 1e9 / motor_.tasa());
    return true;
}

}  // namespace audio
