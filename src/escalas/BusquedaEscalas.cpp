/*
 * Matches scale types against notes by pitch class: a note's distance above the tonic, modulo 12,
 * is looked up in the type's intervals. The search settles one tonic, filters the types on it and
 * then sorts what remains, while the chord test applies the same lookup to a single type and a
 * tonic given by the caller.
 */
#include "escalas/BusquedaEscalas.h"

#include <algorithm>

namespace escalas {

int TipoEscalaBuscable::numeroNotas() const {
    return static_cast<int>(
        std::count_if(intervalos.begin(), intervalos.end(), [](int v) { return v != 0; }));
}

ResultadoBusquedaEscalas buscarTiposDeEscalaParaNotasSeleccionadas(
    const std::vector<TipoEscalaBuscable>& tipos, const std::array<int, 12>& notas, int tonicaBusqueda) {
    ResultadoBusquedaEscalas r;
    std::vector<int> tocadas;
    for (int j = 0; j < 12; ++j)
        if (notas[j] == 1)
            tocadas.push_back(j);
    r.notasTocadas = static_cast<int>(tocadas.size());
    if (tocadas.empty())
        return r;
    r.tonica = std::find(tocadas.begin(), tocadas.end(), tonicaBusqueda) != tocadas.end() ? tonicaBusqueda
                                                                                          : tocadas.front();
    for (const auto& t : tipos) {
        // The tonic is itself a tapped note, so a type without interval 0 could not pass the test
        // below either.
        if (!t.contieneIntervalo(0))
            continue;
        // Adding 12 before the modulo keeps the distance from going negative: on tonic 9, note 4
        // is (4 - 9 + 12) % 12 = 7.
        const bool todas = std::all_of(tocadas.begin(), tocadas.end(),
                                       [&](int j) { return t.contieneIntervalo((j - r.tonica + 12) % 12); });
        if (!todas)
            continue;
        r.resultados.push_back(
            {t.indice, r.tonica, r.notasTocadas, t.numeroNotas(), t.categoria, t.identificador});
    }
    // Every result holds the same tapped notes, so the most similar is the one with the fewest notes:
    // compared as whole numbers, with no rounding to tie two fractions apart.
    std::stable_sort(r.resultados.begin(), r.resultados.end(),
                     [](const TipoEscalasBusqueda& a, const TipoEscalasBusqueda& b) {
                         if (a.numeroNotas != b.numeroNotas)
                             return a.numeroNotas < b.numeroNotas;
                         if (a.categoriaParaOrdenBusqueda != b.categoriaParaOrdenBusqueda)
                             return a.categoriaParaOrdenBusqueda < b.categoriaParaOrdenBusqueda;
                         // Results of one search share r.tonica, so this comparison is a tie among
                         // them.
                         if (a.tonica != b.tonica)
                             return a.tonica < b.tonica;
                         // The sort is stable, so types equal in all keys keep their order in
                         // tipos.
                         return a.identificadorParaOrdenBusqueda < b.identificadorParaOrdenBusqueda;
                     });
    return r;
}

bool escalaContieneAcorde(const TipoEscalaBuscable& tipo, const std::array<int, 12>& notasAcorde,
                          int tonica) {
    if (tonica < 0 || tonica > 11 || !tipo.contieneIntervalo(0))
        return false;
    // A chord with no tone marked 1 passes, since the tonic was already tested.
    for (int p = 0; p < 12; ++p)
        if (notasAcorde[p] == 1 && !tipo.contieneIntervalo((p - tonica + 12) % 12))
            return false;
    return true;
}

}  // namespace escalas
