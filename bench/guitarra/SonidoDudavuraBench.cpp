// Cost of the instrument's sound: rendering a block with every string player sounding, and the
// main-thread work of a strum and of a pattern request.

#include <benchmark/benchmark.h>

#include "guitarra/Dudavura.h"
#include "plataforma/audio/DispositivoOffline.h"
#include "plataforma/audio/MotorAudio.h"
#include "plataforma/audio/NodoReproductor.h"
#include "plataforma/despacho/DespachadorVirtual.h"

using guitarra::DescripcionAfinacion;
using guitarra::Dudavura;
using guitarra::OpcionesDudavura;
using guitarra::PatronCuerdasTrastes;
using guitarra::RegistroPosicionAcorde;

namespace {

constexpr int kTasa = 48000;
constexpr std::int64_t kLongitudMuestra = 1 << 22;  // about 87 s: nothing ends while measuring

audio::BufferPcmPtr muestraLarga() {
    static const auto m = [] {
        std::vector<float> x(kLongitudMuestra);
        for (std::size_t i = 0; i < x.size(); ++i)
            x[i] = 0.25f * static_cast<float>((i * 2654435761u) % 1000) / 1000.0f;
        return audio::BufferPcm::crear(std::move(x), kTasa);
    }();
    return m;
}

OpcionesDudavura opciones(std::shared_ptr<audio::DispositivoOffline> d, despacho::Despachador* despachador) {
    OpcionesDudavura o;
    o.dispositivo = std::move(d);
    o.despachador = despachador;
    o.buscarRecurso = [](const std::string& nombre, const std::string& tipo) {
        return std::filesystem::path("/muestras") / (nombre + "." + tipo);
    };
    o.cargarMuestra = [](const std::filesystem::path&, double) { return muestraLarga(); };
    return o;
}

DescripcionAfinacion sieteCuerdas() {
    DescripcionAfinacion a;
    a.numeroCuerdas = 7;
    a.arrayCuerdasNotas = {4, 11, 7, 2, 9, 4, 11, -1};
    a.arrayCuerdasOctavas = {4, 3, 3, 3, 2, 2, 1, -1};
    return a;
}

// Renders 256-frame blocks with all eight string players sounding; "fraccion_tiempo_real" is the
// render time over the block's duration (0.01 means 1 % of the audio thread's budget).
void RenderBloque256OchoReproductores(benchmark::State& state) {
    despacho::DespachadorVirtual despachador;
    auto dispositivo = std::make_shared<audio::DispositivoOffline>();
    Dudavura guitarra(opciones(dispositivo, &despachador));
    guitarra.afinar(sieteCuerdas());
    auto& motor = guitarra.audioPlayerEngine();
    auto sonarTodos = [&] {
        guitarra.pararSonidosEnProgreso();
        motor.iniciar();
        for (int i = 0; i < Dudavura::kReproductores; ++i) {
            motor.reproductor(i)->programar(muestraLarga(), 0);
            motor.reproductor(i)->reproducir();
        }
        dispositivo->ejecutar(256);
    };
    sonarTodos();
    std::int64_t frames = 0;
    for (auto _ : state) {
        if (frames + 256 >= kLongitudMuestra - 4096) {
            state.PauseTiming();
            sonarTodos();
            frames = 0;
            state.ResumeTiming();
        }
        dispositivo->ejecutar(256);
        frames += 256;
        dispositivo->vaciarSalida();
    }
    state.counters["fraccion_tiempo_real"] =
        benchmark::Counter(static_cast<double>(state.iterations()) * 256.0 / kTasa,
                           benchmark::Counter::kIsRate | benchmark::Counter::kInvert);
}
BENCHMARK(RenderBloque256OchoReproductores);

// A strum of seven strings: silencing, sample lookups and scheduling on the main thread.
void RasgueoSieteCuerdas(benchmark::State& state) {
    despacho::DespachadorVirtual despachador;
    auto dispositivo = std::make_shared<audio::DispositivoOffline>();
    Dudavura guitarra(opciones(dispositivo, &despachador));
    guitarra.afinar(sieteCuerdas());
    RegistroPosicionAcorde r{};
    const int trastes[7] = {3, 3, 4, 5, 5, 3, -1};
    for (int s = 0; s < 7; ++s)
        r.arrayCuerdasTrastes[s] = trastes[s];
    for (auto _ : state) {
        guitarra.tocarPosicionAcorde(&r);
        dispositivo->ejecutar(64);  // lets the engine take the commands
        dispositivo->vaciarSalida();
    }
}
BENCHMARK(RasgueoSieteCuerdas);

// Requesting a full scale pattern (two octaves over six strings) and cancelling it again.
void PedirPatron(benchmark::State& state) {
    despacho::DespachadorVirtual despachador;
    auto dispositivo = std::make_shared<audio::DispositivoOffline>();
    Dudavura guitarra(opciones(dispositivo, &despachador));
    guitarra.afinar(sieteCuerdas());
    auto p = PatronCuerdasTrastes::vacio();
    for (int s = 0; s < 6; ++s)
        for (int f = 2; f <= 5; ++f)
            if ((s + f) % 3)
                p.fijar(s, f, (guitarra.obtenerNotaEnTraste(f, s)));
    for (auto _ : state) {
        guitarra.tocarPatron(&p);
        benchmark::DoNotOptimize(guitarra.pasosPatronPendientes());
    }
    guitarra.tocarPatron(nullptr);
}
BENCHMARK(PedirPatron);

}  // namespace
