#pragma once

#include <array>
#include <memory>

#include "modelo/NotaNatural.h"
#include "motorAcordes/nombrado/TextosNombrado.h"
#include "motorAcordes/nombrado/TipoAcordeBusqueda.h"

namespace motorAcordes {

// The two screens that name notes as chord types. They share the naming and differ in a few rules:
// the arpeggio naming keeps the major-seventh suffix of the long name where the chord naming
// empties it, does not mark the major seventh of an incomplete minor reading as a chord tone, trims
// only spaces and tabs, and spells from the selection instead of the fretted notes.
enum class VarianteBusqueda : std::uint8_t { Acordes, Arpegios };

// Grows one seeded reading into its finished readings: walks the intervals 1..11 above the root,
// lets each sounding interval's rule decide what the note is in the reading's family (chord tone,
// alteration, added note, quality, suspension), branching into copies where a note has two
// meanings, and at the end assembles the symbols, the name, the interval slots and the ranking
// counts. Each finished reading is spelled and appended to the result list, depth first: a branch is
// finished before the reading it came from goes on.
class GeneracionRecursivaTipoAcordeBusqueda {
  public:
    using Enteros12 = std::array<int, 12>;

    // `resultados` and `contador` receive the finished readings (the counter is the insertion index
    // and grows with the list). Results are spelled with `notas` from the notes passed with each
    // seed: the fretted notes bass first (chords) or the selection (arpeggios), with the ♭/♯ choice
    // `sostenidoOBemol` (1 sharps).
    GeneracionRecursivaTipoAcordeBusqueda(VarianteBusqueda variante, const TextosNombrado& textos,
                                          const modelo::ListaNombresNotas& notas,
                                          ListaTiposAcordeBusqueda& resultados, int& contador,
                                          int sostenidoOBemol = 1);

    // Chords: `intervalos` are the flags f0..f11 of the seed's root, `notasEnAcorde` the
    // `numeroNotas` distinct notes bass first (entries past them are not read). The seed itself
    // becomes the last of its results, so the list may hold it.
    void generacionRecursivaTipoAcordeBusqueda(std::shared_ptr<TipoAcordeBusqueda> lectura,
                                               int intervaloActual, const Enteros12& intervalos,
                                               int numeroNotasExtra, int numeroAlteraciones, int numeroNotas,
                                               const Enteros12& notasEnAcordeOrdenadasDesdeCuerdaMasGrave);
    // Arpeggios: the selection by pitch class (1 = selected).
    void generacionRecursivaTipoAcordeBusquedaArpegio(std::shared_ptr<TipoAcordeBusqueda> lectura,
                                                      int intervaloActual, const Enteros12& intervalos,
                                                      int numeroNotasExtra, int numeroAlteraciones,
                                                      int numeroNotas,
                                                      const Enteros12& notasSeleccionadasParaArpegio);

    // Two-note special cases: exactly two flags set, and none of the listed ones.
    static bool puedeSerQuintaNo5(const Enteros12& f);
    static bool puedeSerCuartaNo4(const Enteros12& f);
    static bool puedeSerTerceraNo3(const Enteros12& f);

  private:
    void nombrarYGuardar(std::shared_ptr<TipoAcordeBusqueda> lectura, int intervaloActual,
                         const Enteros12& intervalos, int numeroNotasExtra, int numeroAlteraciones,
                         int numeroNotas, const Enteros12& fuente);

    VarianteBusqueda variante_;
    int sostenidoOBemol_;
    std::shared_ptr<const TextosNombrado> textos_;  // a copy, which the results keep
    const modelo::ListaNombresNotas& notas_;
    ListaTiposAcordeBusqueda& resultados_;
    int& contador_;
};

}  // namespace motorAcordes
