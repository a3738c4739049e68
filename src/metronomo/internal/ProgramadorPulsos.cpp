#include "metronomo/internal/ProgramadorPulsos.h"

#include "metronomo/AritmeticaPulso.h"
#include "metronomo/EstadoTick.h"
#include "plataforma/audio/ControlRender.h"

namespace metronomo::internal {

void ProgramadorPulsos::alComenzarBloque(audio::ControlRender& control) noexcept {
    const ConfiguracionPulsos c = configuracion_.leer();
    if (c.ejecucion != actual_.ejecucion || c.enMarcha != enMarcha_) {
        // A stop, or a new run: whatever is queued belongs to a timeline that no longer exists.
        // Clear the flag first so the completions that detener() reports queue nothing.
        enMarcha_ = false;
        if (control.reproduciendo())
            control.detener();
        programados_ = 0;
        actual_ = c;
        if (c.enMarcha) {
            enMarcha_ = true;
            tick_ = 0;
            siguiente_ = 0.0;
            control.reproducir();
            programar(control);
        }
        return;
    }
    if (c.reinicioTick != actual_.reinicioTick)
        tick_ = 0;
    // Tempo, meter, accents and sounds apply to the beats queued from now on.
    actual_ = c;
}

void ProgramadorPulsos::alCompletar(std::uint32_t cookie, bool porDetencion,
                                    audio::ControlRender& control) noexcept {
    if (!enMarcha_ || cookie != actual_.ejecucion)
        return;
    if (programados_ > 0)
        --programados_;
    if (!porDetencion)
        programar(control);
}

void ProgramadorPulsos::programar(audio::ControlRender& control) noexcept {
    while (programados_ < actual_.adelanto) {
        const std::int64_t frame = frameDePosicion(siguiente_);
        const int estado = tick_ >= 0 && tick_ < actual_.numAcentos ? actual_.acentos[tick_] : 0;
        const audio::BufferPcm* buffer = estado == EstadoTickDownbeat ? actual_.acentuado
                                         : estado == EstadoTickUpbeat ? actual_.normal
                                                                      : actual_.silencio;
        // Refused only for a missing buffer or a full voice pool: the engine always hands over
        // buffers, and the beats it keeps queued (at most 5) are the only voices of its player.
        if (!control.programar(buffer, frame, actual_.ejecucion))
            return;
        ++programados_;
        const std::int64_t meter = actual_.meter >= 1 ? actual_.meter : 1;
        const std::int64_t siguiente = (tick_ + 1) % meter;
        const RegistroTick registro{tick_,
                                    siguiente,
                                    meter,
                                    actual_.ejecucion,
                                    actual_.reinicioTick,
                                    frame,
                                    control.tiempoHostDeFrame(frame)};
        if (!ticks_.empujar(registro))
            ticksPerdidos_.fetch_add(1, std::memory_order_relaxed);
        tick_ = siguiente;
        siguiente_ += static_cast<double>(actual_.paso);
    }
}

}  // namespace metronomo::internal
