#include "modelo/CategoriasAcordes.h"

#include "modelo/NombresIdioma.h"

std::string CategoriasAcordes::nombreCategoriaAcorde() const {
    return modelo::nombreEnIdiomaInterfaz(*this);
}

int CategoriasAcordes::identificador() const {
    return static_cast<int>(entero("identificador").value_or(-1));
}
