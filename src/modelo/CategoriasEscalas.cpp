/*
 * Resolves a scale category's name on each call and reads its number, with -1 standing for an
 * absent one.
 */
#include "modelo/CategoriasEscalas.h"

#include "modelo/internal/NombresIdioma.h"

namespace modelo {

std::string CategoriasEscalas::nombreCategoriaEscala() const {
    return modelo::nombreEnIdiomaInterfaz(*this);
}

int CategoriasEscalas::identificador() const {
    return static_cast<int>(entero("identificador").value_or(-1));
}

}  // namespace modelo
