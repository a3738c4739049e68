#pragma once

#include <atomic>
#include <cstdint>
#include <vector>

namespace audio {

// Latest-block exchange (a triple buffer) between an audio thread that publishes sample blocks
// and a reader (a waveform view) that wants only the newest one. The writer never waits and never
// allocates; blocks longer than the capacity keep their newest samples.
class IntercambioUltimoBloque {
  public:
    explicit IntercambioUltimoBloque(int capacidad = 4096);

    int capacidad() const { return capacidad_; }

    // Writer (audio thread).
    void publicar(const float* muestras, int frames);

    // Reader: copies the newest block into destino (up to capacidadDestino samples) and returns
    // its length; 0 when nothing has been published. secuencia (optional) counts the blocks
    // published so far, so a reader can tell a new block from one it has already drawn.
    int leer(float* destino, int capacidadDestino, std::uint64_t* secuencia = nullptr);

  private:
    struct Ranura {
        std::vector<float> muestras;
        int frames = 0;
        std::uint64_t secuencia = 0;
    };
    static constexpr unsigned kNuevo = 4;  // flag in medio_: the middle slot holds an unread block
    int capacidad_;
    Ranura ranuras_[3];
    unsigned escritura_ = 0;          // writer's own slot
    unsigned lectura_ = 1;            // reader's own slot
    std::atomic<unsigned> medio_{2};  // slot in the middle, plus kNuevo
    std::uint64_t publicados_ = 0;    // writer only
};

}  // namespace audio
