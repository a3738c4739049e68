#pragma once

#include <array>
#include <vector>

namespace vistas {

// Where notes stand on a treble staff, free of widgets. A step counts diatonic steps above middle C:
// 0 is C4 on its ledger line below the staff, 2 E4 on the bottom line, 10 F5 on the top line and 12
// A5 on the first ledger line above.
class ReglasPentagrama {
  public:
    // The steps of the first `n` notes of `orden` (pitch classes), each spelled with the letter
    // `letras[pitch class]` (0 = C .. 6 = B): every note at or above the one before, climbing at most
    // two octaves, the first between C4 and B4. A pitch class or letter outside its range reads as C.
    static std::vector<int> pasos(const std::array<int, 12>& orden, const std::array<int, 12>& letras, int n);

    // The steps that get a ledger line for a note at step t: C4 its own, and every even step from
    // 12 up to t above the staff.
    static std::vector<int> lineasAdicionales(int paso);

    // The spacing between notes on the chord staff: the integer part of min(32 k, ceil(220 k / n));
    // 0 when there are no notes.
    static int espaciado(double k, int n);
};

}  // namespace vistas
