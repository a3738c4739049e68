#pragma once

#include <memory>

#include "afinador/Pitch.h"

namespace afinador {

// Receives every reading of the tuner engine, on the main thread, 33 times a second while it
// monitors. The Pitch is shared: the engine may later turn the very same object into the no-note
// reading, and a receiver that keeps it sees that.
class TunerDelegate {
  public:
    virtual ~TunerDelegate() = default;
    virtual void tunerDidMeasurePitch(const std::shared_ptr<Pitch>& pitch, double distancia,
                                      double amplitud) = 0;
};

}  // namespace afinador
