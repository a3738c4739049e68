#pragma once

#include "plataforma/almacen/ObjetoAlmacenado.h"
#include "plataforma/almacen/RegistroClases.h"

#include <string>

namespace modelo {

// A category of the scale types, named in the interface language.
class CategoriasEscalas : public almacen::ObjetoAlmacenado {
  public:
    // Name in idiomaSeleccionado (English when that name is empty); read at call time.
    std::string nombreCategoriaEscala() const;
    // -1 when absent.
    int identificador() const;
};

inline const bool registradaCategoriasEscalas =
    almacen::registrarClase<CategoriasEscalas>("CategoriasEscalas");

}  // namespace modelo
