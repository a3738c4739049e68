// One arpeggio request per stored chord type on every root: the chord spelled as a value and its
// positions generated, on the first built-in tuning of 6 and of 7 strings, capo 0. Reports the median
// and the worst over all requests (target: median 5 ms or less, worst 30 ms or less).

#include <benchmark/benchmark.h>

#include <algorithm>
#include <chrono>
#include <filesystem>
#include <memory>
#include <random>
#include <vector>

#include "arpegios/GeneradorPosicionesArpegio.h"
#include "modelo/Acordes.h"
#include "modelo/Afinaciones.h"
#include "plataforma/almacen/ContextoObjetos.h"
#include "plataforma/almacen/CoordinadorAlmacenes.h"
#include "plataforma/recursos/Recursos.h"

namespace {

struct Base {
    std::filesystem::path carpeta = std::filesystem::temp_directory_path() /
                                    ("dq_bench_arpegios_" + std::to_string(std::random_device{}()));
    std::unique_ptr<almacen::CoordinadorAlmacenes> coordinador;
    std::unique_ptr<almacen::ContextoObjetos> contexto;
    Base() {
        coordinador = std::make_unique<almacen::CoordinadorAlmacenes>(almacen::OpcionesAlmacenes{
            recursos::rutaRecurso("DudavuQuillfretBase", "sqlite"), carpeta, "Usuario.sqlite"});
        coordinador->abrir();
        contexto = std::make_unique<almacen::ContextoObjetos>(*coordinador);
        contexto->cargar();
    }
    ~Base() {
        contexto.reset();
        coordinador.reset();
        std::error_code ec;
        std::filesystem::remove_all(carpeta, ec);
    }
    std::shared_ptr<modelo::Afinaciones> afinacionDe(int cuerdas) const {
        std::shared_ptr<modelo::Afinaciones> mejor;
        for (const auto& o : contexto->objetosEntidad("Afinaciones"))
            if (auto a = std::dynamic_pointer_cast<modelo::Afinaciones>(o);
                a && a->numero_cuerdas() == cuerdas &&
                (!mejor || a->identificador() < mejor->identificador()))
                mejor = a;
        return mejor;
    }
};

void BM_PeticionArpegio(benchmark::State& state) {
    static Base base;
    const auto afinacion = base.afinacionDe(static_cast<int>(state.range(0)));
    if (!afinacion) {
        state.SkipWithError("no tuning with that many strings");
        return;
    }
    arpegios::Mastil mastil;
    mastil.numeroCuerdas = afinacion->numero_cuerdas().value_or(0);
    for (int s = 0; s < arpegios::Mastil::kMaximoCuerdas; ++s)
        mastil.alAire[s] = afinacion->notaCuerda(s);
    std::vector<std::shared_ptr<modelo::Acordes>> tipos;
    for (const auto& o : base.contexto->objetosEntidad("Acordes"))
        if (auto a = std::dynamic_pointer_cast<modelo::Acordes>(o))
            tipos.push_back(a);

    std::vector<double> ms;
    std::size_t posiciones = 0;
    for (auto _ : state) {
        ms.clear();
        for (const auto& tipo : tipos)
            for (int raiz = 0; raiz < 12; ++raiz) {
                const auto inicio = std::chrono::steady_clock::now();
                const auto acorde =
                    arpegios::NotasArpegio::desdeIntervalos(tipo->arrayIntervalosEnTipoDeAcorde(), raiz);
                const auto r = arpegios::generarPosicionesArpegios(mastil, acorde);
                benchmark::DoNotOptimize(r.posiciones.data());
                ms.push_back(
                    std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - inicio)
                        .count());
                posiciones += r.posiciones.size();
            }
    }
    std::sort(ms.begin(), ms.end());
    if (ms.empty())
        return;
    state.counters["peticiones"] = static_cast<double>(ms.size());
    state.counters["tipos"] = static_cast<double>(tipos.size());
    state.counters["mediana_ms"] = ms[ms.size() / 2];
    state.counters["peor_ms"] = ms.back();
}

BENCHMARK(BM_PeticionArpegio)->Arg(6)->Arg(7)->Iterations(1)->Unit(benchmark::kMillisecond);

}  // namespace

BENCHMARK_MAIN();
