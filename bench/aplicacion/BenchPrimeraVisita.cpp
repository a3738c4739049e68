// The section tabs' first visits against later ones: from the tap on home's section button to the
// screen painted, offscreen, right after start-up. Each benchmark starts the application afresh and
// visits the three sections, beginning with the one it names (home in between), then each again; run
// one at a time (--benchmark_filter) so the costs a process pays once land on the section named.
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
    static char nombre[] = "bench_primera_visita";
    static char* argv[] = {nombre, nullptr};
    if (!QApplication::instance()) {
        qputenv("QT_QPA_PLATFORM", "offscreen");
        new QApplication(argc, argv);
    }
}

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

// range(0): the tab index visited first (1 chords, 2 arpeggios, 3 scales).
void BM_PrimeraVisitaSeccion(benchmark::State& estado) {
    aplicacionQt();
    ui::Dispositivo::establecer(ui::Dispositivo::tableta());
    ui::RegistroPantallas registro;
    aplicacion::registrarPantallas(registro);
    comun::CarpetaTemporal usuario{"dq_bench_visita_"};
    const int indice = static_cast<int>(estado.range(0));
    for (auto _ : estado) {
        preferencias::PreferenciasMemoria prefs;
        aplicacion::OpcionesAppDelegate o;
        o.carpetaDocumentos = usuario.ruta();
        o.opcionesGuitarra.dispositivo = std::make_shared<audio::DispositivoNulo>();
        o.preferencias = &prefs;
        o.pantallas = &registro;
        auto delegado = std::make_unique<aplicacion::AppDelegate>(std::move(o));
        aplicacion::AppDelegate::establecerCompartido(delegado.get());
        delegado->applicationDidFinishLaunching();
        QCoreApplication::sendPostedEvents();
        static const char* const kNombres[] = {"", "acordes", "arpegios", "escalas"};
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

}  // namespace

BENCHMARK(BM_PrimeraVisitaSeccion)->Arg(1)->Arg(2)->Arg(3)->Iterations(1)->Unit(benchmark::kMillisecond);
