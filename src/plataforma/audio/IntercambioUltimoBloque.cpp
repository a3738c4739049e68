/*
 * Passes blocks between two threads by swapping slot indices: each side touches the samples of its
 * own slot only, and the third waits in medio_.
 */
#include "plataforma/audio/IntercambioUltimoBloque.h"

#include <algorithm>
#include <cstring>

namespace audio {

IntercambioUltimoBloque::IntercambioUltimoBloque(int capacidad) : capacidad_(std::max(capacidad, 1)) {
    for (auto& r : ranuras_)
        r.muestras.assign(static_cast<std::size_t>(capacidad_), 0.0f);
}

void IntercambioUltimoBloque::publicar(const float* muestras, int frames) {
    if (!muestras || frames <= 0)
        return;
    Ranura& r = ranuras_[escritura_];
    const int n = std::min(frames, capacidad_);
    // With capacity 4096, a block of 5000 is copied from sample 904 on.
    std::memcpy(r.muestras.data(), muestras + (frames - n), sizeof(float) * static_cast<std::size_t>(n));
    r.frames = n;
    r.secuencia = ++publicados_;
    // Starting from writer 0 and middle 2, medio_ becomes 4 (slot 0, unread) and the writer takes
    // slot 2.
    escritura_ = medio_.exchange(escritura_ | kNuevo, std::memory_order_acq_rel) & 3u;
}

int IntercambioUltimoBloque::leer(float* destino, int capacidadDestino, std::uint64_t* secuencia) {
    // Without the flag the reader keeps its slot and returns the same block again.
    if (medio_.load(std::memory_order_relaxed) & kNuevo)
        lectura_ = medio_.exchange(lectura_, std::memory_order_acq_rel) & 3u;
    const Ranura& r = ranuras_[lectura_];
    if (secuencia)
        *secuencia = r.secuencia;
    const int n = std::min(r.frames, std::max(capacidadDestino, 0));
    if (n > 0 && destino)
        std::memcpy(destino, r.muestras.data(), sizeof(float) * static_cast<std::size_t>(n));
    return n;
}

}  // namespace audio
