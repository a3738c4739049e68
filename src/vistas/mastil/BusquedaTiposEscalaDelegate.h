#pragma once

#include <array>

namespace vistas {

// The scales screen: told after each search tap on the fretboard (per pitch class 1 = selected).
class BusquedaTiposEscalaDelegate {
  public:
    virtual ~BusquedaTiposEscalaDelegate() = default;
    virtual void buscarTiposDeEscalaParaNotasSeleccionadas(const std::array<int, 12>* notas) = 0;
};

}  // namespace vistas
