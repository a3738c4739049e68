#pragma once

#include <array>
#include <vector>

namespace arpegios {

// A chord type placed on a root, as a value: which pitch classes sound (1 in the octave, 2 an octave
// higher) and the order an arpeggio climbs them: the root, the other octave tones upward, then the
// upper-octave tones upward.
class NotasArpegio {
  public:
    NotasArpegio() { miembro_.fill(0); }

    // From the twelve interval slots of a chord type (0 absent, 1 present, 2 an octave higher; any
    // other value counts as absent) on `tonica` (0..11). A root outside 0..11 gives the empty chord.
    static NotasArpegio desdeIntervalos(const std::array<int, 12>& intervalos, int tonica);

    int numeroNotas() const { return static_cast<int>(orden_.size()); }
    bool contiene(int nota) const { return nota >= 0 && nota < 12 && miembro_[nota] != 0; }
    // The tone after `nota` in chord order, the first after the last; -1 for a pitch class outside
    // the chord, so a walk can never go looking for a note the chord does not have.
    int siguiente(int nota) const;
    const std::vector<int>& orden() const { return orden_; }
    int tonica() const { return orden_.empty() ? -1 : orden_.front(); }

  private:
    std::array<int, 12> miembro_;
    std::vector<int> orden_;
};

}  // namespace arpegios
