#pragma once

#include <array>
#include <atomic>
#include <cstdint>

#include "plataforma/audio/AnclaTiempo.h"
#include "plataforma/audio/AnilloSpsc.h"
#include "plataforma/audio/BufferPcm.h"
#include "plataforma/audio/ControlRender.h"
#include "plataforma/audio/DispositivoAudio.h"
#include "plataforma/audio/Instantanea.h"
#include "plataforma/audio/NodoReproductor.h"

namespace audio {

class OyenteRender;

namespace detalle {

constexpr int kMaxReproductores = 16;
constexpr std::size_t kCapacidadComandos = 1024;
constexpr std::size_t kCapacidadEventos = 1024;

struct Comando {
    enum class Tipo : std::uint8_t { Programar, Reproducir, Detener, Volumen, VolumenPrincipal, Oyente };
    Tipo tipo = Tipo::Reproducir;
    std::int16_t reproductor = 0;
    std::uint32_t cookie = 0;
    const BufferPcm* buffer = nullptr;
    std::int64_t frame = 0;
    std::uint64_t secuencia = 0;
    float valor = 0;
    OyenteRender* oyente = nullptr;
};

struct EventoInterno {
    std::int16_t reproductor;
    bool porDetencion;
    std::uint32_t cookie;
};

struct Voz {
    const BufferPcm* buffer = nullptr;  // null: the voice is free
    std::int64_t inicio = 0;            // player frame of its first sample
    std::int64_t fin = 0;               // player frame after its last sample
    std::uint32_t cookie = 0;
    bool avisarPrincipal = false;  // scheduled from the main thread with a cookie
};

// Render-side state of one player. Touched only by the thread that renders (or by the main thread
// while the engine is not running); the atomics and the snapshot are what the main thread reads.
struct EstadoReproductor {
    int indice = 0;
    bool reproduciendo = false;
    std::int64_t frame = 0;  // player frame of the next frame to render
    float volumen = 1.0f;
    OyenteRender* oyente = nullptr;
    int posEnTramo = 0;  // offset of `frame` inside the chunk being rendered
    std::array<Voz, NodoReproductor::kVoces> voces{};
    // Sequence number of the main-thread command whose buffer each voice plays (0: none), so the
    // main thread knows when it may release that buffer.
    std::array<std::atomic<std::uint64_t>, NodoReproductor::kVoces> secuenciaVoz{};
    Instantanea<AnclaReproductor> ancla;
};

struct EstadoMotor {
    explicit EstadoMotor(double tasa);

    // Applies one command; false when it could not take effect (voices busy).
    bool aplicar(const Comando& comando);
    void renderizar(float* salida, int frames, const InfoBloque& info) noexcept;
    // Nothing would sound until a new command: no command waits, no player has a listener (it
    // may schedule or start its player from any block), and no playing player has a buffer
    // scheduled. Audio thread.
    bool enReposo() const noexcept;

    bool programar(EstadoReproductor& r, const BufferPcm* buffer, std::int64_t frame, std::uint32_t cookie,
                   std::uint64_t secuencia, bool avisarPrincipal) noexcept;
    void detener(EstadoReproductor& r) noexcept;
    void completar(EstadoReproductor& r, const Voz& voz, bool porDetencion) noexcept;
    void renderizarReproductor(EstadoReproductor& r, float* salida, int frames) noexcept;
    std::int64_t tiempoHostDeFrame(const EstadoReproductor& r, std::int64_t framePlayer) const noexcept;
    ControlRender control(EstadoReproductor& r) { return ControlRender(*this, r); }

    const double tasa;
    std::array<EstadoReproductor, kMaxReproductores> reproductores;
    std::atomic<int> conectados{0};
    float volumenPrincipal = 1.0f;
    std::int64_t frameMotor = 0;
    InfoBloque info{};
    int inicioTramo = 0;  // offset of the current chunk inside the device's block

    AnilloSpsc<Comando, kCapacidadComandos> comandos;
    AnilloSpsc<EventoInterno, kCapacidadEventos> eventos;
    std::atomic<std::uint64_t> ultimaSecuenciaAplicada{0};
    std::atomic<std::uint64_t> eventosPerdidos{0};
    Instantanea<AnclaReproductor> ancla;
};

}  // namespace detalle
}  // namespace audio
