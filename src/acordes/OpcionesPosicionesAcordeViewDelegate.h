#pragma once

#include "motorAcordes/MotorAcordes.h"

namespace acordes {

// The receiver of the chord-position options sheet: it gets all six options each time the sheet goes
// away, whichever way it was dismissed. The chords screen is one.
class OpcionesPosicionesAcordeViewDelegate {
  public:
    virtual ~OpcionesPosicionesAcordeViewDelegate() = default;
    virtual void ActualizarOpcionesPosicionesAcorde(
        const motorAcordes::OpcionesPosicionesAcorde& opciones) = 0;
};

}  // namespace acordes
