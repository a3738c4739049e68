#pragma once

#include <array>

#include "motorAcordes/nombrado/GeneracionRecursivaTipoAcordeBusqueda.h"
#include "motorAcordes/nombrado/internal/LecturaNombrado.h"

namespace motorAcordes {

// The rule of each interval 1..11 above a reading's root: from the reading's family and the other
// sounding intervals, what the note is in this chord. A rule changes the reading and the counts E
// (extra notes) and A (alterations) it goes on with, and may first hand copies of it, changed their
// own way, to be walked from a later interval before the reading goes on. Each rule is a switch on
// the family, a case per family with its conditions, as the rules are tabled.
class ReglasIntervalos {
  public:
    using Enteros12 = std::array<int, 12>;

    // Where the rules hand their branches: a branch is walked from `siguiente` with its counts to its
    // end before the rule that made it goes on.
    class Ramas {
      public:
        virtual void continuar(LecturaNombrado& rama, int siguiente, int e, int a) = 0;

      protected:
        ~Ramas() = default;
    };

    // `f` (the interval flags of the reading's root) and `ramas` outlive the rules.
    ReglasIntervalos(VarianteBusqueda variante, const Enteros12& f, Ramas& ramas)
        : variante_(variante), f_(&f), ramas_(ramas) {}

    // The rule of interval `i`, whose note sounds.
    void aplicar(LecturaNombrado& r, int i, int& e, int& a);

  private:
    void intervalo1(LecturaNombrado& r, int& e, int& a);
    void intervalo2(LecturaNombrado& r, int& e, int& a);
    void intervalo3(LecturaNombrado& r, int& e, int& a);
    void intervalo4(LecturaNombrado& r, int& e, int& a);
    void intervalo5(LecturaNombrado& r, int& e, int& a);
    void intervalo6(LecturaNombrado& r, int& e, int& a);
    void intervalo7(LecturaNombrado& r, int& e, int& a);
    void intervalo8(LecturaNombrado& r, int& e, int& a);
    void intervalo9(LecturaNombrado& r, int& e, int& a);
    void intervalo10(LecturaNombrado& r, int& e, int& a);
    void intervalo11(LecturaNombrado& r, int& e, int& a);
    bool f(int i) const { return (*f_)[i] != 0; }
    // A copy of `r` as it is now, changed by `cambio`, walked from `siguiente` with counts e, a.
    template <typename Cambio>
    void rama(const LecturaNombrado& r, int siguiente, int e, int a, Cambio&& cambio) {
        LecturaNombrado copia = r;
        cambio(copia);
        ramas_.continuar(copia, siguiente, e, a);
    }

    VarianteBusqueda variante_;
    const Enteros12* f_;
    Ramas& ramas_;
};

}  // namespace motorAcordes
