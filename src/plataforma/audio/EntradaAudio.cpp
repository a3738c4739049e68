/*
 * Carries microphone blocks from the device to the processing nodes. The device calls capturar
 * through a private client; the raw samples are published and counted first, then a scaled copy
 * passes through the nodes in chunks. The node table changes only while capturando_ is false,
 * which is why capturar reads it without a lock. iniciar therefore allocates the nodes before it
 * opens the device.
 */
#include "plataforma/audio/EntradaAudio.h"

#include <algorithm>
#include <cmath>

#include "plataforma/audio/NodoEntrada.h"

namespace audio {

class EntradaAudio::Receptor final : public ClienteEntrada {
  public:
    // The device sees only ClienteEntrada, so capturar can stay private to the engine.
    explicit Receptor(EntradaAudio& entrada) : entrada_(entrada) {}
    void capturar(const float* muestras, int frames, const InfoBloque& info) noexcept override {
        entrada_.capturar(muestras, frames, info);
    }

  private:
    EntradaAudio& entrada_;
};

EntradaAudio::EntradaAudio(DispositivoAudio& dispositivo, double tasa)
    : dispositivo_(dispositivo),
      tasa_(tasa),
      temporalA_(kMaxFrames),
      temporalB_(kMaxFrames),
      receptor_(std::make_unique<Receptor>(*this)) {}

EntradaAudio::~EntradaAudio() {
    detener();
}

bool EntradaAudio::conectarNodo(NodoEntrada* nodo) {
    if (!nodo || capturando_ || numNodos_ >= kMaxNodos)
        return false;
    if (std::find(nodos_.begin(), nodos_.begin() + numNodos_, nodo) != nodos_.begin() + numNodos_)
        return false;
    nodos_[numNodos_] = nodo;
    nodoListo_[numNodos_] = false;
    nodoAsignado_[numNodos_] = false;
    ++numNodos_;
    return true;
}

bool EntradaAudio::desconectarNodo(NodoEntrada* nodo) {
    if (capturando_)
        return false;
    auto fin = nodos_.begin() + numNodos_;
    auto it = std::find(nodos_.begin(), fin, nodo);
    if (it == fin)
        return false;
    const auto i = static_cast<std::size_t>(it - nodos_.begin());
    // Tests the asked flag, not the accepted one: a node that refused its allocation is also told
    // to release.
    if (nodoAsignado_[i])
        nodo->liberarRecursos();
    // The three arrays shift together so each node keeps its own flags; removing B from A, B, C
    // leaves A, C in order.
    for (std::size_t j = i; j + 1 < static_cast<std::size_t>(numNodos_); ++j) {
        nodos_[j] = nodos_[j + 1];
        nodoListo_[j] = nodoListo_[j + 1];
        nodoAsignado_[j] = nodoAsignado_[j + 1];
    }
    --numNodos_;
    nodos_[numNodos_] = nullptr;
    return true;
}

void EntradaAudio::fijarGanancia(float ganancia) {
    // NaN and infinities become 0, so the nodes get silence instead of non-finite samples.
    ganancia_.store(std::isfinite(ganancia) ? ganancia : 0.0f, std::memory_order_relaxed);
}

bool EntradaAudio::iniciar() {
    if (capturando_)
        return true;
    // Allocation happens here, on the calling thread, once per node: a node keeps its state
    // (a tracker's estimate) across stop and start, since the engine's rate never changes.
    for (int i = 0; i < numNodos_; ++i) {
        if (nodoAsignado_[i] && nodoListo_[i])
            continue;
        nodoListo_[i] = nodos_[i]->asignarRecursos(1, tasa_, kMaxFrames);
        nodoAsignado_[i] = true;
    }
    // If opening fails, the nodes stay allocated and the next call skips those that accepted.
    if (!dispositivo_.abrirEntrada(receptor_.get(), tasa_))
        return false;
    capturando_ = true;
    return true;
}

void EntradaAudio::detener() {
    if (!capturando_)
        return;
    dispositivo_.cerrarEntrada();
    capturando_ = false;
}

std::vector<std::string> EntradaAudio::dispositivos() const {
    return dispositivo_.dispositivosEntrada();
}

void EntradaAudio::capturar(const float* entrada, int frames, const InfoBloque&) noexcept {
    if (!entrada || frames <= 0)
        return;
    // Published before the gain, so the waveform does not depend on it.
    ultimoBloque_.publicar(entrada, frames);
    framesCapturados_.fetch_add(static_cast<std::uint64_t>(frames), std::memory_order_relaxed);
    if (numNodos_ == 0)
        return;
    const float g = ganancia_.load(std::memory_order_relaxed);
    // The scratch buffers hold kMaxFrames samples, so 10000 frames go through as 4096, 4096 and
    // 1808.
    for (int desde = 0; desde < frames; desde += kMaxFrames) {
        const int n = std::min(frames - desde, kMaxFrames);
        float* a = temporalA_.data();
        float* b = temporalB_.data();
        for (int i = 0; i < n; ++i)
            a[i] = g * entrada[desde + i];
        for (int k = 0; k < numNodos_; ++k) {
            if (!nodoListo_[k])
                continue;
            nodos_[k]->procesar(a, b, n);
            // One node's output becomes the next one's input. A refused node is skipped before the
            // swap, so the signal passes it unchanged.
            std::swap(a, b);
        }
    }
}

}  // namespace audio
