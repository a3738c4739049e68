#pragma once

#include <array>
#include <vector>

namespace escalas {

// A scale placed on a tonic, as a value: which pitch classes belong to it and their ascending order
// from the tonic. The generators read it; nobody shares or respells it behind their back.
class NotasEscala {
  public:
    NotasEscala() { miembro_.fill(0); }

    // From the twelve interval slots of a stored type (non-zero = present) on `tonica` (0..11). A
    // tonic outside 0..11 gives the empty scale.
    static NotasEscala desdeIntervalos(const std::array<int, 12>& intervalos, int tonica);

    int numeroNotas() const { return static_cast<int>(orden_.size()); }
    bool contiene(int nota) const { return nota >= 0 && nota < 12 && miembro_[nota] != 0; }
    // The member after `nota`, the tonic after the last one; -1 for a pitch class outside the scale
    // (a valid-looking answer there would send a walk after a note that is not in the scale).
    int siguiente(int nota) const;
    const std::vector<int>& orden() const { return orden_; }
    int tonica() const { return orden_.empty() ? -1 : orden_.front(); }

  private:
    std::array<int, 12> miembro_;
    std::vector<int> orden_;
};

}  // namespace escalas
