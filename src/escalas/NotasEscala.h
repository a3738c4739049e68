#pragma once

#include <array>
#include <vector>

namespace escalas {

// A scale placed on a tonic, as a value: which pitch classes belong to it and the order a walk takes
// them in, ascending from the tonic. The generators read it; nobody shares or respells it behind
// their back. An arpeggio's tones (arpegios::NotasArpegio) are the same piece in their own order.
class NotasEscala {
  public:
    NotasEscala() { miembro_.fill(false); }

    // From the twelve interval slots of a stored type (non-zero = present) on `tonica` (0..11). A
    // tonic outside 0..11 gives the empty scale.
    static NotasEscala desdeIntervalos(const std::array<int, 12>& intervalos, int tonica);

    int numeroNotas() const { return static_cast<int>(orden_.size()); }
    bool contiene(int nota) const { return nota >= 0 && nota < 12 && miembro_[nota]; }
    // The note after `nota` in order, the first after the last; -1 for a pitch class outside the set
    // (a valid-looking answer there would send a walk after a note it does not have).
    int siguiente(int nota) const;
    const std::vector<int>& orden() const { return orden_; }
    int tonica() const { return orden_.empty() ? -1 : orden_.front(); }

  protected:
    // Appends `nota` (0..11) to the order; a pitch class already there keeps its place.
    void agregar(int nota);

  private:
    std::array<bool, 12> miembro_;
    std::vector<int> orden_;
};

}  // namespace escalas
