#pragma once

#include <array>
#include <cstdint>

// The metronome's timing arithmetic. The interval is formed in 32-bit float and the per-beat step
// in frames is rounded to a float, so beat positions are exact, reproducible frame counts: beat k
// of a run sits at frame trunc(k * step) whatever the block sizes the device asks for.
namespace metronomo {

inline constexpr std::int64_t kTempoMinimo = 40;
inline constexpr std::int64_t kTempoMaximo = 330;
inline constexpr std::int64_t kTempoInicial = 120;
// The meter steps (one beat more or less) stay within these; a meter set directly only has to be >= 1.
inline constexpr std::int64_t kMeterMinimoPaso = 2;
inline constexpr std::int64_t kMeterMaximoPaso = 32;
inline constexpr std::int64_t kMeterInicial = 4;
// Beat unit (the lower number of the time signature) by index.
inline constexpr std::array<std::int64_t, 5> kTablaDivisiones{1, 2, 4, 8, 16};
inline constexpr std::int64_t kIndiceDivisionInicial = 1;
// About this much audio is kept queued ahead of the player, never less than one beat.
inline constexpr float kSegundosAdelanto = 0.25f;

// a + b without signed overflow.
std::int64_t sumaSaturada(std::int64_t a, std::int64_t b);
std::int64_t limitarTempo(std::int64_t tempo);
std::int64_t limitarIndiceDivision(std::int64_t indice);
std::int64_t divisionDeIndice(std::int64_t indice);  // the index is clamped first

// Seconds from one beat to the next: (60 / tempo) * (4 / division), in float. The tempo counts
// quarter notes per minute whatever the beat unit.
float intervaloPulso(std::int64_t tempo, std::int64_t division);
// Beats kept queued: trunc(0.25 / interval), at least 1.
int pulsosAdelantados(float intervalo);
// The audio format carries its rate as a float; positions are computed at that rate.
double tasaFormato(double tasa);
// Frames from one beat to the next: rate * interval formed in double, then rounded to float.
float pasoFrames(double tasa, float intervalo);
// The frame a beat position falls on (truncated toward zero).
std::int64_t frameDePosicion(double posicion);

}  // namespace metronomo
