#pragma once

#include "plataforma/almacen/ObjetoAlmacenado.h"
#include "plataforma/almacen/RegistroClases.h"

#include <string>

namespace modelo {

// A category of the chord types, named in the interface language.
class CategoriasAcordes : public almacen::ObjetoAlmacenado {
  public:
    // Name in idiomaSeleccionado (English when that name is empty); read at call time.
    std::string nombreCategoriaAcorde() const;
    // -1 when absent.
    int identificador() const;
};

inline const bool registradaCategoriasAcordes =
    almacen::registrarClase<CategoriasAcordes>("CategoriasAcordes");

}  // namespace modelo
