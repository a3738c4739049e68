// Start-up to the first painted frame: both stores opened and loaded, the languages settled, the
// shared instrument built and home laid out and painted, offscreen, with a warm disk cache. And the
// section tabs' first visits after it, against their later ones.
#include <benchmark/benchmark.h>

#include <QApplication>
#include <QPixmap>

#include <chrono>
#include <memory>
#include <string>

#include "aplicacion/AppDelegate.h"
#include "aplicacion/Pantallas.h"
#include "comun/CarpetaTemporal.h"
#include "plataforma/audio/DispositivoNulo.h"
#include "plataforma/preferencias/PreferenciasMemoria.h"
#include "plataforma/ui/Dispositivo.h"
#include "plataforma/ui/RegistroPantallas.h"
#include "plataforma/ui/TabBarController.h"

namespace {

void aplicacionQt() {
    static int argc = 1;
    static char nombre[] = "bench_aplicacion";
    static char* argv[] = {nombre, nullptr};
    if (!QApplication::instance()) {
        qputenv("QT_QPA_PLATFORM", "offscreen");
        new QApplication(argc, argv);
    }
}

// The application started as main starts it, with home shown, over a user store in `usuario`.
std::unique_ptr<aplicacion::AppDelegate> nuevaAplicacion(preferencias::PreferenciasMemoria& prefs,
                                                         ui::RegistroPantallas& registro,
                                                         const comun::CarpetaTemporal& usuario) {
    aplicacion::OpcionesAppDelegate o;
    o.carpetaDocumentos = usuario.ruta();
    o.opcionesGuitarra.dispositivo = std::make_shared<audio::DispositivoNulo>();
    o.preferencias = &prefs;
    o.pantallas = &registro;
    auto delegado = std::make_unique<aplicacion::AppDelegate>(std::move(o));
    aplicacion::AppDelegate::establecerCompartido(delegado.get());
    delegado->applicationDidFinishLaunching();
    return delegado;
}

void arrancar(benchmark::State& estado, bool tableta) {
    aplicacionQt();
    ui::Dispositivo::establecer(tableta ? ui::Dispositivo::tableta() : ui::Dispositivo::telefono());
    ui::RegistroPantallas registro;
    aplicacion::registrarPantallas(registro);
    comun::CarpetaTemporal usuario{"dq_bench_arranque_"};
    for (auto _ : estado) {
        preferencias::PreferenciasMemoria prefs;
        auto delegado = nuevaAplicacion(prefs, registro, usuario);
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

// The section tabs' first visits against later ones, right after start-up, on a tablet: the three
// sections from the one range(0) names (1 chords, 2 arpeggios, 3 scales), then each again. Run one
// at a time (--benchmark_filter) so the costs a process pays once land on the section named.
void BM_PrimeraVisitaSeccion(benchmark::State& estado) {
    aplicacionQt();
    ui::Dispositivo::establecer(ui::Dispositivo::tableta());
    ui::RegistroPantallas registro;
    aplicacion::registrarPantallas(registro);
    comun::CarpetaTemporal usuario{"dq_bench_visita_"};
    const int indice = static_cast<int>(estado.range(0));
    static const char* const kNombres[] = {"", "acordes", "arpegios", "escalas"};
    for (auto _ : estado) {
        preferencias::PreferenciasMemoria prefs;
        auto delegado = nuevaAplicacion(prefs, registro, usuario);
        QCoreApplication::sendPostedEvents();
        for (int vuelta : {0, 1})
            for (int k = 0; k < 3; ++k) {
                const int i = (indice - 1 + k) % 3 + 1;
                estado.counters[std::string(vuelta ? "despues_" : "primera_") + kNombres[i] + "_ms"] =
                    visitar(*delegado, i);
            }
        delegado.reset();
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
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
BENCHMARK(BM_PrimeraVisitaSeccion)->Arg(1)->Arg(2)->Arg(3)->Iterations(1)->Unit(benchmark::kMillisecond);
