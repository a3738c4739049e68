// One request of the scales screen, from a chosen scale to the grid and the fretboard ready: the
// spelling, the fingering generator, the grid's reload with its boxes, the fretboard's update and the
// staff (the tables' listing of the scale is left out), for every stored scale type on every tonic in
// each pattern mode, on a phone and a tablet with the standard tuning. Reports the median and the
// worst (target: median 5 ms or less, worst 30 ms or less); the generator alone is measured beside it.

#include <QAbstractButton>
#include <QApplication>
#include <QEvent>
#include <QTest>

#include <benchmark/benchmark.h>

#include <algorithm>
#include <array>
#include <chrono>
#include <filesystem>
#include <memory>
#include <random>
#include <vector>

#include "escalas/GeneradorPosicionesEscala.h"
#include "escalas/pantalla/SeccionEscalasViewController.h"
#include "guitarra/Dudavura.h"
#include "modelo/Afinaciones.h"
#include "modelo/Escalas.h"
#include "plataforma/almacen/ContextoObjetos.h"
#include "plataforma/almacen/CoordinadorAlmacenes.h"
#include "plataforma/audio/DispositivoNulo.h"
#include "plataforma/preferencias/PreferenciasMemoria.h"
#include "plataforma/recursos/Recursos.h"
#include "plataforma/ui/Dispositivo.h"
#include "plataforma/ui/Fuentes.h"

namespace {

QApplication& aplicacion() {
    static int argc = 1;
    static char nombre[] = "bench_escalas";
    static char* argv[] = {nombre, nullptr};
    static QApplication* app = [] {
        qputenv("QT_QPA_PLATFORM", "offscreen");
        auto* a = new QApplication(argc, argv);
        ui::Fuentes::cargarArchivos();
        return a;
    }();
    return *app;
}

struct Base {
    std::filesystem::path carpeta = std::filesystem::temp_directory_path() /
                                    ("dq_bench_escalas_" + std::to_string(std::random_device{}()));
    std::unique_ptr<almacen::CoordinadorAlmacenes> coordinador;
    std::unique_ptr<almacen::ContextoObjetos> contexto;
    std::vector<std::shared_ptr<modelo::Escalas>> escalas;
    Base() {
        coordinador = std::make_unique<almacen::CoordinadorAlmacenes>(almacen::OpcionesAlmacenes{
            recursos::rutaRecurso("DudavuQuillfretBase", "sqlite"), carpeta, "Usuario.sqlite"});
        coordinador->abrir();
        contexto = std::make_unique<almacen::ContextoObjetos>(*coordinador);
        contexto->cargar();
        for (const auto& o : contexto->objetosEntidad("Escalas"))
            if (auto e = std::dynamic_pointer_cast<modelo::Escalas>(o))
                escalas.push_back(e);
    }
    ~Base() {
        contexto.reset();
        coordinador.reset();
        std::error_code ec;
        std::filesystem::remove_all(carpeta, ec);
    }
};

void informar(benchmark::State& state, std::vector<double>& ms) {
    std::sort(ms.begin(), ms.end());
    if (ms.empty())
        return;
    state.counters["peticiones"] = static_cast<double>(ms.size());
    state.counters["mediana_ms"] = ms[ms.size() / 2];
    state.counters["p95_ms"] = ms[ms.size() * 95 / 100];
    state.counters["peor_ms"] = ms.back();
}

// range(0): 0 phone, 1 tablet.
void BM_PeticionEscala(benchmark::State& state) {
    aplicacion();
    static Base base;
    const bool tableta = state.range(0) == 1;
    ui::Dispositivo::establecer(tableta ? ui::Dispositivo::tableta() : ui::Dispositivo::telefono());
    guitarra::OpcionesDudavura o;
    o.contexto = base.contexto.get();
    o.dispositivo = std::make_shared<audio::DispositivoNulo>();
    auto g = std::make_shared<guitarra::Dudavura>(o);
    g->afinar(std::shared_ptr<modelo::Afinaciones>());
    preferencias::PreferenciasMemoria prefs;
    escalas::pantalla::SeccionEscalasViewController pantalla(
        {base.contexto.get(), g, [] { return std::string("en"); }, [] { return 1; }});
    pantalla.setPreferencias(&prefs);
    pantalla.resize(tableta ? QSize(768, 1024) : QSize(375, 667));
    pantalla.viewDidLoad();
    pantalla.show();

    std::vector<double> ms;
    for (auto _ : state) {
        ms.clear();
        for (auto modo : {escalas::ModoPatron::CAGED, escalas::ModoPatron::TresNotasPorCuerda,
                          escalas::ModoPatron::Adaptativo}) {
            pantalla.conmutarModoPatronesEscala(modo);
            for (const auto& e : base.escalas)
                for (int tonica = 0; tonica < 12; ++tonica) {
                    // The tables list the scale first, untimed; the request is what follows the choice.
                    pantalla.seleccionarTipoEscalaConTonica(e, tonica);
                    // The application's loop runs between two taps and deletes what was let go.
                    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
                    const auto inicio = std::chrono::steady_clock::now();
                    pantalla.procesar();
                    ms.push_back(
                        std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - inicio)
                            .count());
                }
        }
    }
    informar(state, ms);
}

// A tap on a tonic button of a phone's scales screen showing a long scale (seven notes, whose boxes
// take the height of the tallest strip among the positions shown), the twelve tonics in turn: the
// request with the boxes' height, the grid, the fretboard and the staff, as a finger starts it.
void BM_ToqueTonicaEscalaTelefono(benchmark::State& state) {
    aplicacion();
    static Base base;
    ui::Dispositivo::establecer(ui::Dispositivo::telefono());
    guitarra::OpcionesDudavura o;
    o.contexto = base.contexto.get();
    o.dispositivo = std::make_shared<audio::DispositivoNulo>();
    auto g = std::make_shared<guitarra::Dudavura>(o);
    g->afinar(std::shared_ptr<modelo::Afinaciones>());
    preferencias::PreferenciasMemoria prefs;
    escalas::pantalla::SeccionEscalasViewController pantalla(
        {base.contexto.get(), g, [] { return std::string("en"); }, [] { return 1; }});
    pantalla.setPreferencias(&prefs);
    pantalla.resize(375, 667);
    pantalla.viewDidLoad();
    pantalla.show();
    std::shared_ptr<modelo::Escalas> larga;
    for (const auto& e : base.escalas)
        if (escalas::NotasEscala::desdeIntervalos(e->arrayIntervalosEnTipoDeEscala(), 0).numeroNotas() == 7) {
            larga = e;
            break;
        }
    if (!larga) {
        state.SkipWithError("no seven-note scale stored");
        return;
    }
    pantalla.seleccionarTipoEscalaConTonica(larga, 0);
    pantalla.procesar();
    QCoreApplication::processEvents();
    std::array<QAbstractButton*, 12> botones{};
    for (int k = 0; k < 12; ++k) {
        botones[static_cast<std::size_t>(k)] =
            pantalla.findChild<QAbstractButton*>(QStringLiteral("botonNota%1").arg(k));
        if (!botones[static_cast<std::size_t>(k)]) {
            state.SkipWithError("no tonic buttons on screen");
            return;
        }
    }
    int tonica = 0;
    for (auto _ : state) {
        state.PauseTiming();
        tonica = (tonica + 7) % 12;
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        state.ResumeTiming();
        QTest::mouseClick(botones[static_cast<std::size_t>(tonica)], Qt::LeftButton);
    }
}

void BM_GeneradorEscala(benchmark::State& state) {
    static Base base;
    escalas::Mastil m;
    m.numeroCuerdas = 6;
    m.alAire = {4, 11, 7, 2, 9, 4, -1};
    std::vector<double> ms;
    for (auto _ : state) {
        ms.clear();
        for (auto modo : {escalas::ModoPatron::CAGED, escalas::ModoPatron::TresNotasPorCuerda,
                          escalas::ModoPatron::Adaptativo})
            for (const auto& e : base.escalas)
                for (int tonica = 0; tonica < 12; ++tonica) {
                    const auto notas =
                        escalas::NotasEscala::desdeIntervalos(e->arrayIntervalosEnTipoDeEscala(), tonica);
                    const auto inicio = std::chrono::steady_clock::now();
                    auto r = escalas::generarPosicionesEscalas(m, notas, tonica, modo);
                    benchmark::DoNotOptimize(r);
                    ms.push_back(
                        std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - inicio)
                            .count());
                }
    }
    informar(state, ms);
}

BENCHMARK(BM_PeticionEscala)->Arg(0)->Arg(1)->Iterations(1)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_GeneradorEscala)->Iterations(1)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_ToqueTonicaEscalaTelefono)->Unit(benchmark::kMillisecond);

}  // namespace

BENCHMARK_MAIN();
