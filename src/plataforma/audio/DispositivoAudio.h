#pragma once

#include <cstdint>
#include <functional>
#include <string>
#include <vector>

namespace audio {

// Timing of one block handed to or taken from a device.
struct InfoBloque {
    // Host time (despacho::RelojHost clock, ns) of the block's first frame at the device's end of
    // the stream: when it is handed over (output) or was captured (input).
    std::int64_t tiempoHostNs = 0;
    // Output: frames between handing a frame over and hearing it (the device's queue).
    std::int64_t latenciaFrames = 0;
};

// Renders output blocks. Called on the device's audio thread: must not lock, allocate or block.
class ClienteSalida {
  public:
    virtual ~ClienteSalida() = default;
    // Fills salida[0..frames) with mono samples at the rate the output was opened with.
    virtual void renderizar(float* salida, int frames, const InfoBloque& info) noexcept = 0;
    // Asked after a block: true when everything from here on would be silence until the client is
    // given more (DispositivoAudio::reanudarSalida says when). A device may then stop calling it,
    // and let its hardware run dry, instead of waking up every few milliseconds for nothing.
    virtual bool enReposo() const noexcept { return false; }
};

// Receives captured blocks. Called on the device's capture thread: must not lock, allocate or block.
class ClienteEntrada {
  public:
    virtual ~ClienteEntrada() = default;
    virtual void capturar(const float* entrada, int frames, const InfoBloque& info) noexcept = 0;
};

// One audio device: a mono float output and a mono float input at a rate the caller chooses
// (the device converts whatever the hardware does). Open and close from one thread (the main
// thread); once cerrar… returns, the client is never called again.
class DispositivoAudio {
  public:
    virtual ~DispositivoAudio() = default;

    // Starts calling cliente->renderizar. false when there is no usable output; ultimoError() says why.
    virtual bool abrirSalida(ClienteSalida* cliente, double tasa) = 0;
    virtual void cerrarSalida() = 0;
    virtual bool salidaAbierta() const = 0;
    // The output's client has something to render again after reporting enReposo(): a device that
    // stopped calling it starts again. Main thread; cheap when the device never stopped.
    virtual void reanudarSalida() {}

    // Starts calling cliente->capturar with microphone blocks.
    virtual bool abrirEntrada(ClienteEntrada* cliente, double tasa) = 0;
    virtual void cerrarEntrada() = 0;
    virtual bool entradaAbierta() const = 0;

    // Names of the available devices (empty without a sound server or card).
    virtual std::vector<std::string> dispositivosSalida() const = 0;
    virtual std::vector<std::string> dispositivosEntrada() const = 0;
    // Called on the main thread when the device lists change.
    virtual void fijarAlCambiarDispositivos(std::function<void()> avisar) { (void)avisar; }

    virtual std::string ultimoError() const = 0;
};

}  // namespace audio
