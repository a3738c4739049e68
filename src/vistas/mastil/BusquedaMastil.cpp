/*
 * Defines the search arrays, whose starting values mean nothing is chosen.
 */
#include "vistas/mastil/BusquedaMastil.h"

namespace vistas {

std::array<int, 7> trastesBusquedaAcorde{-1, -1, -1, -1, -1, -1, -1};
std::array<int, 12> notasBusquedaArpegio{};
std::array<int, 12> notasBusquedaEscala{};

}  // namespace vistas
