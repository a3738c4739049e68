#pragma once

#include <array>

#include "escalas/NotasEscala.h"

namespace arpegios {

// A chord type placed on a root, as a value: the scale engine's ordered notes, taken in the order an
// arpeggio climbs them (the root, the other octave tones upward, then the upper-octave tones upward)
// where a scale takes its notes straight up from the tonic. Only that order is its own.
class NotasArpegio : public escalas::NotasEscala {
  public:
    // From the twelve interval slots of a chord type (0 absent, 1 present, 2 an octave higher; any
    // other value counts as absent) on `tonica` (0..11). A root outside 0..11 gives the empty chord.
    static NotasArpegio desdeIntervalos(const std::array<int, 12>& intervalos, int tonica);
};

}  // namespace arpegios
