#pragma once

#include <array>

namespace vistas {

// Search input shared by every fretboard and kept for the life of the program, so a screen can
// hold a pointer to it. No string is used and no note selected until someone taps.
extern std::array<int, 7> trastesBusquedaAcorde;  // fret per string, -1 = string not used
extern std::array<int, 12> notasBusquedaArpegio;  // per pitch class, 1 = selected
extern std::array<int, 12> notasBusquedaEscala;

}  // namespace vistas
