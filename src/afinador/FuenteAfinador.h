#pragma once

#include <cstdint>
#include <functional>

namespace afinador {

// How far a tracker's measuring has come in the audio it has taken in, all from one block.
struct EstadoCaptura {
    // Analyses so far that measured a pitch; -1 for a source that does not count them (its every
    // reading is then taken as a fresh measurement).
    std::int64_t analisis = -1;
    std::int64_t muestras = 0;            // samples the tracker has taken in
    std::int64_t muestrasEnAnalisis = 0;  // ...before the latest of those analyses
    int muestrasPorAnalisis = 0;          // the tracker's hop
};

// What the tuner engine polls and switches: a tracker's latest frequency (Hz) and linear
// amplitude, and the capture behind it. Main thread.
class FuenteAfinador {
  public:
    virtual ~FuenteAfinador() = default;
    virtual double frequency() const = 0;
    virtual double amplitude() const = 0;
    virtual EstadoCaptura captura() const { return {}; }
    // Start tracking and capturing; false when there is no input (every reading is then quiet).
    virtual bool start() = 0;
    // Stop capturing and tracking; readings are 0 until the next start, the tracker's state is kept.
    virtual void stop() = 0;
    // `avisar` runs on the main thread whenever input devices appear or go.
    virtual void fijarAlCambiarEntradas(std::function<void()> avisar) { (void)avisar; }
};

}  // namespace afinador
