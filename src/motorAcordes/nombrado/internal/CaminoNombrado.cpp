/*
 * Turns one seed reading into finished ones by stepping up to interval 11. nombrarLectura builds a
 * walker for a single call and starts paso, which edits the reading in place. Rules can re-enter
 * paso through continuar, so nested walks share one output vector.
 */
#include "motorAcordes/nombrado/internal/CaminoNombrado.h"

#include <algorithm>
#include <cstddef>

namespace motorAcordes {

namespace {

constexpr std::size_t ix(auto e) {
    return static_cast<std::size_t>(e);
}

}  // namespace

void CaminoNombrado::paso(LecturaNombrado& r, int i, int e, int a) {
    // The main number of the family is written at every step; "otros" and "incompleto" keep
    // whatever their branches wrote.
    static constexpr Pieza kNumero[] = {Pieza::Vacia,       Pieza::Principal6, Pieza::Principal13,
                                        Pieza::Principal11, Pieza::Principal9, Pieza::Principal7,
                                        Pieza::Principal5,  Pieza::Principal4, Pieza::Principal3,
                                        Pieza::Vacia,       Pieza::Vacia};
    for (;; ++i) {
        // Comes before the end test, so a family changed by the rule at interval 11 still gets its
        // number before the reading is stored.
        if (const Pieza numero = kNumero[ix(r.familia())]; numero != Pieza::Vacia)
            r.principal() = numero;
        // Must precede f(i), which has no entry 12.
        if (i >= 12) {
            r.setCuentas(e, a);
            salida_.push_back(r);
            return;
        }
        if (f(i))
            reglas_.aplicar(r, i, e, a);
    }
}

void nombrarLectura(VarianteBusqueda variante, LecturaNombrado semilla, int intervaloActual,
                    const std::array<int, 12>& intervalos, int numeroNotasExtra, int numeroAlteraciones,
                    std::vector<LecturaNombrado>& lecturas) {
    CaminoNombrado camino(variante, intervalos, lecturas);
    // A start of 0 or less becomes 1, so the root itself is never given to the rules.
    camino.paso(semilla, std::max(intervaloActual, 1), numeroNotasExtra, numeroAlteraciones);
}

}  // namespace motorAcordes
