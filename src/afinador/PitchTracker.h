#pragma once

#include <array>
#include <cstdint>
#include <memory>
#include <vector>

namespace afinador {

// Spectral pitch and level tracker for one mono stream, fed one sample at a time on the audio
// thread. Every hop of H samples it analyses the last 2H samples: the spectrum of the frame on a
// 2x oversampled grid (n = 2H bins up to half the rate), a Hann window applied in the frequency
// domain, up to peakCount spectral peaks, a histogram of 48 bins per octave in which every peak
// votes for its 16 possible fundamentals, and a weighted refinement of the winner over the peaks
// that fit its harmonic series. The estimate is the series' first partial: a stiff string's upper
// partials run sharp, so they are fitted to the stretch of an inharmonic string rather than
// averaged. The estimate changes only when enough partials agree; between analyses the last
// estimate and level are returned unchanged. Every analysis that measures a pitch is counted, so a
// reader can tell a fresh estimate from a held one even when a steady tone measures the same
// frequency bit for bit.
//
// Every buffer is allocated by pitchTrackerInit: feeding samples never allocates or locks.

struct PitchTrackerPeak {
    float frequency = 0.0f;  // in bins
    float width = 0.0f;
    float power = 0.0f;
    float loudness = 0.0f;
};

struct PitchTrackerState {
    PitchTrackerState();
    ~PitchTrackerState();
    PitchTrackerState(const PitchTrackerState&) = delete;
    PitchTrackerState& operator=(const PitchTrackerState&) = delete;

    static constexpr int kNumeroNiveles = 20;
    static constexpr float kPuertaNivel = 40.0f;  // dB, before the offset
    static constexpr float kEscalaEntrada = 32768.0f;
    // Samples beyond this (or not finite) are taken as silence: it keeps every sum of the
    // analysis finite in single precision.
    static constexpr float kMuestraMaxima = 1.0e6f;

    bool listo = false;  // init succeeded; an unready state reports 0 Hz and 0 amplitude
    int hopSize = 0;
    int peakCount = 0;
    int sampleCount = 0;
    float sampleRate = 0.0f;
    float estimate = 100.0f;
    std::uint32_t analisisMedidos = 0;  // analyses that set the estimate (wraps around)
    std::array<float, kNumeroNiveles> levels{};
    int levelIndex = 0;
    float amplitud = 0.0f;  // 10^(levels[levelIndex] / 20), recomputed only when the level changes

    std::vector<float> hopBuffer;         // H samples of the current hop, x 32768
    std::vector<float> modulation;        // H complex values: cos(pi i/n), -sin(pi i/n)
    std::vector<float> workSpectrum;      // X: 4 floats per bin (re, im, power, cumulative power) + pad
    std::vector<float> mirrorSpectrum;    // S: rearranged transform output; from index 10 the histogram
    std::vector<float> previousSpectrum;  // P: S[0 .. n+20) of the previous analysis
    std::vector<PitchTrackerPeak> peaks;
    int numeroPicos = 0;  // peaks found by the latest analysis that passed the gate

    struct Transformada;  // the FFT plan and its out-of-place buffers
    std::unique_ptr<Transformada> transformada;
};

std::unique_ptr<PitchTrackerState> pitchTrackerCreate();

// Sizes and zero-fills every buffer. The hop size must make n = 2H a power of two from 128 to
// 8192 (H = 64..4096); otherwise writes "Woops\n" to standard error and returns false, and the
// state then reports 0 Hz and 0 amplitude whatever it is fed. peakCount is clamped to 0..n.
bool pitchTrackerInit(PitchTrackerState& state, int sampleRate, int hopSize, int peakCount);

// Feeds one sample; writes the current estimate (Hz) and linear amplitude.
void pitchTrackerCompute(PitchTrackerState& state, float muestra, float& frecuencia, float& amplitud);

void pitchTrackerDestroy(std::unique_ptr<PitchTrackerState>& state);

// Analysis level (dB, before the offset) of a spectrum's total power over n bins, with the total
// loudness (fourth root of the total); both 0 when the total is 1e-9 or less, or not finite.
struct NivelEspectro {
    float nivel = 0.0f;
    float sonoridadTotal = 0.0f;
};
NivelEspectro pitchTrackerLevelFromTotal(float total, int n);

// Whether an analysis at this level goes on to look for peaks.
constexpr bool pitchTrackerPassesGate(float nivel) {
    return nivel >= PitchTrackerState::kPuertaNivel;
}

// Index of the histogram maximum over G[0..K): the first of equal maxima; -1 when no value is
// above 0.
int pitchTrackerWinnerIndex(const float* G, int K);

}  // namespace afinador
