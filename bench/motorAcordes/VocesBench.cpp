// Chord requests as the chords screen makes them: every chord type of the base store on all
// twelve roots. Each benchmark iteration runs the whole set and reports the per-request median
// and worst time (ms). Generated: no stored voicing, so every request runs the generator, the
// costly path. Recommended: the stored voicings first, the generator only where none fits.
#include <benchmark/benchmark.h>

#include <algorithm>
#include <chrono>
#include <filesystem>
#include <memory>
#include <random>
#include <vector>

#include "guitarra/Dudavura.h"
#include "modelo/Acordes.h"
#include "modelo/Afinaciones.h"
#include "motorAcordes/FuentePosicionesRecomendadasAlmacen.h"
#include "motorAcordes/MotorAcordes.h"
#include "plataforma/almacen/ContextoObjetos.h"
#include "plataforma/almacen/CoordinadorAlmacenes.h"
#include "plataforma/audio/DispositivoNulo.h"

using guitarra::Dudavura;
using guitarra::OpcionesDudavura;
using motorAcordes::FuentePosicionesRecomendadasAlmacen;
using motorAcordes::MotorAcordes;

namespace {

struct Base {
    Base() {
        std::random_device r;
        carpeta = std::filesystem::temp_directory_path() / ("dq_bench_motor_" + std::to_string(r()));
        coordinador = std::make_unique<almacen::CoordinadorAlmacenes>(
            almacen::OpcionesAlmacenes{DQ_STORE_BASE, carpeta, "Usuario.sqlite"});
        if (!coordinador->abrir())
            return;
        contexto = std::make_unique<almacen::ContextoObjetos>(*coordinador);
        if (!contexto->cargar())
            contexto.reset();
    }
    ~Base() {
        std::error_code ec;
        std::filesystem::remove_all(carpeta, ec);
    }
    std::shared_ptr<modelo::Afinaciones> afinacion(const std::string& clave) const {
        for (const auto& o : contexto->objetosEntidad("Afinaciones"))
            if (auto a = std::dynamic_pointer_cast<modelo::Afinaciones>(o); a && a->id_afinacion() == clave)
                return a;
        return nullptr;
    }
    std::vector<std::shared_ptr<modelo::Acordes>> acordes() const {
        std::vector<std::shared_ptr<modelo::Acordes>> v;
        for (const auto& o : contexto->objetosEntidad("Acordes"))
            if (auto a = std::dynamic_pointer_cast<modelo::Acordes>(o))
                v.push_back(a);
        return v;
    }
    std::filesystem::path carpeta;
    std::unique_ptr<almacen::CoordinadorAlmacenes> coordinador;
    std::unique_ptr<almacen::ContextoObjetos> contexto;
};

Base& base() {
    static Base b;
    return b;
}

void peticiones(benchmark::State& state, const char* clave, bool todasLasOpciones, bool recomendadas) {
    Base& b = base();
    if (!b.contexto) {
        state.SkipWithError("the base store has not been built");
        return;
    }
    OpcionesDudavura o;
    o.dispositivo = std::make_shared<audio::DispositivoNulo>();
    Dudavura guitarra(o);
    if (!guitarra.afinar(b.afinacion(clave))) {
        state.SkipWithError("tuning missing");
        return;
    }
    MotorAcordes motor(&guitarra);
    if (recomendadas)
        motor.fuentePosicionesRecomendadas =
            std::make_shared<FuentePosicionesRecomendadasAlmacen>(*b.contexto);
    if (todasLasOpciones)
        motor.ActualizarOpcionesPosicionesAcorde({true, true, true, true, true, true});
    const auto acordes = b.acordes();
    std::vector<double> tiempos;
    tiempos.reserve(acordes.size() * 12);
    long posiciones = 0;
    for (auto _ : state) {
        tiempos.clear();
        for (const auto& acorde : acordes)
            for (int tonica = 0; tonica < 12; ++tonica) {
                motor.tipoAcordeSeleccionado = acorde;
                motor.tonicaSeleccionadaInt = tonica;
                const auto t0 = std::chrono::steady_clock::now();
                motor.procesar();
                const auto t1 = std::chrono::steady_clock::now();
                tiempos.push_back(std::chrono::duration<double, std::milli>(t1 - t0).count());
                posiciones += motor.contadorPosicionesAcordes;
                benchmark::DoNotOptimize(motor.arrayPosicionesAcordes);
            }
    }
    std::sort(tiempos.begin(), tiempos.end());
    state.counters["peticiones"] = static_cast<double>(tiempos.size());
    state.counters["mediana_ms"] = tiempos.empty() ? 0.0 : tiempos[tiempos.size() / 2];
    state.counters["peor_ms"] = tiempos.empty() ? 0.0 : tiempos.back();
    state.counters["posiciones_por_peticion"] =
        tiempos.empty() ? 0.0
                        : static_cast<double>(posiciones) / static_cast<double>(state.iterations()) /
                              static_cast<double>(tiempos.size());
}

void BM_Generadas6CuerdasOpcionesPorDefecto(benchmark::State& s) {
    peticiones(s, "standard", false, false);
}
void BM_Generadas7CuerdasTodasLasOpciones(benchmark::State& s) {
    peticiones(s, "standard7", true, false);
}
void BM_Recomendadas6CuerdasOpcionesPorDefecto(benchmark::State& s) {
    peticiones(s, "standard", false, true);
}

BENCHMARK(BM_Generadas6CuerdasOpcionesPorDefecto)->Unit(benchmark::kMillisecond)->Iterations(3);
BENCHMARK(BM_Generadas7CuerdasTodasLasOpciones)->Unit(benchmark::kMillisecond)->Iterations(2);
BENCHMARK(BM_Recomendadas6CuerdasOpcionesPorDefecto)->Unit(benchmark::kMillisecond)->Iterations(3);

}  // namespace
