// Start-up to the first painted frame: both stores opened and loaded, the languages settled, the
// shared instrument built and home laid out and painted, offscreen, with a warm disk cache. And the
// section tabs' first visits after it, against their later ones.
#include <benchmark/benchmark.h>

#include <QApplication>
#include <QElapsedTimer>
#include <QEvent>
#include <QEventLoop>
#include <QPixmap>
#include <QTimer>

#include <sys/resource.h>
#include <unistd.h>
#include <algorithm>
#include <chrono>
#include <cstdio>
#include <memory>
#include <string>
#include <vector>

#include "aplicacion/AppDelegate.h"
#include "aplicacion/Pantallas.h"
#include "aplicacion/PrecargaSecciones.h"
#include "comun/CarpetaTemporal.h"
#include "plataforma/audio/DispositivoNulo.h"
#include "plataforma/despacho/qt/DespachadorQt.h"
#include "plataforma/preferencias/PreferenciasMemoria.h"
#include "plataforma/ui/Dispositivo.h"
#include "plataforma/ui/RegistroPantallas.h"
#include "plataforma/ui/TabBarController.h"
#include "plataforma/ui/ViewController.h"

namespace {

// The application's main queue, as main installs it.
void aplicacionQt() {
    static int argc = 1;
    static char nombre[] = "bench_aplicacion";
    static char* argv[] = {nombre, nullptr};
    if (!QApplication::instance()) {
        qputenv("QT_QPA_PLATFORM", "offscreen");
        new QApplication(argc, argv);
        static despacho::DespachadorQt cola;
        despacho::instalarDespachadorPrincipal(&cola);
    }
}

// The process's resident memory, in MiB.
double memoriaResidenteMb() {
    long paginas = 0, residentes = 0;
    if (FILE* f = std::fopen("/proc/self/statm", "r")) {
        if (std::fscanf(f, "%ld %ld", &paginas, &residentes) != 2)
            residentes = 0;
        std::fclose(f);
    }
    return static_cast<double>(residentes) * static_cast<double>(sysconf(_SC_PAGESIZE)) / (1024.0 * 1024.0);
}

// What every run shares: the Qt application, the device, the real screens and a user folder.
struct Banco {
    Banco(bool tableta, const char* carpeta) : usuario(carpeta) {
        aplicacionQt();
        ui::Dispositivo::establecer(tableta ? ui::Dispositivo::tableta() : ui::Dispositivo::telefono());
        aplicacion::registrarPantallas(registro);
    }
    // The application started as main starts it, with home shown.
    std::unique_ptr<aplicacion::AppDelegate> abrir(preferencias::PreferenciasMemoria& prefs,
                                                   bool precargar = true) {
        aplicacion::OpcionesAppDelegate o;
        o.carpetaDocumentos = usuario.ruta();
        o.opcionesGuitarra.dispositivo = std::make_shared<audio::DispositivoNulo>();
        o.preferencias = &prefs;
        o.pantallas = &registro;
        o.precargarSecciones = precargar;
        auto delegado = std::make_unique<aplicacion::AppDelegate>(std::move(o));
        aplicacion::AppDelegate::establecerCompartido(delegado.get());
        delegado->applicationDidFinishLaunching();
        return delegado;
    }
    ui::RegistroPantallas registro;
    comun::CarpetaTemporal usuario;
};

void arrancar(benchmark::State& estado, bool tableta) {
    Banco banco(tableta, "dq_bench_arranque_");
    for (auto _ : estado) {
        preferencias::PreferenciasMemoria prefs;
        auto delegado = banco.abrir(prefs);
        QPixmap primerCuadro = delegado->window()->grab();
        benchmark::DoNotOptimize(primerCuadro);
        estado.PauseTiming();
        delegado.reset();
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        estado.ResumeTiming();
    }
}

// From the tap on home's section button to the section painted; home again afterwards.
double visitar(aplicacion::AppDelegate& d, int indice) {
    const auto inicio = std::chrono::steady_clock::now();
    d.tabBarController()->setSelectedIndex(indice);
    QPixmap cuadro = d.window()->grab();
    benchmark::DoNotOptimize(cuadro);
    const double ms =
        std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - inicio).count();
    d.tabBarController()->setSelectedIndex(0);
    QCoreApplication::sendPostedEvents();
    return ms;
}

// Counts the paint events the screen gets.
class ContadorPintura : public QObject {
  public:
    int pinturas = 0;
    bool eventFilter(QObject*, QEvent* e) override {
        if (e->type() == QEvent::Paint)
            ++pinturas;
        return false;
    }
};

// The share of a core the process takes over a second of the main loop with home on view: the
// screens built beforehand must not work while hidden.
double cpuEnReposo() {
    auto cpu = [] {
        struct rusage r {};
        getrusage(RUSAGE_SELF, &r);
        return (r.ru_utime.tv_sec + r.ru_stime.tv_sec) * 1e3 +
               (r.ru_utime.tv_usec + r.ru_stime.tv_usec) / 1e3;
    };
    const double antes = cpu();
    QElapsedTimer reloj;
    reloj.start();
    QEventLoop bucle;
    QTimer::singleShot(1000, &bucle, &QEventLoop::quit);
    bucle.exec();
    return 100 * (cpu() - antes) / static_cast<double>(reloj.elapsed());
}

// Runs the main loop until the section tabs are built, as they are while the user looks at home.
void esperarPrecarga(const aplicacion::AppDelegate& d) {
    const aplicacion::PrecargaSecciones* p = d.precargaSecciones();
    if (!p)
        return;
    QEventLoop bucle;
    QTimer mirar;
    QObject::connect(&mirar, &QTimer::timeout, &bucle, [&] {
        if (p->terminada())
            bucle.quit();
    });
    mirar.start(5);
    QTimer::singleShot(20000, &bucle, &QEventLoop::quit);
    bucle.exec();
}

// The section tabs' first visits against later ones, right after start-up, on a tablet: the three
// sections from the one range(0) names (1 chords, 2 arpeggios, 3 scales), then each again, five
// times (the later visit is the median of those). Run one
// at a time (--benchmark_filter) so the costs a process pays once land on the section named.
// range(1) 1: the user opens the tabs after home has been on view while the main loop ran (the
// tabs are built in that idle time); 0: at once, each tab built on its visit. The ratio counters
// are first over later visit, to be at most 2; precarga_mb is the memory the idle building took,
// visitas_mb what the visits took after it; reposo_cpu_pct the share of a core home at rest takes
// after it.
void BM_PrimeraVisitaSeccion(benchmark::State& estado) {
    Banco banco(true, "dq_bench_visita_");
    const int indice = static_cast<int>(estado.range(0));
    const bool precargar = estado.range(1) != 0;
    static const char* const kNombres[] = {"", "acordes", "arpegios", "escalas"};
    for (auto _ : estado) {
        preferencias::PreferenciasMemoria prefs;
        auto delegado = banco.abrir(prefs, precargar);
        QPixmap primerCuadro = delegado->window()->grab();
        benchmark::DoNotOptimize(primerCuadro);
        QCoreApplication::sendPostedEvents();
        if (precargar) {
            const double antes = memoriaResidenteMb();
            QElapsedTimer reloj;
            reloj.start();
            esperarPrecarga(*delegado);
            estado.counters["precarga_ms"] = static_cast<double>(reloj.elapsed());
            estado.counters["precarga_mb"] = memoriaResidenteMb() - antes;
        }
        estado.counters["reposo_cpu_pct"] = cpuEnReposo();
        const double antesVisitas = memoriaResidenteMb();
        // A later visit takes about a frame, where one hiccup of the machine doubles it: the median
        // of a few stands for it. A first visit happens once.
        constexpr int kVueltas = 5;
        double primera[4] = {};
        std::vector<double> despues[4];
        for (int vuelta = 0; vuelta <= kVueltas; ++vuelta)
            for (int k = 0; k < 3; ++k) {
                const int i = (indice - 1 + k) % 3 + 1;
                const double ms = visitar(*delegado, i);
                if (vuelta == 0)
                    primera[i] = ms;
                else
                    despues[i].push_back(ms);
            }
        estado.counters["visitas_mb"] = memoriaResidenteMb() - antesVisitas;
        for (int i = 1; i <= 3; ++i) {
            std::nth_element(despues[i].begin(), despues[i].begin() + kVueltas / 2, despues[i].end());
            const double mediana = despues[i][kVueltas / 2];
            estado.counters[std::string("primera_") + kNombres[i] + "_ms"] = primera[i];
            estado.counters[std::string("despues_") + kNombres[i] + "_ms"] = mediana;
            estado.counters[std::string("razon_") + kNombres[i]] = primera[i] / mediana;
        }
        delegado.reset();
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    }
}

// Start-up to home's first frame as the main loop paints it (not grabbed), with the idle building
// of the section tabs on (range(0) 1) or off: the building must not make that frame later.
void BM_ArranqueHastaElPrimerCuadroPintado(benchmark::State& estado) {
    Banco banco(true, "dq_bench_pintado_");
    for (auto _ : estado) {
        preferencias::PreferenciasMemoria prefs;
        auto delegado = banco.abrir(prefs, estado.range(0) != 0);
        ContadorPintura contador;
        delegado->tabBarController()->selectedViewController()->installEventFilter(&contador);
        QElapsedTimer reloj;
        reloj.start();
        while (contador.pinturas == 0 && reloj.elapsed() < 5000)
            QCoreApplication::processEvents(QEventLoop::WaitForMoreEvents, 5);
        estado.PauseTiming();
        delegado->tabBarController()->selectedViewController()->removeEventFilter(&contador);
        delegado.reset();
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        estado.ResumeTiming();
    }
}

void BM_ArranqueHastaElPrimerCuadroTelefono(benchmark::State& s) {
    arrancar(s, false);
}
void BM_ArranqueHastaElPrimerCuadroTableta(benchmark::State& s) {
    arrancar(s, true);
}

}  // namespace

BENCHMARK(BM_ArranqueHastaElPrimerCuadroTelefono)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_ArranqueHastaElPrimerCuadroTableta)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_ArranqueHastaElPrimerCuadroPintado)->Arg(0)->Arg(1)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_PrimeraVisitaSeccion)
    ->ArgsProduct({{1, 2, 3}, {0, 1}})
    ->Iterations(1)
    ->Unit(benchmark::kMillisecond);
