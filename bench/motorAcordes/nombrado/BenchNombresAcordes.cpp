#include <benchmark/benchmark.h>

#include <algorithm>
#include <chrono>
#include <filesystem>
#include <vector>

#include "comun/NotasIngles.h"
#include "guitarra/DescripcionAfinacion.h"
#include "guitarra/Dudavura.h"
#include "motorAcordes/MotorAcordes.h"
#include "motorAcordes/nombrado/BusquedaTiposAcorde.h"
#include "plataforma/audio/DispositivoNulo.h"

using guitarra::DescripcionAfinacion;
using guitarra::Dudavura;
using guitarra::OpcionesDudavura;
using motorAcordes::MotorAcordes;

// Time of one chord-type search as a tap runs it: a fretted chord (with the position check) in the
// chords section and a pitch-class selection in the arpeggios section.
namespace {

Dudavura& guitarraEstandar() {
    static Dudavura* g = [] {
        OpcionesDudavura o;
        o.dispositivo = std::make_shared<audio::DispositivoNulo>();
        o.buscarRecurso = [](const std::string&, const std::string&) { return std::filesystem::path{}; };
        auto* d = new Dudavura(o);
        DescripcionAfinacion a;
        a.arrayCuerdasNotas.fill(-1);
        a.arrayCuerdasOctavas.fill(-1);
        const int n[6] = {4, 11, 7, 2, 9, 4}, oct[6] = {4, 3, 3, 3, 2, 2};
        for (int i = 0; i < 6; ++i) {
            a.arrayCuerdasNotas[i] = n[i];
            a.arrayCuerdasOctavas[i] = oct[i];
        }
        a.numeroCuerdas = 6;
        d->afinar(a);
        return d;
    }();
    return *g;
}

// Frets per string (0 = high E): an open C, a six-string E7♯9-like cluster with six distinct
// notes, and a barre G13.
const std::int32_t kAcordes[][7] = {
    {0, 1, 0, 2, 3, -1, -1},
    {1, 0, 1, 1, 3, 0, -1},
    {0, 5, 4, 3, 5, 3, -1},
};

void BM_ToqueAcorde(benchmark::State& state) {
    MotorAcordes motor(&guitarraEstandar());
    motor.arrayNotas = comun::notasIngles();
    motorAcordes::BusquedaTiposAcorde busqueda;
    const auto& trastes = kAcordes[state.range(0)];
    for (auto _ : state) {
        busqueda.buscarTiposDeAcordeParaPosibles(trastes, motor);
        benchmark::DoNotOptimize(busqueda.arrayTiposAcordeParaPosicionAcordeEnModoBusqueda.data());
    }
    state.counters["lecturas"] =
        static_cast<double>(busqueda.arrayTiposAcordeParaPosicionAcordeEnModoBusqueda.size());
}
BENCHMARK(BM_ToqueAcorde)->Arg(0)->Arg(1)->Arg(2)->Unit(benchmark::kMicrosecond);

void BM_SeleccionArpegio(benchmark::State& state) {
    const auto n = static_cast<int>(state.range(0));
    std::int32_t sel[12] = {};
    // The first n notes of the chromatic scale spread by fifths, so small sets are chords.
    for (int k = 0; k < n; ++k)
        sel[(k * 7) % 12] = 1;
    const auto nombres = comun::notasIngles();
    motorAcordes::BusquedaTiposAcorde busqueda;
    for (auto _ : state) {
        busqueda.buscarTiposDeAcordeEnModoArpegioParaNotasSeleccionadas(sel, nombres);
        benchmark::DoNotOptimize(busqueda.arrayTiposAcordeParaPosicionAcordeEnModoBusqueda.data());
    }
    state.counters["lecturas"] = static_cast<double>(busqueda.contadorTiposAcordeEncontradosEnBusqueda);
}
BENCHMARK(BM_SeleccionArpegio)->Arg(3)->Arg(7)->Arg(12)->Unit(benchmark::kMicrosecond);

// Every one of the 4,095 pitch-class selections, each timed on its own: the time per iteration is
// the whole sweep, and the counters give the median and the worst set (each set's own median over
// the iterations, in microseconds) and which set was the worst (its bit mask, bit p = pitch class p).
void BM_TodasLasSelecciones(benchmark::State& state) {
    const auto nombres = comun::notasIngles();
    motorAcordes::BusquedaTiposAcorde busqueda;
    std::vector<std::vector<double>> tiempos(4096);
    for (auto _ : state) {
        for (int mascara = 1; mascara < 4096; ++mascara) {
            std::int32_t sel[12];
            for (int p = 0; p < 12; ++p)
                sel[p] = (mascara >> p) & 1;
            const auto t0 = std::chrono::steady_clock::now();
            busqueda.buscarTiposDeAcordeEnModoArpegioParaNotasSeleccionadas(sel, nombres);
            benchmark::DoNotOptimize(busqueda.arrayTiposAcordeParaPosicionAcordeEnModoBusqueda.data());
            const auto t1 = std::chrono::steady_clock::now();
            tiempos[mascara].push_back(std::chrono::duration<double, std::micro>(t1 - t0).count());
        }
    }
    std::vector<double> porConjunto;
    double peor = 0;
    int peorConjunto = 0;
    for (int mascara = 1; mascara < 4096; ++mascara) {
        auto& t = tiempos[mascara];
        std::nth_element(t.begin(), t.begin() + static_cast<std::ptrdiff_t>(t.size() / 2), t.end());
        const double m = t[t.size() / 2];
        porConjunto.push_back(m);
        if (m > peor) {
            peor = m;
            peorConjunto = mascara;
        }
    }
    std::nth_element(porConjunto.begin(), porConjunto.begin() + 2047, porConjunto.end());
    state.counters["mediana_us"] = porConjunto[2047];
    state.counters["peor_us"] = peor;
    state.counters["peor_conjunto"] = peorConjunto;
}
BENCHMARK(BM_TodasLasSelecciones)->Unit(benchmark::kMillisecond)->Iterations(5);

}  // namespace
