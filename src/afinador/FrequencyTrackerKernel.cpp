/*
 * Copies audio through while feeding it to a pitch tracker, and publishes the results through
 * atomics and a snapshot. asignarRecursos checks the format and init builds the tracker from the
 * stored hop and peak count; process then advances enCurso_ privately and writes it to avance_
 * once per cycle.
 */
#include "afinador/FrequencyTrackerKernel.h"

#include <cmath>

namespace afinador {

int FrequencyTrackerKernel::asignarRecursos(int canalesEntrada, int canalesSalida, double tasa,
                                            int maxFrames) {
    (void)maxFrames;  // process works straight on the caller's buffers: no scratch to size
    if (canalesEntrada != canalesSalida || canalesSalida < 1 || canalesSalida > kMaxCanales) {
        return kErrorFormatoNoAdmitido;
    }
    init(canalesSalida, tasa);
    return 0;
}

bool FrequencyTrackerKernel::init(int canales, double tasa) {
    channels_ = canales;
    // Converting a NaN, infinite or huge double to int is undefined, so such rates, like those
    // below 1, become 0 before pitchTrackerInit sees them.
    const double truncada = std::isfinite(tasa) ? std::trunc(tasa) : 0.0;
    contexto_.sampleRate = (truncada > 0.0 && truncada < 1e9) ? static_cast<int>(truncada) : 0;
    contexto_.channels = canales;
    tracker_ = pitchTrackerCreate();
    // The counts restart with the new tracker; otherwise the comparison in process would set its
    // first analyses against an old total.
    enCurso_ = Avance{};
    avance_.escribir(enCurso_);
    return pitchTrackerInit(*tracker_, contexto_.sampleRate, hopSize_, peakCount_);
}

void FrequencyTrackerKernel::liberarRecursos() {
    pitchTrackerDestroy(tracker_);
}

void FrequencyTrackerKernel::stop() {
    started_.store(false, std::memory_order_relaxed);
    trackedFrequency_.store(0.0f, std::memory_order_relaxed);
    trackedAmplitude_.store(0.0f, std::memory_order_relaxed);
}

void FrequencyTrackerKernel::process(const float* const* entrada, float* const* salida, int frames,
                                     int offset) noexcept {
    if (frames <= 0 || channels_ < 1) {
        return;
    }
    const bool alimentar = started_.load(std::memory_order_relaxed) && tracker_ != nullptr;
    // These stay 0 when the tracker is not fed, so a stopped cycle publishes silence rather than
    // the last reading.
    float frecuencia = 0.0f, amplitud = 0.0f;
    for (int f = offset; f < offset + frames; ++f) {
        for (int c = 0; c < channels_; ++c) {
            const float x = entrada[c][f];
            if (alimentar) {
                pitchTrackerCompute(*tracker_, x, frecuencia, amplitud);
                // An analysis runs inside the call that brings the sample after its hop.
                if (tracker_->analisisMedidos != enCurso_.analisis) {
                    enCurso_.analisis = tracker_->analisisMedidos;
                    // Taken before the increment, so the current sample is left out: if the 4097th
                    // sample triggers the analysis, this stores 4096.
                    enCurso_.muestrasEnAnalisis = enCurso_.muestras;
                }
                ++enCurso_.muestras;
            }
            // Written only after x has been read and fed, which is what lets both buffers be the
            // same memory.
            salida[c][f] = x;
        }
    }
    trackedFrequency_.store(frecuencia, std::memory_order_relaxed);
    trackedAmplitude_.store(amplitud, std::memory_order_relaxed);
    if (alimentar) {
        avance_.escribir(enCurso_);
    }
}

}  // namespace afinador
