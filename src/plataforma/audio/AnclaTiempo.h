#pragma once

#include <cstdint>

namespace audio {

// Where a player's timeline stood at the end of the last rendered block, published by the audio
// thread for the main thread. With it a player frame converts into the host time it is heard:
// tiempoHostNs + (frame - framePlayer + latenciaFrames) / tasa.
struct AnclaReproductor {
    std::int64_t frameMotor = -1;     // engine frames rendered so far; -1 before the first block
    std::int64_t framePlayer = -1;    // player frame at that point; -1 while not playing
    std::int64_t tiempoHostNs = 0;    // host time of that point at the device's end
    std::int64_t latenciaFrames = 0;  // device latency at that point
};

}  // namespace audio
