#pragma once

#include <cstdint>

#include "plataforma/audio/ControlRender.h"

namespace audio {

// Logic that runs inside the render callback for one player (a metronome's beat scheduler):
// it sees every block and every buffer completion at its exact frame and may schedule through
// the ControlRender it is given. Audio thread: no lock, no allocation, no blocking. Hand data
// in and out through AnilloSpsc rings and Instantanea snapshots.
class OyenteRender {
  public:
    virtual ~OyenteRender() = default;
    // Before the player renders each block (blocks longer than the engine's chunk are split).
    virtual void alComenzarBloque(ControlRender& control) noexcept { (void)control; }
    // A buffer has rendered its last frame (control.frame() is the frame after it), or was dropped
    // by a stop (porDetencion). Buffers scheduled here with a start at or after control.frame()
    // sound from that frame on, inside the same block.
    virtual void alCompletar(std::uint32_t cookie, bool porDetencion, ControlRender& control) noexcept {
        (void)cookie;
        (void)porDetencion;
        (void)control;
    }
};

}  // namespace audio
