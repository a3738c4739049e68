#pragma once

#include <cstdint>

#include "plataforma/audio/AnclaTiempo.h"
#include "plataforma/audio/BufferPcm.h"

namespace audio {

class MotorAudio;
class OyenteRender;

// A player node of an engine: whole buffers scheduled at frames of its own timeline (frame 0 is
// the first frame after reproducir()), overlapping buffers summed, a volume, and stop that drops
// everything scheduled. Created by MotorAudio::crearReproductor and owned by the engine.
// Main thread. Commands reach the audio thread through the engine's ring, in order; calls made
// inside one MotorAudio::Lote take effect on the same frame.
class NodoReproductor {
  public:
    static constexpr int kVoces = 16;  // buffers scheduled or sounding at once

    int indice() const { return indice_; }
    MotorAudio& motor() const { return motor_; }

    // Schedules the whole buffer at a player frame; a frame already past (or any frame while the
    // player has been playing for longer) starts at once. The engine keeps the buffer alive until
    // it has played or been dropped. false: null buffer, a rate other than the engine's, all
    // voices busy, or the command ring full; the buffer is then not played.
    bool programar(BufferPcmPtr buffer, std::int64_t framePlayer, std::uint32_t cookie = 0);
    // The same with the start in seconds of the player's timeline (rounded to the nearest frame).
    bool programarEnSegundos(BufferPcmPtr buffer, double segundos, std::uint32_t cookie = 0);
    // Starts the timeline (no-op while playing). Buffers already scheduled keep their frames.
    bool reproducir();
    // Drops every scheduled or sounding buffer and stops the timeline.
    bool detener();
    // True from reproducir() until detener() on the main thread.
    bool estaReproduciendo() const { return reproduciendo_; }

    // Linear gain applied to this player (0.5 is -6 dB); negative and non-finite read as 0.
    bool fijarVolumen(float volumen);
    float volumen() const { return volumen_; }

    // Audio-thread logic for this player (see OyenteRender); nullptr removes it. While the engine
    // runs the audio thread may still be inside the old listener until its next block, so destroy a
    // listener only once the engine has stopped or been destroyed (declare the engine after it).
    bool fijarOyenteRender(OyenteRender* oyente);

    // The timeline as last published by the audio thread.
    AnclaReproductor ancla() const;
    // Host time at which a player frame is heard; false while the timeline has not been rendered.
    bool tiempoHostDeFrame(std::int64_t framePlayer, std::int64_t& tiempoHostNs) const;

  private:
    friend class MotorAudio;
    NodoReproductor(MotorAudio& motor, int indice) : motor_(motor), indice_(indice) {}
    MotorAudio& motor_;
    int indice_;
    bool reproduciendo_ = false;
    float volumen_ = 1.0f;
};

}  // namespace audio
