#pragma once

namespace metronomo {

// Accent of one beat of the bar. Any other value in an accent list plays as silence.
enum EstadoTick : int {
    EstadoTickSilencio = 0,
    EstadoTickUpbeat = 1,    // plain click
    EstadoTickDownbeat = 2,  // accented click
};

}  // namespace metronomo
