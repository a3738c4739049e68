#pragma once

#include <filesystem>

#include "plataforma/audio/BufferPcm.h"

namespace guitarra {

// Decoded note samples shared by every instrument of the process: a sample is read from its file
// the first time any instrument plays it and kept, so a tap never waits on the disk twice and
// the tuning editor's instrument shares the main one's buffers.
class CacheMuestras {
  public:
    // The sample at the given rate, nullptr when the file cannot be read (not retried).
    static audio::BufferPcmPtr obtener(const std::filesystem::path& ruta, double tasa);
    static void vaciar();
};

}  // namespace guitarra
