/*
 * Resolves a tuning category's name on each call and reads its number, with -1 standing for an
 * absent one.
 */
#include "modelo/CategoriasAfinaciones.h"

#include "modelo/internal/NombresIdioma.h"

namespace modelo {

std::string CategoriasAfinaciones::nombreCategoriaAfinacion() const {
    return modelo::nombreEnIdiomaInterfaz(*this);
}

int CategoriasAfinaciones::identificador() const {
    return static_cast<int>(entero("identificador").value_or(-1));
}

}  // namespace modelo
