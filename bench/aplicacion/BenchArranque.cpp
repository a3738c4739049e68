// Start-up to the first painted frame: both stores opened and loaded, the languages settled, the
// shared instrument built and home laid out and painted, offscreen, with a warm disk cache.
#include <benchmark/benchmark.h>

#include <QApplication>
#include <QPixmap>

#include <memory>

#include "aplicacion/AppDelegate.h"
#include "aplicacion/Pantallas.h"
#include "comun/CarpetaTemporal.h"
#include "plataforma/audio/DispositivoNulo.h"
#include "plataforma/preferencias/PreferenciasMemoria.h"
#include "plataforma/ui/Dispositivo.h"
#include "plataforma/ui/RegistroPantallas.h"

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

void arrancar(benchmark::State& estado, bool tableta) {
    aplicacionQt();
    ui::Dispositivo::establecer(tableta ? ui::Dispositivo::tableta() : ui::Dispositivo::telefono());
    ui::RegistroPantallas registro;
    aplicacion::registrarPantallas(registro);
    comun::CarpetaTemporal usuario{"dq_bench_arranque_"};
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
        QPixmap primerCuadro = delegado->window()->grab();
        benchmark::DoNotOptimize(primerCuadro);
        estado.PauseTiming();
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
