#include "afinador/PitchTracker.h"

#include <benchmark/benchmark.h>

#include <cmath>
#include <random>
#include <vector>

using afinador::pitchTrackerCompute;
using afinador::pitchTrackerCreate;
using afinador::pitchTrackerInit;

namespace {

constexpr int kTasa = 48000;
constexpr int kHop = 4096;

// A plucked-string-like tone with noise, ten seconds long, so every analysis sees real peaks.
std::vector<float> sintetizar(int frames) {
    std::vector<float> s(frames);
    std::mt19937 gen(3);
    std::normal_distribution<float> ruido(0.0f, 1e-3f);
    for (int i = 0; i < frames; ++i) {
        const double t = static_cast<double>(i) / kTasa;
        double v = 0.0;
        for (int k = 1; k <= 12; ++k) {
            v += std::exp(-(0.5 + 0.3 * k) * std::fmod(t, 2.0)) / k * std::sin(2.0 * M_PI * 110.0 * k * t);
        }
        s[i] = static_cast<float>(0.3 * v) + ruido(gen);
    }
    return s;
}

// One minute, synthesized once for every benchmark run.
const std::vector<float>& senal() {
    static const std::vector<float> s = sintetizar(kTasa * 60);
    return s;
}

// Cost of one analysis: one hop of samples, of which the last brings the analysis.
void BM_AnalisisPorHop(benchmark::State& estado) {
    const std::vector<float>& s = senal();
    auto tracker = pitchTrackerCreate();
    pitchTrackerInit(*tracker, kTasa, kHop, 40);
    std::size_t pos = 0;
    float f = 0.0f, a = 0.0f;
    for (auto _ : estado) {
        for (int i = 0; i < kHop; ++i) {
            pitchTrackerCompute(*tracker, s[pos], f, a);
            pos = pos + 1 == s.size() ? 0 : pos + 1;
        }
        benchmark::DoNotOptimize(f);
        benchmark::DoNotOptimize(a);
    }
    estado.SetItemsProcessed(estado.iterations() * kHop);
}
BENCHMARK(BM_AnalisisPorHop)->Unit(benchmark::kMicrosecond);

// One minute of audio; the real-time factor is audio seconds per second of processing.
void BM_MinutoDeAudio(benchmark::State& estado) {
    const std::vector<float>& s = senal();
    float f = 0.0f, a = 0.0f;
    for (auto _ : estado) {
        auto tracker = pitchTrackerCreate();
        pitchTrackerInit(*tracker, kTasa, kHop, 40);
        for (float x : s) {
            pitchTrackerCompute(*tracker, x, f, a);
        }
        benchmark::DoNotOptimize(f);
    }
    estado.counters["factorTiempoReal"] =
        benchmark::Counter(60.0 * static_cast<double>(estado.iterations()), benchmark::Counter::kIsRate);
}
BENCHMARK(BM_MinutoDeAudio)->Unit(benchmark::kMillisecond);

}  // namespace
