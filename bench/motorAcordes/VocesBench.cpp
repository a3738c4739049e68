// Chord requests as the chords screen makes them: every chord type of the base store on all
// twelve roots. Each benchmark iteration runs the whole set and reports the per-request median
// and worst time (ms). Generated: no stored voicing, so every request runs the generator, the
// costly path. Recommended: the stored voicings first, the generator only where none fits.
// Chosen note: every chord note of every type and root picked as the lowest and as the highest
// note, the longest lists there are; with the engine's peak memory. The sweep over every stored
// tuning counts the voicings listed, those whose chosen note is not the one sounding lowest
// (highest), and the runs that stopped short.
#include <benchmark/benchmark.h>

#include <sys/resource.h>
#include <time.h>

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <cstdlib>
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
    std::vector<std::shared_ptr<modelo::Afinaciones>> afinaciones() const {
        std::vector<std::shared_ptr<modelo::Afinaciones>> v;
        for (const auto& o : contexto->objetosEntidad("Afinaciones"))
            if (auto a = std::dynamic_pointer_cast<modelo::Afinaciones>(o))
                v.push_back(a);
        std::sort(v.begin(), v.end(),
                  [](const auto& a, const auto& b) { return a->identificador() < b->identificador(); });
        return v;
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

// The base store, or null with the benchmark skipped when it has not been built.
Base* baseConstruida(benchmark::State& state) {
    Base& b = base();
    if (b.contexto)
        return &b;
    state.SkipWithError("the base store has not been built");
    return nullptr;
}

// An instrument on a silent output holding `afinacion`, or null with the benchmark skipped.
std::unique_ptr<Dudavura> guitarraAfinada(benchmark::State& state,
                                          const std::shared_ptr<modelo::Afinaciones>& afinacion) {
    OpcionesDudavura o;
    o.dispositivo = std::make_shared<audio::DispositivoNulo>();
    auto guitarra = std::make_unique<Dudavura>(o);
    if (guitarra->afinar(afinacion))
        return guitarra;
    state.SkipWithError("tuning missing or refused");
    return nullptr;
}

// An instrument holding the stored tuning `clave` of the built base store, or null with the
// benchmark skipped.
std::unique_ptr<Dudavura> guitarraConAfinacion(benchmark::State& state, const char* clave) {
    Base* b = baseConstruida(state);
    return b ? guitarraAfinada(state, b->afinacion(clave)) : nullptr;
}

void peticiones(benchmark::State& state, const char* clave, bool todasLasOpciones, bool recomendadas) {
    const auto pg = guitarraConAfinacion(state, clave);
    if (!pg)
        return;
    Base& b = base();
    Dudavura& guitarra = *pg;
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

// CPU time of the calling thread, in ms: on a busy machine the wall clock also counts the time the
// request waited for a core. The generator's own threads are not counted, and the calling thread
// waits for them on the CPU, so on a quiet machine this is close to the wall clock.
double cpuMs() {
    timespec t{};
    clock_gettime(CLOCK_THREAD_CPUTIME_ID, &t);
    return static_cast<double>(t.tv_sec) * 1e3 + static_cast<double>(t.tv_nsec) / 1e6;
}

// CPU time of the whole process, every thread, in ms: what a request costs the machine, the
// generator's own threads watching and working included.
double cpuProcesoMs() {
    timespec t{};
    clock_gettime(CLOCK_PROCESS_CPUTIME_ID, &t);
    return static_cast<double>(t.tv_sec) * 1e3 + static_cast<double>(t.tv_nsec) / 1e6;
}

// Peak resident size of the process, in MB.
double rssPicoMB() {
    rusage uso{};
    getrusage(RUSAGE_SELF, &uso);
    return static_cast<double>(uso.ru_maxrss) / 1024.0;
}

// Whether the chosen note is the lowest (highest) pitch that sounds in a listed voicing.
bool suenaLaNotaElegida(const MotorAcordes& motor, const Dudavura& guitarra,
                        const guitarra::RegistroPosicionAcorde& r) {
    const bool bajo = motor.modoAcordesSeleccionPorNotaMasBaja;
    int extrema = -1;
    int nota = -1;
    for (int k = 0; k < guitarra.numeroCuerdas(); ++k) {
        const int f = r.arrayCuerdasTrastes[k];
        if (f < 0)
            continue;
        const int a = guitarra.obtenerOctavaEnTraste(f, k) * 12 + guitarra.obtenerNotaEnTraste(f, k);
        if (extrema < 0 || (bajo ? a < extrema : a > extrema)) {
            extrema = a;
            nota = guitarra.obtenerNotaEnTraste(f, k);
        }
    }
    return nota == motor.notaBajoOAgudaSeleccionada;
}

// What one sweep saw.
struct Barrido {
    std::vector<double> ms;
    std::vector<double> cpu;
    long listadas = 0;
    long sonandoOtraNota = 0;
    long detenidas = 0;
    int listaMaxima = 0;
};

// Every type, root and chord note, picked as lowest and as highest note. With `salida`, one line per
// run: tuning, options, type, root, mode, note, voicings listed, of them sounding another note.
void barrer(MotorAcordes& motor, const Dudavura& guitarra, bool todasLasOpciones, Barrido& b,
            std::FILE* salida) {
    const bool t = todasLasOpciones;
    motor.opciones = {t, t, t, t, t, t};
    for (const auto& acorde : base().acordes())
        for (int tonica = 0; tonica < 12; ++tonica) {
            motor.tipoAcordeSeleccionado = acorde;
            motor.tonicaSeleccionadaInt = tonica;
            motor.modoAcordesSeleccionPorNotaMasBaja = true;
            motor.procesar();
            for (const bool bajo : {true, false}) {
                motor.modoAcordesSeleccionPorNotaMasBaja = bajo;
                for (int i = 0; i < motor.numeroNotasTipoAcorde; ++i) {
                    const double c0 = cpuMs();
                    const auto t0 = std::chrono::steady_clock::now();
                    motor.seleccionarNotaMasBajaOAguda(i);
                    const auto t1 = std::chrono::steady_clock::now();
                    b.cpu.push_back(cpuMs() - c0);
                    b.ms.push_back(std::chrono::duration<double, std::milli>(t1 - t0).count());
                    long otra = 0;
                    for (int p = 0; p < motor.contadorPosicionesAcordes; ++p)
                        otra += suenaLaNotaElegida(motor, guitarra, motor.arrayPosicionesAcordes[p]) ? 0 : 1;
                    b.listadas += motor.contadorPosicionesAcordes;
                    b.sonandoOtraNota += otra;
                    b.detenidas += motor.ejecucionDetenida ? 1 : 0;
                    b.listaMaxima = std::max(b.listaMaxima, motor.contadorPosicionesAcordes);
                    if (salida)
                        std::fprintf(salida, "%s\t%d\t%s\t%d\t%d\t%d\t%d\t%ld\n",
                                     guitarra.afinacion() ? guitarra.afinacion()->id_afinacion().c_str() : "",
                                     t ? 1 : 0, acorde->id_acorde().c_str(), tonica, bajo ? 1 : 0, i,
                                     motor.contadorPosicionesAcordes, otra);
                }
            }
        }
}

void contadores(benchmark::State& state, const Barrido& b) {
    std::vector<double> ms = b.ms;
    std::sort(ms.begin(), ms.end());
    state.counters["peticiones"] = static_cast<double>(ms.size());
    state.counters["mediana_ms"] = ms.empty() ? 0.0 : ms[ms.size() / 2];
    state.counters["peor_ms"] = ms.empty() ? 0.0 : ms.back();
    std::vector<double> cpu = b.cpu;
    std::sort(cpu.begin(), cpu.end());
    state.counters["mediana_cpu_ms"] = cpu.empty() ? 0.0 : cpu[cpu.size() / 2];
    state.counters["peor_cpu_ms"] = cpu.empty() ? 0.0 : cpu.back();
    state.counters["listadas"] = static_cast<double>(b.listadas);
    state.counters["sonando_otra_nota"] = static_cast<double>(b.sonandoOtraNota);
    state.counters["detenidas"] = static_cast<double>(b.detenidas);
    state.counters["lista_maxima"] = static_cast<double>(b.listaMaxima);
}

// All options on, on one tuning: the time of every pick and what the engine kept resident.
void notaElegida(benchmark::State& state, const char* clave) {
    const auto pg = guitarraConAfinacion(state, clave);
    if (!pg)
        return;
    Base& b = base();
    Dudavura& guitarra = *pg;
    b.acordes();
    const double rssAntes = rssPicoMB();
    MotorAcordes motor(&guitarra);
    Barrido barrido;
    double cpuBarrido = 0.0;
    double msBarrido = 0.0;
    for (auto _ : state) {
        barrido = {};
        const double c0 = cpuProcesoMs();
        const auto t0 = std::chrono::steady_clock::now();
        barrer(motor, guitarra, true, barrido, nullptr);
        cpuBarrido = cpuProcesoMs() - c0;
        msBarrido = std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - t0).count();
    }
    contadores(state, barrido);
    // Per request over the whole sweep, the checks of what was listed included.
    const double peticiones = std::max<double>(1.0, static_cast<double>(barrido.ms.size()));
    state.counters["cpu_proceso_por_peticion_ms"] = cpuBarrido / peticiones;
    state.counters["ms_por_peticion"] = msBarrido / peticiones;
    // The list's pages are touched only as records are written, so this is the longest list's
    // (counted once per process: run one benchmark alone for its own figure).
    state.counters["memoria_motor_MB"] = rssPicoMB() - rssAntes;
    // What one request can touch: the longest list's records and the engine's fixed tables.
    state.counters["memoria_peticion_MB"] =
        (static_cast<double>(barrido.listaMaxima) * sizeof(guitarra::RegistroPosicionAcorde) +
         sizeof(MotorAcordes) + MotorAcordes::kCapacidadControlDuplicados * sizeof(std::int64_t) +
         (1 << 15) * (sizeof(std::uint64_t) + sizeof(std::uint32_t))) /
        (1024.0 * 1024.0);
}

void BM_NotaElegida6CuerdasTodasLasOpciones(benchmark::State& s) {
    notaElegida(s, "standard");
}
void BM_NotaElegida7CuerdasTodasLasOpciones(benchmark::State& s) {
    notaElegida(s, "standard7");
}
void BM_NotaElegidaDropA7TodasLasOpciones(benchmark::State& s) {
    notaElegida(s, "drop_a7");
}
void BM_NotaElegidaRusa7TodasLasOpciones(benchmark::State& s) {
    notaElegida(s, "russian7");
}

// The longest list there is: G maj13 with F# as lowest note on seven strings, all options on
// (10,201 voicings of some 15,800 fingerings checked). Time is the wall clock of a request; CPU
// counts only the calling thread, not the generator's own.
void BM_Maj13SieteCuerdasFaSostenidoGrave(benchmark::State& state) {
    const auto pg = guitarraConAfinacion(state, "standard7");
    if (!pg)
        return;
    std::shared_ptr<modelo::Acordes> maj13;
    for (const auto& a : base().acordes())
        if (a->id_acorde() == "maj13")
            maj13 = a;
    if (!maj13) {
        state.SkipWithError("chord type missing");
        return;
    }
    Dudavura& guitarra = *pg;
    MotorAcordes motor(&guitarra);
    motor.opciones = {true, true, true, true, true, true};
    motor.tipoAcordeSeleccionado = maj13;
    motor.tonicaSeleccionadaInt = 7;
    motor.procesar();
    for (auto _ : state) {
        motor.seleccionarNotaMasBajaOAguda(3);
        benchmark::DoNotOptimize(motor.arrayPosicionesAcordes);
    }
    state.counters["posiciones"] = motor.contadorPosicionesAcordes;
}

// A short request, as most taps are: m7 generated on every root in turn, on six or seven strings
// (the first argument), with the usual options or all of them (the second). Its time is the wall
// clock of one request, what the user waits for; beside it the CPU of the whole process per request,
// the generator's workers included.
void BM_M7Generada(benchmark::State& state) {
    const bool siete = state.range(0) == 7;
    const auto pg = guitarraConAfinacion(state, siete ? "standard7" : "standard");
    if (!pg)
        return;
    std::shared_ptr<modelo::Acordes> m7;
    for (const auto& a : base().acordes())
        if (a->id_acorde() == "m7")
            m7 = a;
    if (!m7) {
        state.SkipWithError("chord type missing");
        return;
    }
    MotorAcordes motor(pg.get());
    if (state.range(1) == 1)
        motor.ActualizarOpcionesPosicionesAcorde({true, true, true, true, true, true});
    motor.tipoAcordeSeleccionado = m7;
    int tonica = 0;
    long peticiones = 0;
    const double cpu0 = cpuProcesoMs();
    for (auto _ : state) {
        motor.tonicaSeleccionadaInt = tonica;
        tonica = (tonica + 1) % 12;
        motor.procesar();
        benchmark::DoNotOptimize(motor.arrayPosicionesAcordes);
        ++peticiones;
    }
    state.counters["cpu_proceso_ms"] =
        peticiones ? (cpuProcesoMs() - cpu0) / static_cast<double>(peticiones) : 0;
    state.counters["posiciones"] = motor.contadorPosicionesAcordes;
}

// One stored tuning (the argument indexes them by identifier), options off and on. Set
// DQ_BARRIDO_SALIDA to a file to get one line per run, to compare two builds run by run.
void BM_BarridoAfinaciones(benchmark::State& state) {
    Base* pb = baseConstruida(state);
    if (!pb)
        return;
    Base& b = *pb;
    const auto afinaciones = b.afinaciones();
    const auto indice = static_cast<std::size_t>(state.range(0));
    if (indice >= afinaciones.size()) {
        state.SkipWithError("no such tuning");
        return;
    }
    const auto pg = guitarraAfinada(state, afinaciones[indice]);
    if (!pg)
        return;
    Dudavura& guitarra = *pg;
    state.SetLabel(afinaciones[indice]->id_afinacion());
    MotorAcordes motor(&guitarra);
    std::FILE* salida = nullptr;
    if (const char* ruta = std::getenv("DQ_BARRIDO_SALIDA"))
        salida = std::fopen(ruta, "a");
    Barrido barrido;
    for (auto _ : state) {
        barrido = {};
        for (const bool todas : {false, true})
            barrer(motor, guitarra, todas, barrido, salida);
    }
    if (salida)
        std::fclose(salida);
    contadores(state, barrido);
}

BENCHMARK(BM_Generadas6CuerdasOpcionesPorDefecto)->Unit(benchmark::kMillisecond)->Iterations(3);
BENCHMARK(BM_Generadas7CuerdasTodasLasOpciones)->Unit(benchmark::kMillisecond)->Iterations(2);
BENCHMARK(BM_Recomendadas6CuerdasOpcionesPorDefecto)->Unit(benchmark::kMillisecond)->Iterations(3);
BENCHMARK(BM_NotaElegida6CuerdasTodasLasOpciones)->Unit(benchmark::kMillisecond)->Iterations(1);
BENCHMARK(BM_NotaElegida7CuerdasTodasLasOpciones)->Unit(benchmark::kMillisecond)->Iterations(1);
BENCHMARK(BM_NotaElegidaDropA7TodasLasOpciones)->Unit(benchmark::kMillisecond)->Iterations(1);
BENCHMARK(BM_NotaElegidaRusa7TodasLasOpciones)->Unit(benchmark::kMillisecond)->Iterations(1);
BENCHMARK(BM_M7Generada)->ArgsProduct({{6, 7}, {0, 1}})->UseRealTime()->Unit(benchmark::kMillisecond);
BENCHMARK(BM_Maj13SieteCuerdasFaSostenidoGrave)->Unit(benchmark::kMillisecond)->Repetitions(5);
BENCHMARK(BM_BarridoAfinaciones)->DenseRange(0, 35)->Unit(benchmark::kMillisecond)->Iterations(1);

}  // namespace
