#include <benchmark/benchmark.h>

#include <filesystem>

#include "comun/NotasIngles.h"
#include "guitarra/DescripcionAfinacion.h"
#include "guitarra/Dudavura.h"
#include "motorAcordes/BusquedaTiposAcorde.h"
#include "motorAcordes/MotorAcordes.h"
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

}  // namespace
