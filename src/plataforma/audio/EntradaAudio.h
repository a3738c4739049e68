#pragma once

#include <array>
#include <atomic>
#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "plataforma/audio/DispositivoAudio.h"
#include "plataforma/audio/IntercambioUltimoBloque.h"

namespace audio {

class NodoEntrada;

// The microphone side of an engine: capture → gain → processing nodes in order → discarded,
// plus a latest-block exchange of the raw captured samples for a waveform view. Always mono.
// Main thread for every call except ganancia()/fijarGanancia(), which are atomic.
class EntradaAudio {
  public:
    static constexpr int kMaxNodos = 4;
    // Captured blocks are processed in chunks of at most this many frames.
    static constexpr int kMaxFrames = 4096;

    // Adds a node at the end of the chain. Only while capture is stopped; false otherwise, when
    // the chain is full or the node is already there. The node must outlive the capture: stop it,
    // or destroy the engine, before the node goes (declare the engine after the node).
    bool conectarNodo(NodoEntrada* nodo);
    // Removes the node (while capture is stopped) and releases its resources.
    bool desconectarNodo(NodoEntrada* nodo);

    void fijarGanancia(float ganancia);
    float ganancia() const { return ganancia_.load(std::memory_order_relaxed); }

    // Opens the microphone at the engine's rate. Each node gets asignarRecursos before its first
    // capture (again after a refusal) and keeps its state across stop and start. false when the
    // device has no input (every node then simply sees nothing).
    bool iniciar();
    // Closes the microphone; nodes keep their state.
    void detener();
    bool estaCapturando() const { return capturando_; }

    IntercambioUltimoBloque& ultimoBloque() { return ultimoBloque_; }
    std::vector<std::string> dispositivos() const;
    std::uint64_t framesCapturados() const { return framesCapturados_.load(std::memory_order_relaxed); }
    double tasa() const { return tasa_; }

    ~EntradaAudio();
    EntradaAudio(const EntradaAudio&) = delete;
    EntradaAudio& operator=(const EntradaAudio&) = delete;

  private:
    friend class MotorAudio;
    class Receptor;
    EntradaAudio(DispositivoAudio& dispositivo, double tasa);
    void capturar(const float* entrada, int frames, const InfoBloque& info) noexcept;

    DispositivoAudio& dispositivo_;
    double tasa_;
    std::atomic<float> ganancia_{1.0f};
    std::array<NodoEntrada*, kMaxNodos> nodos_{};
    std::array<bool, kMaxNodos> nodoListo_{};     // allocation accepted: the node is fed
    std::array<bool, kMaxNodos> nodoAsignado_{};  // asignarRecursos has been called
    int numNodos_ = 0;
    bool capturando_ = false;
    std::vector<float> temporalA_, temporalB_;
    IntercambioUltimoBloque ultimoBloque_{kMaxFrames};
    std::atomic<std::uint64_t> framesCapturados_{0};
    std::unique_ptr<Receptor> receptor_;
};

}  // namespace audio
