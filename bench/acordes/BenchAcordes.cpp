// From a tap on a chord type to the grid ready: the request, the grid's reload and the fretboard's
// update, on the chords screen with the shipped base store, in advanced mode (every stored type) on
// every root, for 6 and 7 strings. Reports the median and the worst over all of them (target: median
// 16 ms or less, one frame; worst 100 ms or less), and the CPU time of the whole process, every
// thread: a tap's own, and the mean over the run, which also counts what threads burn between taps.

#include <QApplication>
#include <QEvent>
#include <QTest>

#include <benchmark/benchmark.h>

#include <time.h>

#include <algorithm>
#include <chrono>
#include <filesystem>
#include <memory>
#include <random>
#include <vector>

#include "acordes/SeccionAcordesViewController.h"
#include "guitarra/Dudavura.h"
#include "modelo/Afinaciones.h"
#include "plataforma/almacen/ContextoObjetos.h"
#include "plataforma/almacen/CoordinadorAlmacenes.h"
#include "plataforma/audio/DispositivoNulo.h"
#include "plataforma/preferencias/PreferenciasMemoria.h"
#include "plataforma/recursos/Recursos.h"
#include "plataforma/ui/Dispositivo.h"
#include "plataforma/ui/Fuentes.h"
#include "plataforma/ui/TablaView.h"
#include "vistas/botones/BotonConfiguracionView.h"

namespace {

QApplication& aplicacion() {
    static int argc = 1;
    static char nombre[] = "bench_acordes";
    static char* argv[] = {nombre, nullptr};
    static QApplication* app = [] {
        qputenv("QT_QPA_PLATFORM", "offscreen");
        auto* a = new QApplication(argc, argv);
        ui::Fuentes::cargarArchivos();
        return a;
    }();
    return *app;
}

// CPU time of the process, all its threads, in ms.
double cpuProcesoMs() {
    timespec t{};
    clock_gettime(CLOCK_PROCESS_CPUTIME_ID, &t);
    return static_cast<double>(t.tv_sec) * 1e3 + static_cast<double>(t.tv_nsec) / 1e6;
}

double mediana(std::vector<double>& v) {
    std::sort(v.begin(), v.end());
    return v.empty() ? 0.0 : v[v.size() / 2];
}

struct Base {
    std::filesystem::path carpeta = std::filesystem::temp_directory_path() /
                                    ("dq_bench_acordes_" + std::to_string(std::random_device{}()));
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

void BM_TipoAcordeHastaGrid(benchmark::State& state) {
    aplicacion();
    static Base base;
    const int cuerdas = static_cast<int>(state.range(0));
    ui::Dispositivo::establecer(ui::Dispositivo::tableta());
    guitarra::OpcionesDudavura o;
    o.contexto = base.contexto.get();
    o.dispositivo = std::make_shared<audio::DispositivoNulo>();
    auto g = std::make_shared<guitarra::Dudavura>(o);
    if (!g->afinar(base.afinacionDe(cuerdas))) {
        state.SkipWithError("no tuning with that many strings");
        return;
    }
    preferencias::PreferenciasMemoria prefs;
    prefs.escribirBool("configModoAvanzado", true);
    acordes::SeccionAcordesViewController pantalla(
        {base.contexto.get(), g, [] { return std::string("en"); }, [] { return 1; }});
    pantalla.setPreferencias(&prefs);
    pantalla.resize(768, 1024);
    pantalla.viewDidLoad();
    pantalla.show();
    auto* categorias = pantalla.findChild<ui::TablaView*>("categoriasAcordeTableView");

    std::vector<double> ms;
    std::vector<double> cpu;
    double cpuRecorrido = 0.0;
    double msRecorrido = 0.0;
    for (auto _ : state) {
        ms.clear();
        cpu.clear();
        const double cpu0 = cpuProcesoMs();
        const auto t0 = std::chrono::steady_clock::now();
        for (int c = 0; c < categorias->numeroFilas(0); ++c) {
            pantalla.seleccionarCategoriaAcorde(c);
            for (int t = 0; t < static_cast<int>(pantalla.idsTiposListados().size()); ++t) {
                for (int raiz = 0; raiz < 12; ++raiz) {
                    pantalla.seleccionarFundamental(raiz);
                    // The application's loop runs between two taps and deletes what was let go (the
                    // animations a tap replaces); without it they pile up and slow every later tap.
                    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
                    const double cpuInicio = cpuProcesoMs();
                    const auto inicio = std::chrono::steady_clock::now();
                    pantalla.seleccionarTipoAcorde(t);
                    ms.push_back(
                        std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - inicio)
                            .count());
                    cpu.push_back(cpuProcesoMs() - cpuInicio);
                }
            }
        }
        cpuRecorrido = cpuProcesoMs() - cpu0;
        msRecorrido =
            std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - t0).count();
    }
    if (ms.empty())
        return;
    const auto n = static_cast<double>(ms.size());
    state.counters["peticiones"] = n;
    state.counters["mediana_cpu_ms"] = mediana(cpu);
    state.counters["peor_cpu_ms"] = cpu.back();
    state.counters["cpu_por_peticion_ms"] = cpuRecorrido / n;
    state.counters["ms_por_peticion"] = msRecorrido / n;
    state.counters["mediana_ms"] = mediana(ms);
    state.counters["peor_ms"] = ms.back();
    state.counters["p95_ms"] = ms[ms.size() * 95 / 100];
}

BENCHMARK(BM_TipoAcordeHastaGrid)->Arg(6)->Arg(7)->Iterations(1)->Unit(benchmark::kMillisecond);

// One tap on a chord type's row, as a finger gives it, on a tablet whose settings button shows the
// tuning, the capo and the hand beside the types: the request, the grid and the fretboard, and the
// layout pass that sizes the button by its texts. The rows of the first category in turn, on C.
void BM_ToqueTipoAcordeConBotonAjustes(benchmark::State& state) {
    aplicacion();
    static Base base;
    const int cuerdas = static_cast<int>(state.range(0));
    ui::Dispositivo::establecer(ui::Dispositivo::tableta());
    guitarra::OpcionesDudavura o;
    o.contexto = base.contexto.get();
    o.dispositivo = std::make_shared<audio::DispositivoNulo>();
    auto g = std::make_shared<guitarra::Dudavura>(o);
    if (!g->afinar(base.afinacionDe(cuerdas))) {
        state.SkipWithError("no tuning with that many strings");
        return;
    }
    preferencias::PreferenciasMemoria prefs;
    prefs.escribirBool("configModoAvanzado", true);
    acordes::SeccionAcordesViewController pantalla(
        {base.contexto.get(), g, [] { return std::string("en"); }, [] { return 1; }});
    pantalla.setPreferencias(&prefs);
    pantalla.resize(768, 1024);
    pantalla.viewDidLoad();
    pantalla.show();
    QCoreApplication::processEvents();
    const auto* boton = pantalla.findChild<vistas::BotonConfiguracionView*>("botonConfiguracion");
    auto* tipos = pantalla.findChild<ui::TablaView*>("tiposTableView");
    if (!boton || !boton->isVisible() || !boton->esTableta() || !tipos || tipos->numeroFilas(0) < 2) {
        state.SkipWithError("no tablet settings button or chord types on screen");
        return;
    }
    const int filas = std::min(tipos->numeroFilas(0), 12);
    const int ajustesAntes = boton->vecesDispuesto();
    int fila = 0;
    for (auto _ : state) {
        state.PauseTiming();
        fila = (fila + 1) % filas;
        tipos->desplazarAFila({0, fila}, ui::PosicionDesplazamiento::Ninguna, false);
        const QPointF punto = tipos->rectanguloFila({0, fila}).center() - tipos->offsetContenido();
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        state.ResumeTiming();
        QTest::mouseClick(tipos, Qt::LeftButton, {}, punto.toPoint());
    }
    state.counters["filas"] = filas;
    // How often a tap fitted the button's texts again: none, as its tuning, capo, hand and frame stay.
    state.counters["ajustes_boton_por_toque"] =
        static_cast<double>(boton->vecesDispuesto() - ajustesAntes) / static_cast<double>(state.iterations());
}

BENCHMARK(BM_ToqueTipoAcordeConBotonAjustes)->Arg(6)->Arg(7)->Unit(benchmark::kMillisecond);

}  // namespace

BENCHMARK_MAIN();
