// Cost of the metronome's render path, and how far its beat grid strays from the ideal one.

#include <benchmark/benchmark.h>

#include <cmath>
#include <cstdint>
#include <memory>
#include <vector>

#include "metronomo/AritmeticaPulso.h"
#include "metronomo/Metronome.h"
#include "plataforma/audio/DispositivoOffline.h"
#include "plataforma/despacho/DespachadorVirtual.h"

namespace {

constexpr double kTasa = 48000.0;

struct Banco {
    Banco(int framesClic, std::int64_t tempo, std::int64_t indiceDivision) {
        dispositivo->fijarAlTerminarBloque(
            [this](int) { despachador.avanzarHasta(dispositivo->tiempoHostNs()); });
        metronomo::OpcionesMetronome o;
        o.dispositivo = dispositivo;
        o.despachador = &despachador;
        o.cargarSonido = [framesClic](const std::string& nombre, double tasa) {
            const float nivel = nombre == "silencio" ? 0.0f : 0.5f;
            return audio::BufferPcm::crear(std::vector<float>(static_cast<std::size_t>(framesClic), nivel),
                                           tasa);
        };
        metronomo = std::make_unique<metronomo::Metronome>(o);
        metronomo->setTempo(tempo);
        metronomo->updateDivisionIndex(indiceDivision);
        metronomo->setArrayDeTicks(std::vector<int>(32, metronomo::EstadoTickUpbeat));
        metronomo->setDelegate(&delegado);
        metronomo->startClock();
    }
    despacho::DespachadorVirtual despachador;
    std::shared_ptr<audio::DispositivoOffline> dispositivo = std::make_shared<audio::DispositivoOffline>();
    metronomo::MetronomeDelegate delegado;
    std::unique_ptr<metronomo::Metronome> metronomo;
};

// One device block per iteration at the busiest setting (330 bpm in sixteenths, five beats queued,
// 40 ms clicks), with the main thread's tick handling in between as a real run would have it.
// "fraccion_tiempo_real" is the time spent per second of audio produced.
void BM_RenderizarBloque(benchmark::State& state) {
    const int bloque = static_cast<int>(state.range(0));
    Banco banco(1920, 330, 4);
    std::int64_t frames = 0;
    for (auto _ : state) {
        banco.dispositivo->vaciarSalida();
        banco.dispositivo->ejecutar(bloque);
        frames += bloque;
    }
    benchmark::DoNotOptimize(banco.dispositivo->salida().data());
    state.counters["fraccion_tiempo_real"] = benchmark::Counter(
        static_cast<double>(frames) / kTasa, benchmark::Counter::kIsRate | benchmark::Counter::kInvert);
    state.SetItemsProcessed(frames);
}
BENCHMARK(BM_RenderizarBloque)->Arg(64)->Arg(256)->Arg(441)->Arg(1024)->Arg(4096);

// Renders 10,000 beats and compares where beat 10,000 was heard with the ideal grid
// k * rate * (60 / tempo) * (4 / unit). The float step makes the grid drift slowly but exactly.
void BM_DerivaTrasDiezMilPulsos(benchmark::State& state) {
    const std::int64_t tempo = state.range(0);
    const std::int64_t indice = state.range(1);
    constexpr int kPulsos = 10000;
    const long double ideal = static_cast<long double>(kPulsos) * kTasa * (60.0L / tempo) *
                              (4.0L / static_cast<long double>(metronomo::divisionDeIndice(indice)));
    std::int64_t oido = -1;
    for (auto _ : state) {
        Banco banco(10, tempo, indice);
        const auto limite = static_cast<std::int64_t>(ideal) + 48000;
        std::int64_t base = 0;
        int contados = 0;
        float anterior = 0.0f;
        while (base < limite && oido < 0) {
            banco.dispositivo->vaciarSalida();
            banco.dispositivo->ejecutar(4096 * 16, {4096});
            const std::vector<float>& s = banco.dispositivo->salida();
            for (std::size_t i = 0; i < s.size() && oido < 0; ++i) {
                if (s[i] != 0.0f && anterior == 0.0f && contados++ == kPulsos)
                    oido = base + static_cast<std::int64_t>(i);
                anterior = s[i];
            }
            base += static_cast<std::int64_t>(s.size());
        }
    }
    const double deriva = static_cast<double>(static_cast<long double>(oido) - ideal);
    state.counters["deriva_frames"] = deriva;
    state.counters["deriva_ms"] = deriva * 1000.0 / kTasa;
    state.counters["frame_pulso_10000"] = static_cast<double>(oido);
}
BENCHMARK(BM_DerivaTrasDiezMilPulsos)
    ->Args({100, 2})
    ->Args({120, 2})
    ->Args({200, 4})
    ->Args({330, 4})
    ->Args({87, 3})
    ->Iterations(1)
    ->Unit(benchmark::kMillisecond);

}  // namespace
