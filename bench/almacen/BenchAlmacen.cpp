// Start-up cost of the stores (open both, load every row once) and the cost of the first fetch of
// each entity, over the real compiled base store.
#include <benchmark/benchmark.h>

#include <filesystem>
#include <random>

#include "modelo/Acordes.h"
#include "modelo/Afinaciones.h"
#include "modelo/AfinacionesFavoritas.h"
#include "modelo/CategoriasAcordes.h"
#include "modelo/CategoriasAfinaciones.h"
#include "modelo/CategoriasEscalas.h"
#include "modelo/Escalas.h"
#include "modelo/Notas.h"
#include "modelo/PosicionesAcordesRecomendadas.h"
#include "plataforma/almacen/ContextoObjetos.h"
#include "plataforma/almacen/ControladorResultados.h"
#include "plataforma/almacen/CoordinadorAlmacenes.h"

using modelo::AfinacionesFavoritas;
using modelo::CategoriasAcordes;
using modelo::CategoriasAfinaciones;
using modelo::CategoriasEscalas;
using modelo::Notas;

namespace fs = std::filesystem;
using namespace almacen;

namespace {

// The three benchmarks open a CoordinadorAlmacenes with opciones() and load a ContextoObjetos on
// top of it. The start-up one repeats both inside its timed loop, while the two search ones do
// them once beforehand and time only the ControladorResultados. The user folder is a
// function-local static: its random name is drawn and the folder created on the first call, and
// later calls return the same path, so the runs of one process share it. Coordinator, context and
// controller are declared in that order because each is built on the one before, and they are
// destroyed in reverse.
fs::path carpetaUsuario() {
    static const fs::path c = [] {
        std::random_device r;
        fs::path p = fs::temp_directory_path() / ("dq_bench_almacen_" + std::to_string(r()));
        fs::create_directories(p);
        return p;
    }();
    return c;
}

// The braces fill OpcionesAlmacenes by position: base store, user folder, user file name.
// Reordering its fields would change what these values mean.
OpcionesAlmacenes opciones() {
    return {DQ_STORE_BASE, carpetaUsuario(), "DudavuQuillfretUsuario.sqlite"};
}

// Coordinator and context are locals of the loop body, so tearing them down is timed together with
// opening and loading.
void BM_AbrirAlmacenesYCargar(benchmark::State& estado) {
    std::size_t objetos = 0;
    for (auto _ : estado) {
        CoordinadorAlmacenes c(opciones());
        // SkipWithError only marks the run as failed and does not leave the loop, so the return
        // has to follow it.
        if (!c.abrir()) {
            estado.SkipWithError(c.error().c_str());
            return;
        }
        ContextoObjetos ctx(c);
        if (!ctx.cargar()) {
            estado.SkipWithError(ctx.ultimoError().c_str());
            return;
        }
        // Reset on every pass so that the counter gives the objects of one load: three passes over
        // 1000 objects report 1000, not 3000.
        objetos = 0;
        // Walking the schema instead of a fixed list lets an entity added to it enter the total
        // without a change here.
        for (const auto& e : EsquemaModelo::instancia().entidades())
            objetos += ctx.objetosEntidad(e.nombre).size();
        benchmark::DoNotOptimize(objetos);
    }
    estado.counters["objetos"] = static_cast<double>(objetos);
}
BENCHMARK(BM_AbrirAlmacenesYCargar)->Unit(benchmark::kMillisecond);

// The first fetch a screen makes: controller built, predicate-free fetch sorted and sectioned.
void BM_PrimeraBusqueda(benchmark::State& estado, PeticionBusqueda peticion) {
    CoordinadorAlmacenes c(opciones());
    if (!c.abrir()) {
        estado.SkipWithError(c.error().c_str());
        return;
    }
    ContextoObjetos ctx(c);
    // Loading stays ahead of the loop, so its cost is not part of the search time.
    ctx.cargar();
    std::size_t n = 0;
    for (auto _ : estado) {
        // Built again on each pass, so construction is timed with the search. Moving it out of the
        // loop would measure a repeated search on a live controller, as BM_BusquedaConPredicado
        // does.
        ControladorResultados<> controlador(ctx, peticion);
        controlador.ejecutar();
        n = controlador.objetos().size();
        benchmark::DoNotOptimize(controlador.secciones().data());
    }
    estado.counters["filas"] = static_cast<double>(n);
}
BENCHMARK_CAPTURE(BM_PrimeraBusqueda, Notas,
                  PeticionBusqueda{"Notas", {}, {{"identificador"}}, "identificador", 0, "RootNotas"});
// categoria leads the sort and is also the section field, so the rows of one section come out next
// to each other, ordered by identificador within it.
BENCHMARK_CAPTURE(BM_PrimeraBusqueda, Acordes,
                  PeticionBusqueda{"Acordes", {}, {{"categoria"}, {"identificador"}}, "categoria", 0, ""});
BENCHMARK_CAPTURE(BM_PrimeraBusqueda, CategoriasAcordes,
                  PeticionBusqueda{"CategoriasAcordes", {}, {{"identificador"}}, "", 0, ""});
BENCHMARK_CAPTURE(BM_PrimeraBusqueda, Escalas,
                  PeticionBusqueda{"Escalas", {}, {{"categoria"}, {"identificador"}}, "categoria", 0, ""});
BENCHMARK_CAPTURE(BM_PrimeraBusqueda, CategoriasEscalas,
                  PeticionBusqueda{"CategoriasEscalas", {}, {{"identificador"}}, "", 0, ""});
BENCHMARK_CAPTURE(BM_PrimeraBusqueda, Afinaciones,
                  PeticionBusqueda{
                      "Afinaciones", {}, {{"categoria"}, {"identificador"}}, "categoria", 100, ""});
// Within a category these rows are ordered by nombre_usuario, a text, where the other lists
// sectioned by categoria use identificador.
BENCHMARK_CAPTURE(BM_PrimeraBusqueda, AfinacionesUsuario,
                  PeticionBusqueda{
                      "AfinacionesUsuario", {}, {{"categoria"}, {"nombre_usuario"}}, "categoria", 0, ""});
BENCHMARK_CAPTURE(BM_PrimeraBusqueda, CategoriasAfinaciones,
                  PeticionBusqueda{"CategoriasAfinaciones", {}, {{"identificador"}}, "", 0, ""});
BENCHMARK_CAPTURE(BM_PrimeraBusqueda, AfinacionesFavoritas,
                  PeticionBusqueda{"AfinacionesFavoritas", {}, {{"identificador"}}, "", 0, ""});
BENCHMARK_CAPTURE(BM_PrimeraBusqueda, PosicionesAcordesRecomendadas,
                  PeticionBusqueda{"PosicionesAcordesRecomendadas", {}, {{"identificador"}}, "", 0, ""});

// The searches screens repeat while the user works: a name search with folding and the
// recommended-voicings lookup of a chord request.
void BM_BusquedaConPredicado(benchmark::State& estado, std::string entidad, std::string formato,
                             std::vector<Valor> args) {
    CoordinadorAlmacenes c(opciones());
    if (!c.abrir()) {
        estado.SkipWithError(c.error().c_str());
        return;
    }
    ContextoObjetos ctx(c);
    ctx.cargar();
    // One controller serves all passes. Each pass sets the predicate again before running it, so
    // the time covers both steps.
    ControladorResultados<> controlador(ctx, {entidad, {}, {{"identificador"}}, "", 0, ""});
    for (auto _ : estado) {
        controlador.establecerPredicado(formato, args);
        controlador.ejecutar();
        benchmark::DoNotOptimize(controlador.objetos().data());
    }
}
// %K takes the first argument as the field name, es, and %@ the second as the text sought. [cd]
// ignores case and accents, so "MENOR ármonica" also finds "Menor armónica".
BENCHMARK_CAPTURE(BM_BusquedaConPredicado, NombreEscalaPlegado, std::string("Escalas"),
                  std::string("(%K CONTAINS[cd] %@)"), std::vector<Valor>{"es", "MENOR ármonica"});
// The arguments fill the three %@ from left to right. With "standard" given twice, both sides of
// the OR ask for the same tuning, while the predicate keeps its full three-comparison form.
BENCHMARK_CAPTURE(BM_BusquedaConPredicado, PosicionesDeUnAcorde, std::string("PosicionesAcordesRecomendadas"),
                  std::string("id_acorde = %@ AND (id_afinacion = %@ OR id_afinacion = %@)"),
                  std::vector<Valor>{"mayor", "standard", "standard"});
// Only the first two terms take arguments: identificador != 3 and intervalo0 = 1. The other two
// intervals are written into the format.
BENCHMARK_CAPTURE(
    BM_BusquedaConPredicado, AcordesPorIntervalos, std::string("Acordes"),
    std::string("identificador != %i AND intervalo0 = %i AND intervalo4 = 1 AND intervalo7 = 1"),
    std::vector<Valor>{3, 1});

}  // namespace
