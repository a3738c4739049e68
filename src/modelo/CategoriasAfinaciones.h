#pragma once

#include "plataforma/almacen/ObjetoAlmacenado.h"
#include "plataforma/almacen/RegistroClases.h"

#include <string>

namespace modelo {

// A category of the tunings, named in the interface language.
class CategoriasAfinaciones : public almacen::ObjetoAlmacenado {
  public:
    // Name in idiomaSeleccionado (English when that name is empty); read at call time.
    std::string nombreCategoriaAfinacion() const;
    // -1 when absent.
    int identificador() const;
};

inline const bool registradaCategoriasAfinaciones =
    almacen::registrarClase<CategoriasAfinaciones>("CategoriasAfinaciones");

}  // namespace modelo
