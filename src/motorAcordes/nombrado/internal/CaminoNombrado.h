#pragma once

#include <array>
#include <vector>

#include "motorAcordes/nombrado/GeneracionRecursivaTipoAcordeBusqueda.h"
#include "motorAcordes/nombrado/internal/LecturaNombrado.h"
#include "motorAcordes/nombrado/internal/ReglasIntervalos.h"

namespace motorAcordes {

// The walk of one seed over the intervals of its root: at each sounding interval its rule, each branch
// a rule makes walked to its end at once, and each finished reading, its counts set, appended to
// `salida`: depth first, a branch's readings before those of the reading it came from.
class CaminoNombrado final : public ReglasIntervalos::Ramas {
  public:
    using Enteros12 = std::array<int, 12>;
    CaminoNombrado(VarianteBusqueda variante, const Enteros12& f, std::vector<LecturaNombrado>& salida)
        : reglas_(variante, f, *this), f_(&f), salida_(salida) {}

    // Walks `r` from interval `i` with counts e, a.
    void paso(LecturaNombrado& r, int i, int e, int a);
    void continuar(LecturaNombrado& rama, int siguiente, int e, int a) override {
        paso(rama, siguiente, e, a);
    }

  private:
    bool f(int i) const { return (*f_)[i] != 0; }

    ReglasIntervalos reglas_;
    const Enteros12* f_;
    std::vector<LecturaNombrado>& salida_;
};

// Walks a seed from `intervaloActual` with counts E and A over the interval flags of its root and
// appends its finished readings, counts set but nothing assembled, to `lecturas` in depth-first order.
void nombrarLectura(VarianteBusqueda variante, LecturaNombrado semilla, int intervaloActual,
                    const std::array<int, 12>& intervalos, int numeroNotasExtra, int numeroAlteraciones,
                    std::vector<LecturaNombrado>& lecturas);

}  // namespace motorAcordes
