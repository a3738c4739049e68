#pragma once

#include <filesystem>
#include <string>

#include "plataforma/audio/BufferPcm.h"

namespace audio {

// Outcome of loading a sound file: a buffer, or a message saying why there is none.
struct ResultadoCarga {
    BufferPcmPtr buffer;
    std::string error;  // empty on success
    explicit operator bool() const { return buffer != nullptr; }
};

// Reads a sound file (WAV, CAF, anything libsndfile opens) as 32-bit float, downmixed to mono
// by averaging the channels and converted to tasaDestino, so every buffer plays on any player of
// an engine at that rate. Missing, empty or corrupt files, rates outside 8,000-384,000 Hz (either
// side), files longer than ten minutes at 192 kHz once converted, and running out of memory give an
// error, never a crash or an exception; non-finite samples are read as 0. Main thread (or any non-audio
// thread): it allocates.
class LectorArchivoAudio {
  public:
    static ResultadoCarga cargar(const std::filesystem::path& ruta, double tasaDestino);
    // Linear-interpolation rate conversion of mono samples (returns a copy when the rates match).
    static std::vector<float> convertirTasa(const std::vector<float>& muestras, double tasaOrigen,
                                            double tasaDestino);
};

}  // namespace audio
