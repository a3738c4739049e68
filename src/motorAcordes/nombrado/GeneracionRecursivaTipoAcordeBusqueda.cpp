/*
 * Turns one seeded chord reading into finished results and stores them in the caller's list. Both
 * public entry points forward to one shared routine, which expands the seed into a batch of
 * intermediate readings, assembles each into a result object and inserts it at the position given
 * by the caller's counter. List and counter are held by reference, so successive seeds continue
 * where the last one stopped. The static two-note tests stand apart and use only the flags passed
 * in.
 */
#include "motorAcordes/nombrado/GeneracionRecursivaTipoAcordeBusqueda.h"

#include <algorithm>
#include <memory>
#include <utility>

#include "motorAcordes/nombrado/internal/CaminoNombrado.h"
#include "motorAcordes/nombrado/internal/EnsambladoLectura.h"
#include "motorAcordes/nombrado/internal/LecturaNombrado.h"

namespace motorAcordes {

namespace {

int contarNoCero(const std::array<int, 12>& f) {
    return static_cast<int>(std::count_if(f.begin(), f.end(), [](int v) { return v != 0; }));
}

}  // namespace

// With the root flag set, the other note can only be 1, 2, 6, 8, 9, 10 or 11. Flags 0 and 6 pass;
// 0 and 7 fail.
bool GeneracionRecursivaTipoAcordeBusqueda::puedeSerQuintaNo5(const Enteros12& f) {
    return contarNoCero(f) == 2 && !algunoDe(f, {3, 4, 5, 7});
}

// Beside a set root this leaves 1, 4, 6 or 11, so flags 0 and 6 satisfy this test as well as the
// previous one.
bool GeneracionRecursivaTipoAcordeBusqueda::puedeSerCuartaNo4(const Enteros12& f) {
    return contarNoCero(f) == 2 && !algunoDe(f, {2, 3, 5, 7, 8, 9, 10});
}

bool GeneracionRecursivaTipoAcordeBusqueda::puedeSerTerceraNo3(const Enteros12& f) {
    return contarNoCero(f) == 2 && !algunoDe(f, {4, 6, 7, 8, 9, 10, 11});
}

// The note names, list and counter are kept as references and must outlive this object; only the
// texts are copied.
GeneracionRecursivaTipoAcordeBusqueda::GeneracionRecursivaTipoAcordeBusqueda(
    VarianteBusqueda variante, const TextosNombrado& textos, const modelo::ListaNombresNotas& notas,
    ListaTiposAcordeBusqueda& resultados, int& contador, int sostenidoOBemol)
    : variante_(variante),
      sostenidoOBemol_(sostenidoOBemol),
      textos_(std::make_shared<const TextosNombrado>(textos)),
      notas_(notas),
      resultados_(resultados),
      contador_(contador) {}

void GeneracionRecursivaTipoAcordeBusqueda::generacionRecursivaTipoAcordeBusqueda(
    std::shared_ptr<TipoAcordeBusqueda> lectura, int intervaloActual, const Enteros12& intervalos,
    int numeroNotasExtra, int numeroAlteraciones, int numeroNotas,
    const Enteros12& notasEnAcordeOrdenadasDesdeCuerdaMasGrave) {
    nombrarYGuardar(std::move(lectura), intervaloActual, intervalos, numeroNotasExtra, numeroAlteraciones,
                    numeroNotas, notasEnAcordeOrdenadasDesdeCuerdaMasGrave);
}

// Nothing checks that the entry point matches variante_, so the caller must pair them: the variant
// governs how the notes are used.
void GeneracionRecursivaTipoAcordeBusqueda::generacionRecursivaTipoAcordeBusquedaArpegio(
    std::shared_ptr<TipoAcordeBusqueda> lectura, int intervaloActual, const Enteros12& intervalos,
    int numeroNotasExtra, int numeroAlteraciones, int numeroNotas,
    const Enteros12& notasSeleccionadasParaArpegio) {
    nombrarYGuardar(std::move(lectura), intervaloActual, intervalos, numeroNotasExtra, numeroAlteraciones,
                    numeroNotas, notasSeleccionadasParaArpegio);
}

void GeneracionRecursivaTipoAcordeBusqueda::nombrarYGuardar(std::shared_ptr<TipoAcordeBusqueda> lectura,
                                                            int intervaloActual, const Enteros12& intervalos,
                                                            int numeroNotasExtra, int numeroAlteraciones,
                                                            int numeroNotas, const Enteros12& fuente) {
    // A null seed leaves list and counter untouched.
    if (!lectura)
        return;
    // All readings are gathered before any result is written, since the loop needs the total to
    // recognise the last one and then overwrites the seed.
    std::vector<LecturaNombrado> lecturas;
    nombrarLectura(variante_, semillaDe(*lectura, intervalos), intervaloActual, intervalos, numeroNotasExtra,
                   numeroAlteraciones, lecturas);
    for (std::size_t k = 0; k < lecturas.size(); ++k) {
        // The seed itself becomes the last of its readings.
        std::shared_ptr<TipoAcordeBusqueda> resultado =
            k + 1 == lecturas.size() ? lectura : std::make_shared<TipoAcordeBusqueda>();
        // Clears the seeding values so that none linger in the finished result.
        if (resultado == lectura)
            *resultado = TipoAcordeBusqueda();
        ensamblarLectura(variante_, lecturas[k], textos_, notas_, fuente, numeroNotas, sostenidoOBemol_,
                         *resultado);
        // The counter counts every reading appended; once a ranking pass has shortened the list it
        // lies past the end, where inserting means appending.
        const auto donde =
            std::min<std::size_t>(static_cast<std::size_t>(std::max(contador_, 0)), resultados_.size());
        resultados_.insert(resultados_.begin() + static_cast<std::ptrdiff_t>(donde), std::move(resultado));
        // Grows even when the position was clamped: with counter 5 and 3 results, the insertion
        // goes to index 3 and the counter becomes 6.
        ++contador_;
    }
}

}  // namespace motorAcordes
