#pragma once

#include <array>
#include <atomic>
#include <cstdint>

#include "plataforma/audio/AnilloSpsc.h"
#include "plataforma/audio/BufferPcm.h"
#include "plataforma/audio/Instantanea.h"
#include "plataforma/audio/OyenteRender.h"

namespace metronomo::internal {

inline constexpr int kMaxAcentos = 64;  // accents read beyond this index play as silence

// Everything the audio thread needs to schedule beats, handed over whole by the main thread.
// Buffers are raw pointers to sounds the engine keeps alive for its whole life.
struct ConfiguracionPulsos {
    std::uint32_t ejecucion = 0;  // run number; a new one restarts at beat 0, frame 0
    bool enMarcha = false;
    float paso = 0.0f;  // frames from one beat to the next
    std::int32_t adelanto = 1;
    std::int64_t meter = 4;          // >= 1
    std::uint32_t reinicioTick = 0;  // each increment sends the beat counter back to 0
    const audio::BufferPcm* acentuado = nullptr;
    const audio::BufferPcm* normal = nullptr;
    const audio::BufferPcm* silencio = nullptr;
    std::int32_t numAcentos = 0;
    std::array<std::uint8_t, kMaxAcentos> acentos{};  // EstadoTick of each beat, 0 for any other value
};

// One beat as it was queued, for the main thread to announce when it sounds.
struct RegistroTick {
    std::int64_t tick = 0;       // index in the bar of the beat
    std::int64_t siguiente = 0;  // the counter after it
    std::int64_t meter = 0;      // the meter it was counted under
    std::uint32_t ejecucion = 0;
    std::uint32_t reinicioTick = 0;
    std::int64_t frame = 0;         // player frame of the beat
    std::int64_t tiempoHostNs = 0;  // when it is heard
};

// The beat scheduler. It runs inside the render callback of the metronome's player, so every
// beat is queued at the exact frame its predecessor's buffer completes, whatever the block sizes.
// Main thread: publicar, sacarTick. Audio thread: the listener hooks. No locks, no allocation.
class ProgramadorPulsos final : public audio::OyenteRender {
  public:
    static constexpr std::size_t kCapacidadTicks = 256;

    void publicar(const ConfiguracionPulsos& configuracion) { configuracion_.escribir(configuracion); }
    bool sacarTick(RegistroTick& tick) { return ticks_.sacar(tick); }
    std::uint64_t ticksPerdidos() const { return ticksPerdidos_.load(std::memory_order_relaxed); }

    void alComenzarBloque(audio::ControlRender& control) noexcept override;
    void alCompletar(std::uint32_t cookie, bool porDetencion,
                     audio::ControlRender& control) noexcept override;

  private:
    void programar(audio::ControlRender& control) noexcept;

    audio::Instantanea<ConfiguracionPulsos> configuracion_;
    audio::AnilloSpsc<RegistroTick, kCapacidadTicks> ticks_;
    std::atomic<std::uint64_t> ticksPerdidos_{0};

    // Audio thread only.
    ConfiguracionPulsos actual_{};
    bool enMarcha_ = false;
    std::int32_t programados_ = 0;  // queued beats whose buffer has not completed
    std::int64_t tick_ = 0;
    double siguiente_ = 0.0;  // position of the next beat to queue, in frames
};

}  // namespace metronomo::internal
