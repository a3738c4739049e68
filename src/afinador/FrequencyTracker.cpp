/*
 * Adapts the kernel, which works on arrays of channel buffers, to a node that handles one mono
 * buffer per block. Allocation must succeed before readings mean anything, since the kernel's
 * channel count starts at 0.
 */
#include "afinador/FrequencyTracker.h"

namespace afinador {

FrequencyTracker::FrequencyTracker(std::uint32_t hopSize, std::uint32_t peakCount) {
    kernel_.setPeakCount(peakCount);
    kernel_.setHopSize(hopSize);
}

bool FrequencyTracker::asignarRecursos(int canales, double tasa, int maxFrames) {
    // The chain hands over one mono buffer per block, so only one channel can be laid out.
    ultimoError_ = canales == 1 ? kernel_.asignarRecursos(canales, canales, tasa, maxFrames)
                                : FrequencyTrackerKernel::kErrorFormatoNoAdmitido;
    return ultimoError_ == 0;
}

void FrequencyTracker::procesar(const float* entrada, float* salida, int frames) noexcept {
    const float* entradas[1] = {entrada};
    float* salidas[1] = {salida};
    kernel_.process(entradas, salidas, frames, 0);
}

// Interleaving n channels spreads each period over n times as many samples, so the tracker reads
// the pitch n times too low.
double FrequencyTracker::frequency() const {
    return static_cast<double>(kernel_.trackedFrequency()) * kernel_.channels();
}

double FrequencyTracker::amplitude() const {
    const int canales = kernel_.channels();
    return canales < 1 ? 0.0 : static_cast<double>(kernel_.trackedAmplitude()) / canales;
}

}  // namespace afinador
