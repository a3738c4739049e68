/*
 * Resolves a chord category's name on each call and reads its number, with -1 standing for an
 * absent one.
 */
#include "modelo/CategoriasAcordes.h"

#include "modelo/internal/NombresIdioma.h"

namespace modelo {

std::string CategoriasAcordes::nombreCategoriaAcorde() const {
    return modelo::nombreEnIdiomaInterfaz(*this);
}

int CategoriasAcordes::identificador() const {
    return static_cast<int>(entero("identificador").value_or(-1));
}

}  // namespace modelo
