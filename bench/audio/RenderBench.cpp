/*
 * Measures what the audio engine spends on rendering, with no sound hardware: a stub device
 * captures the engine's output client, and each benchmark loop calls that client's render method
 * directly with a fixed block size. One load is eight players holding long tones; the other is a
 * single player whose listener queues clicks from inside the render callbacks. Both loops
 * dereference the captured client unchecked, so the engine has to open the output before the first
 * iteration.
 */
#include <benchmark/benchmark.h>

#include <cmath>
#include <memory>
#include <vector>

#include "plataforma/audio/MotorAudio.h"
#include "plataforma/audio/OyenteRender.h"

namespace {

constexpr double kTasa = 48000.0;

// A device that only remembers its client, so the benchmark calls the render callback itself.
class DispositivoBanco final : public audio::DispositivoAudio {
  public:
    bool abrirSalida(audio::ClienteSalida* c, double) override {
        cliente = c;
        return true;
    }
    void cerrarSalida() override { cliente = nullptr; }
    bool salidaAbierta() const override { return cliente != nullptr; }
    bool abrirEntrada(audio::ClienteEntrada*, double) override { return false; }
    void cerrarEntrada() override {}
    bool entradaAbierta() const override { return false; }
    std::vector<std::string> dispositivosSalida() const override { return {"banco"}; }
    std::vector<std::string> dispositivosEntrada() const override { return {}; }
    std::string ultimoError() const override { return {}; }
    // Not owned. Null means closed, so this pointer doubles as the open flag.
    audio::ClienteSalida* cliente = nullptr;
};

// The length is truncated to whole samples: 0.04 s gives 1920. Phase is computed from the index in
// double, so no error builds up over a long tone.
audio::BufferPcmPtr tono(double segundos, double hz) {
    std::vector<float> m(static_cast<std::size_t>(segundos * kTasa));
    for (std::size_t i = 0; i < m.size(); ++i)
        m[i] = 0.3f * static_cast<float>(std::sin(2 * M_PI * hz * static_cast<double>(i) / kTasa));
    return audio::BufferPcm::crear(std::move(m), kTasa);
}

// Call it after the loop, when the iteration count is final. For example, 1000 blocks of 256
// frames are 5.33 s of audio; rendered in 0.0533 s they report 0.01.
void informar(benchmark::State& estado, int frames) {
    // Wall time spent per second of audio rendered: 0.01 means 1 % of one core in real time.
    estado.counters["fraccion_tiempo_real"] =
        benchmark::Counter(static_cast<double>(estado.iterations()) * frames / kTasa,
                           benchmark::Counter::kIsRate | benchmark::Counter::kInvert);
}

// Eight string players each sounding a long note (two overlapping on every player after a retrigger).
void BM_OchoReproductores(benchmark::State& estado) {
    const int frames = static_cast<int>(estado.range(0));
    const int vocesPorReproductor = static_cast<int>(estado.range(1));
    auto dispositivo = std::make_shared<DispositivoBanco>();
    audio::MotorAudio motor(dispositivo, kTasa);
    std::vector<audio::NodoReproductor*> p;
    std::vector<audio::BufferPcmPtr> notas;
    for (int i = 0; i < 8; ++i) {
        p.push_back(motor.crearReproductor());
        p.back()->fijarVolumen(0.5f);
        notas.push_back(tono(30.0, 82.4 * (i + 1)));
    }
    motor.iniciar();
    auto rearmar = [&] {
        for (int i = 0; i < 8; ++i) {
            p[i]->detener();
            for (int v = 0; v < vocesPorReproductor; ++v)
                p[i]->programar(notas[i], v * 441);
            p[i]->reproducir();
        }
    };
    rearmar();
    std::vector<float> salida(static_cast<std::size_t>(frames));
    const audio::InfoBloque info{};
    // Re-arming every 25 s keeps the 30 s tones from running out. With 256 frames, 4687.5
    // truncates to 4687 blocks. The re-arm itself is timed, but falls on one block in 4687.
    const std::int64_t bloquesPorRearme = static_cast<std::int64_t>(25.0 * kTasa / frames);
    std::int64_t n = 0;
    for (auto _ : estado) {
        dispositivo->cliente->renderizar(salida.data(), frames, info);
        benchmark::DoNotOptimize(salida.data());
        if (++n % bloquesPorRearme == 0)
            rearmar();
    }
    informar(estado, frames);
}
// Arguments are frames per block, then notes per player.
BENCHMARK(BM_OchoReproductores)->Args({256, 1})->Args({256, 2})->Args({64, 1})->Args({4096, 1});

// A render-thread beat scheduler at 330 bpm sixteenths with five beats queued ahead.
struct Pulsos final : audio::OyenteRender {
    audio::BufferPcmPtr click = tono(0.04, 1000);
    // About 2181.8 frames, longer than the 1920-frame click, so successive clicks don't overlap.
    double paso = static_cast<float>(kTasa * static_cast<double>(60.f / 330.f * 0.25f));
    double siguiente = 0;
    int programados = 0;
    bool arrancado = false;
    // The position stays fractional and is truncated only when scheduling (0, 2181, 4363, 6545),
    // so rounding doesn't accumulate. A refused beat advances nothing and is retried on the next
    // call.
    void llenar(audio::ControlRender& c) {
        while (programados < 5 && c.programar(click.get(), static_cast<std::int64_t>(siguiente), 1)) {
            ++programados;
            siguiente += paso;
        }
    }
    void alComenzarBloque(audio::ControlRender& c) noexcept override {
        if (!arrancado) {
            arrancado = true;
            c.reproducir();
            llenar(c);
        }
    }
    void alCompletar(std::uint32_t, bool, audio::ControlRender& c) noexcept override {
        // Each completion frees one slot, which the refill takes at once.
        --programados;
        llenar(c);
    }
};

void BM_Metronomo(benchmark::State& estado) {
    const int frames = static_cast<int>(estado.range(0));
    auto dispositivo = std::make_shared<DispositivoBanco>();
    audio::MotorAudio motor(dispositivo, kTasa);
    Pulsos pulsos;
    motor.crearReproductor()->fijarOyenteRender(&pulsos);
    motor.iniciar();
    std::vector<float> salida(static_cast<std::size_t>(frames));
    for (auto _ : estado) {
        dispositivo->cliente->renderizar(salida.data(), frames, audio::InfoBloque{});
        benchmark::DoNotOptimize(salida.data());
    }
    informar(estado, frames);
}
BENCHMARK(BM_Metronomo)->Arg(256)->Arg(64);

}  // namespace
