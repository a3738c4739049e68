// One arpeggio request per stored chord type on every root, twice over. The screen's request, from a
// chosen type to the grid, the fretboard and the staff ready (the spelling, the generator, the grid's
// reload with its boxes, the fretboard's update and the staff), on a phone and a tablet with the
// standard tuning; and the generator alone (the chord spelled as a value and its positions), on the
// first built-in tuning of 6 and of 7 strings, capo 0. Each reports the median and the worst over all
// requests (target: median 5 ms or less, worst 30 ms or less).

#include <QApplication>
#include <QEvent>

#include <benchmark/benchmark.h>

#include <algorithm>
#include <chrono>
#include <filesystem>
#include <memory>
#include <random>
#include <set>
#include <vector>

#include "arpegios/GeneradorPosicionesArpegio.h"
#include "arpegios/pantalla/SeccionArpegiosViewController.h"
#include "guitarra/Dudavura.h"
#include "modelo/Acordes.h"
#include "modelo/Afinaciones.h"
#include "plataforma/almacen/ContextoObjetos.h"
#include "plataforma/almacen/CoordinadorAlmacenes.h"
#include "plataforma/audio/DispositivoNulo.h"
#include "plataforma/preferencias/ClavesPreferencias.h"
#include "plataforma/preferencias/PreferenciasMemoria.h"
#include "plataforma/recursos/Recursos.h"
#include "plataforma/ui/Dispositivo.h"
#include "plataforma/ui/Fuentes.h"

namespace {

// The generator benchmark reads a tuning and the chord types from Base and calls the generator
// directly, with no Qt application. The screen one calls aplicacion() first, since widgets need a
// QApplication, then builds the screen over a Dudavura with a null audio device and selects root,
// category and type before timing procesar(). Both collect one time per request in a vector, which
// informar() sorts and turns into counters. Each benchmark keeps its own static Base, so its
// stores are opened once and serve both of its arguments.
QApplication& aplicacion() {
    static int argc = 1;
    // QApplication keeps references to argc and argv for its whole life, so they are static and
    // not locals.
    static char nombre[] = "bench_arpegios";
    static char* argv[] = {nombre, nullptr};
    static QApplication* app = [] {
        // The platform plugin is chosen while QApplication is constructed, so the variable must be
        // set before. Offscreen needs no display.
        qputenv("QT_QPA_PLATFORM", "offscreen");
        auto* a = new QApplication(argc, argv);
        ui::Fuentes::cargarArchivos();
        return a;
    }();
    return *app;
}

// Sorts the caller's vector in place; the median, the percentile and the worst are then read by
// position.
void informar(benchmark::State& state, std::vector<double>& ms) {
    std::sort(ms.begin(), ms.end());
    // With no requests there is no element to index and back() would be undefined, so no counters
    // are set.
    if (ms.empty())
        return;
    state.counters["peticiones"] = static_cast<double>(ms.size());
    // For an even count this is the upper of the two middle values: of 4 times, index 2, the third
    // smallest.
    state.counters["mediana_ms"] = ms[ms.size() / 2];
    // Integer arithmetic keeps the index below the size: 200 times give index 190, and a single
    // one gives 0.
    state.counters["p95_ms"] = ms[ms.size() * 95 / 100];
    state.counters["peor_ms"] = ms.back();
}

struct Base {
    // The random number in the name keeps runs, even simultaneous ones, from sharing a user store.
    std::filesystem::path carpeta = std::filesystem::temp_directory_path() /
                                    ("dq_bench_arpegios_" + std::to_string(std::random_device{}()));
    std::unique_ptr<almacen::CoordinadorAlmacenes> coordinador;
    std::unique_ptr<almacen::ContextoObjetos> contexto;
    Base() {
        coordinador = std::make_unique<almacen::CoordinadorAlmacenes>(almacen::OpcionesAlmacenes{
            recursos::rutaRecurso("DudavuQuillfretBase", "sqlite"), carpeta, "Usuario.sqlite"});
        coordinador->abrir();
        contexto = std::make_unique<almacen::ContextoObjetos>(*coordinador);
        contexto->cargar();
    }
    // The context goes first because it was built on the coordinator, and both go before the
    // folder that holds the user store. The error_code overload reports a failed removal through
    // ec instead of throwing from the destructor.
    ~Base() {
        contexto.reset();
        coordinador.reset();
        std::error_code ec;
        std::filesystem::remove_all(carpeta, ec);
    }
    // Takes the lowest identificador among the tunings with that many strings, so the order of the
    // store's rows does not matter: 9, 4 and 7 give 4. Returns null when none matches, which the
    // caller must check.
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

void BM_PeticionArpegio(benchmark::State& state) {
    static Base base;
    const auto afinacion = base.afinacionDe(static_cast<int>(state.range(0)));
    if (!afinacion) {
        state.SkipWithError("no tuning with that many strings");
        return;
    }
    arpegios::Mastil mastil;
    // afinacionDe() has already matched the count, so the fallback of 0 is not reached here.
    mastil.numeroCuerdas = afinacion->numero_cuerdas().value_or(0);
    // Fills every slot up to kMaximoCuerdas, not just the strings in use, so notaCuerda() is also
    // asked about strings beyond the tuning's own.
    for (int s = 0; s < arpegios::Mastil::kMaximoCuerdas; ++s)
        mastil.alAire[s] = afinacion->notaCuerda(s);
    // Gathered before the loop so that walking the store and casting stay out of the measured
    // times.
    std::vector<std::shared_ptr<modelo::Acordes>> tipos;
    for (const auto& o : base.contexto->objetosEntidad("Acordes"))
        if (auto a = std::dynamic_pointer_cast<modelo::Acordes>(o))
            tipos.push_back(a);

    std::vector<double> ms;
    std::size_t posiciones = 0;
    for (auto _ : state) {
        ms.clear();
        for (const auto& tipo : tipos)
            for (int raiz = 0; raiz < 12; ++raiz) {
                // The span covers spelling the chord and generating its positions. The elapsed
                // time is computed before push_back stores it, so growth of the vector is not
                // counted.
                const auto inicio = std::chrono::steady_clock::now();
                const auto acorde =
                    arpegios::NotasArpegio::desdeIntervalos(tipo->arrayIntervalosEnTipoDeAcorde(), raiz);
                const auto r = arpegios::generarPosicionesArpegios(mastil, acorde);
                benchmark::DoNotOptimize(r.posiciones.data());
                ms.push_back(
                    std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - inicio)
                        .count());
                posiciones += r.posiciones.size();
            }
    }
    state.counters["tipos"] = static_cast<double>(tipos.size());
    informar(state, ms);
}

// range(0): 0 phone, 1 tablet. Advanced mode, so the types table lists every stored type.
void BM_PeticionPantallaArpegio(benchmark::State& state) {
    aplicacion();
    static Base base;
    const bool tableta = state.range(0) == 1;
    ui::Dispositivo::establecer(tableta ? ui::Dispositivo::tableta() : ui::Dispositivo::telefono());
    guitarra::OpcionesDudavura o;
    o.contexto = base.contexto.get();
    o.dispositivo = std::make_shared<audio::DispositivoNulo>();
    auto g = std::make_shared<guitarra::Dudavura>(o);
    g->afinar(std::shared_ptr<modelo::Afinaciones>());
    // Declared before the screen, which receives a pointer to it, so that it outlives the screen.
    preferencias::PreferenciasMemoria prefs;
    prefs.escribirBool(QString::fromLatin1(preferencias::claves::configModoAvanzado), true);
    arpegios::pantalla::SeccionArpegiosViewController pantalla(
        {base.contexto.get(), g, [] { return std::string("en"); }, [] { return 1; }});
    // Preferences and size are given before viewDidLoad(), so they are already in place when it
    // runs.
    pantalla.setPreferencias(&prefs);
    pantalla.resize(tableta ? QSize(768, 1024) : QSize(375, 667));
    pantalla.viewDidLoad();
    pantalla.show();
    std::vector<double> ms;
    std::set<int> tipos;
    for (auto _ : state) {
        ms.clear();
        for (int raiz = 0; raiz < 12; ++raiz) {
            pantalla.seleccionarNota(raiz);
            // Every category in turn; its type rows (headers are skipped by the table) one request each.
            for (int categoria = 0; categoria < 64; ++categoria) {
                // The number of categories is not asked for: the walk ends when choosing the next
                // index leaves the listed ids unchanged, with 64 as a ceiling. Index 0 is exempt,
                // because the first category may already be the one shown.
                const auto antes = pantalla.idsTiposListados();
                pantalla.seleccionarCategoriaAcorde(categoria);
                const auto ids = pantalla.idsTiposListados();
                if (categoria > 0 && ids == antes)
                    break;
                // Rows include headers, so the range is twice the number of types: 10 ids try rows
                // 0 to 19, which leaves room for a header per type.
                const int filas = 2 * static_cast<int>(ids.size());
                for (int fila = 0; fila < filas; ++fila) {
                    // A copy, because it must still hold the earlier type after the next call
                    // changes the selection.
                    const auto previo = pantalla.tipoAcordeSeleccionado();
                    pantalla.seleccionarTipoAcorde(fila);
                    const auto& tipo = pantalla.tipoAcordeSeleccionado();
                    // A row that leaves the selection as it was brings no new request. Row 0 is
                    // let through, since its type may already have been selected.
                    if (!tipo || (tipo == previo && fila > 0))
                        continue;
                    // A set, because the same types come round again for each of the 12 roots and
                    // should be counted once.
                    tipos.insert(tipo->identificador());
                    // The application's loop runs between two taps and deletes what was let go.
                    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
                    // The clock starts after the selection and the deferred deletions, so only
                    // procesar() is measured.
                    const auto inicio = std::chrono::steady_clock::now();
                    pantalla.procesar();
                    ms.push_back(
                        std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - inicio)
                            .count());
                }
            }
        }
    }
    state.counters["tipos"] = static_cast<double>(tipos.size());
    informar(state, ms);
}

// One iteration is a full sweep over all requests, so the time the library prints is that of the
// sweep; the cost of a single request is in the counters.
BENCHMARK(BM_PeticionPantallaArpegio)->Arg(0)->Arg(1)->Iterations(1)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_PeticionArpegio)->Arg(6)->Arg(7)->Iterations(1)->Unit(benchmark::kMillisecond);

}  // namespace

BENCHMARK_MAIN();
