#pragma once

#include <cstdint>

#include "plataforma/audio/BufferPcm.h"

namespace audio {

namespace detalle {
struct EstadoReproductor;
struct EstadoMotor;
}  // namespace detalle

// What a render listener may do to its own player, on the audio thread, inside a callback of
// OyenteRender. Everything here is lock- and allocation-free and takes effect at the frame the
// player has reached (frame()), so scheduling from a completion is exact to the frame whatever
// the block sizes.
class ControlRender {
  public:
    // Player frame of the next frame to render: frame 0 is the first frame after reproducir().
    std::int64_t frame() const;
    bool reproduciendo() const;
    double tasa() const;

    // Schedules the whole buffer at a frame of the player's timeline (a past frame starts at once,
    // from the buffer's first sample). The buffer is not retained: it must outlive the engine's
    // use of it (keep it for the engine's life). false when all voices are busy or buffer is null.
    bool programar(const BufferPcm* buffer, std::int64_t framePlayer, std::uint32_t cookie = 0);
    // Starts the timeline at frame(); no-op while playing.
    void reproducir();
    // Drops every scheduled or sounding buffer (each completes with porDetencion) and stops the
    // timeline; the player's next reproducir() starts again at frame 0.
    void detener();
    void fijarVolumen(float volumen);
    int vocesLibres() const;

    // Host time (ns) at which the given player frame will be heard, from this block's stamp and
    // latency; valid while playing.
    std::int64_t tiempoHostDeFrame(std::int64_t framePlayer) const;

  private:
    friend struct detalle::EstadoMotor;
    ControlRender(detalle::EstadoMotor& motor, detalle::EstadoReproductor& reproductor)
        : motor_(motor), reproductor_(reproductor) {}
    detalle::EstadoMotor& motor_;
    detalle::EstadoReproductor& reproductor_;
};

}  // namespace audio
