#pragma once

#include <algorithm>
#include <atomic>
#include <cstdint>
#include <memory>

#include "afinador/PitchTracker.h"
#include "plataforma/audio/Instantanea.h"

namespace afinador {

// The per-sample core of the frequency-tracker node: passes its input through unchanged and,
// while started, feeds every sample (all channels, interleaved frame by frame) to one pitch
// tracker, publishing the tracker's latest frequency and amplitude for another thread to poll.
//
// asignarRecursos/init/liberarRecursos and the setters run on the main thread while no audio flows;
// process runs on the audio thread and never allocates or locks. The published values and the
// started flag are atomics, so polling them from the main thread is race-free.
class FrequencyTrackerKernel {
  public:
    // Allocation refused because the input and output channel counts differ (or are out of range).
    static constexpr int kErrorFormatoNoAdmitido = -10875;
    static constexpr int kMaxCanales = 8;

    struct ContextoDsp {
        int sampleRate = 44100;
        int channels = 1;
    };

    FrequencyTrackerKernel() = default;
    FrequencyTrackerKernel(const FrequencyTrackerKernel&) = delete;
    FrequencyTrackerKernel& operator=(const FrequencyTrackerKernel&) = delete;

    // Take effect at the next allocation.
    void setHopSize(std::uint32_t hop) {
        hopSize_ = static_cast<int>(std::min<std::uint32_t>(hop, 1u << 20));
    }
    void setPeakCount(std::uint32_t picos) {
        peakCount_ = static_cast<int>(std::min<std::uint32_t>(picos, 1u << 20));
    }
    int hopSize() const { return hopSize_; }
    int peakCount() const { return peakCount_; }

    // Checks the formats and builds a fresh tracker (estimate back to 100 Hz). 0 on success, else
    // kErrorFormatoNoAdmitido and nothing is built.
    int asignarRecursos(int canalesEntrada, int canalesSalida, double tasa, int maxFrames);
    // A fresh tracker for this channel count and rate; false when the tracker refused its sizes
    // (the kernel then passes audio through and reports 0 Hz and 0 amplitude).
    bool init(int canales, double tasa);
    void liberarRecursos();

    // Audio thread. entrada[c] and salida[c] are the channel buffers, read and written at
    // [offset, offset + frames). Output equals input bit for bit (processing in place is fine).
    void process(const float* const* entrada, float* const* salida, int frames, int offset) noexcept;

    void start() { started_.store(true, std::memory_order_relaxed); }
    // Stopped, the outputs read 0 at once and the tracker is not fed; its state is kept.
    void stop();
    bool isStarted() const { return started_.load(std::memory_order_relaxed); }

    float trackedFrequency() const { return trackedFrequency_.load(std::memory_order_relaxed); }
    float trackedAmplitude() const { return trackedAmplitude_.load(std::memory_order_relaxed); }
    // Where the tracking stood at the end of the latest processed cycle, read whole.
    struct Avance {
        // How many analyses have measured a pitch: it moves on with every fresh estimate, even one
        // equal to the last.
        std::uint32_t analisis = 0;
        std::uint64_t muestras = 0;            // samples fed to the tracker
        std::uint64_t muestrasEnAnalisis = 0;  // ...before the latest analysis that measured
    };
    Avance avance() const { return avance_.leer(); }
    std::uint32_t trackedAnalisis() const { return avance().analisis; }
    int channels() const { return channels_; }
    bool trackerListo() const { return tracker_ && tracker_->listo; }
    const ContextoDsp& contexto() const { return contexto_; }

  private:
    int channels_ = 0;
    ContextoDsp contexto_;
    std::unique_ptr<PitchTrackerState> tracker_;
    std::atomic<float> trackedAmplitude_{0.0f};
    std::atomic<float> trackedFrequency_{0.0f};
    // Written by the thread that processes (the audio thread, or the main thread at init while no
    // audio flows); the counts behind it are that thread's alone.
    audio::Instantanea<Avance> avance_;
    Avance enCurso_;
    int hopSize_ = 4096;
    int peakCount_ = 20;
    std::atomic<bool> started_{true};
};

}  // namespace afinador
