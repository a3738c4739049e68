#pragma once

#include <cstdint>

#include "afinador/FrequencyTrackerKernel.h"
#include "plataforma/audio/NodoEntrada.h"

namespace afinador {

// The tuner's tracker node on the microphone chain: a pass-through that tracks the pitch of what
// flows through it. The readings are corrected for interleaved channels (frequency times the
// channel count, amplitude divided by it); the microphone chain is always mono.
class FrequencyTracker final : public audio::NodoEntrada {
  public:
    // The peak count is set before the hop size; both reach the tracker at allocation.
    FrequencyTracker(std::uint32_t hopSize = 4096, std::uint32_t peakCount = 20);

    bool asignarRecursos(int canales, double tasa, int maxFrames) override;
    void procesar(const float* entrada, float* salida, int frames) noexcept override;
    void liberarRecursos() override { kernel_.liberarRecursos(); }

    void start() { kernel_.start(); }
    void stop() { kernel_.stop(); }
    bool isStarted() const { return kernel_.isStarted(); }

    double frequency() const;
    double amplitude() const;
    std::uint32_t analisis() const { return kernel_.trackedAnalisis(); }
    FrequencyTrackerKernel::Avance avance() const { return kernel_.avance(); }

    // 0, or the kernel's error of the last refused allocation.
    int ultimoError() const { return ultimoError_; }
    FrequencyTrackerKernel& kernel() { return kernel_; }

  private:
    FrequencyTrackerKernel kernel_;
    int ultimoError_ = 0;
};

}  // namespace afinador
