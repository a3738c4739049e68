#pragma once

#include <array>
#include <atomic>
#include <cstdint>
#include <functional>
#include <memory>
#include <utility>
#include <vector>

#include "plataforma/audio/AnclaTiempo.h"
#include "plataforma/audio/BufferPcm.h"
#include "plataforma/audio/DispositivoAudio.h"
#include "plataforma/audio/EntradaAudio.h"
#include "plataforma/audio/NodoReproductor.h"

namespace audio {

namespace detalle {
struct EstadoMotor;
struct Comando;
}  // namespace detalle

// Something that happened on the audio thread, delivered on the main thread by procesarEventos.
struct EventoAudio {
    int reproductor = -1;
    std::uint32_t cookie = 0;   // the cookie given to NodoReproductor::programar (never 0 here)
    bool porDetencion = false;  // dropped by a stop rather than played to its end
};

// An audio engine: player nodes summed into a main mixer and rendered on a device's audio thread,
// plus a microphone input side. The render callback takes no lock and allocates nothing: commands
// travel main → audio and events audio → main through fixed-size rings. While the engine is not
// running (not started, or the device refused), commands apply at once on the calling thread, so
// buffers scheduled before iniciar() sound once it starts, and with no device they are never heard.
// All calls on the main thread.
class MotorAudio {
  public:
    static constexpr int kMaxReproductores = 16;
    // Blocks longer than this are rendered in chunks (scratch is allocated once).
    static constexpr int kMaxFramesBloque = 4096;
    static constexpr std::size_t kCapacidadComandos = 1024;
    static constexpr std::size_t kCapacidadEventos = 1024;

    // tasa: the engine's sample rate (every buffer must be at it). 0 takes the audio session's
    // preferred rate (48000 Hz).
    explicit MotorAudio(std::shared_ptr<DispositivoAudio> dispositivo = nullptr, double tasa = 0);
    ~MotorAudio();
    MotorAudio(const MotorAudio&) = delete;
    MotorAudio& operator=(const MotorAudio&) = delete;

    double tasa() const { return tasa_; }
    DispositivoAudio& dispositivo() { return *dispositivo_; }

    // A new player connected to the main mixer at volume 1; nullptr after kMaxReproductores.
    NodoReproductor* crearReproductor();
    NodoReproductor* reproductor(int indice) const;
    int numReproductores() const { return numReproductores_; }

    // Opens the device's output; true when running (already running included). false: the device
    // has no output; the engine stays stopped and nothing is heard.
    bool iniciar();
    // Closes the output; players keep their scheduled buffers for a later start.
    void detener();
    bool estaEnMarcha() const { return enMarcha_; }

    void fijarVolumenPrincipal(float volumen);
    float volumenPrincipal() const { return volumenPrincipal_; }

    EntradaAudio& entrada() { return *entrada_; }

    // Groups commands so they reach the audio thread together and take effect on the same frame
    // (a strum's players start together). Nestable; the outermost one sends.
    class Lote {
      public:
        explicit Lote(MotorAudio& motor) : motor_(&motor) { ++motor_->profundidadLote_; }
        ~Lote() {
            if (motor_ && --motor_->profundidadLote_ == 0)
                motor_->enviarLote();
        }
        Lote(const Lote&) = delete;
        Lote& operator=(const Lote&) = delete;

      private:
        MotorAudio* motor_;
    };

    // Delivers the completions of buffers scheduled with a non-zero cookie and releases buffers
    // the audio thread has finished with. Returns the number of events delivered.
    int procesarEventos(const std::function<void(const EventoAudio&)>& alEvento = {});

    // Frames rendered so far and the stamp of the last block.
    AnclaReproductor ancla() const;
    // Commands refused because the ring was full, and events lost because theirs was.
    std::uint64_t comandosRechazados() const { return comandosRechazados_; }
    std::uint64_t eventosPerdidos() const;

  private:
    friend class NodoReproductor;
    class Render;
    bool enviar(const detalle::Comando& comando, BufferPcmPtr retener = nullptr);
    void enviarLote();
    void liberarTerminados();

    std::shared_ptr<DispositivoAudio> dispositivo_;
    double tasa_;
    std::unique_ptr<detalle::EstadoMotor> estado_;
    std::unique_ptr<Render> render_;
    std::array<std::unique_ptr<NodoReproductor>, kMaxReproductores> reproductores_;
    int numReproductores_ = 0;
    bool enMarcha_ = false;
    float volumenPrincipal_ = 1.0f;
    std::uint64_t siguienteSecuencia_ = 1;
    std::uint64_t comandosRechazados_ = 0;
    int profundidadLote_ = 0;
    std::vector<detalle::Comando> lote_;
    std::vector<std::pair<std::uint64_t, BufferPcmPtr>> loteRetenidos_;
    // Buffers scheduled from the main thread, kept alive until the audio thread is done with them.
    struct Retenido {
        std::uint64_t secuencia;
        int reproductor;
        BufferPcmPtr buffer;
    };
    std::vector<Retenido> retenidos_;
    std::unique_ptr<EntradaAudio> entrada_;
};

}  // namespace audio
