/*
 * Passes the language of chord and scale names, not the interface language, through columnaIdioma
 * to get the column to search.
 */
#include "modelo/TraductorColumnasDB.h"

#include "modelo/SeleccionIdiomas.h"
#include "modelo/internal/NombresIdioma.h"

namespace modelo {

std::string TraductorColumnasDB::nombreColumnaParaIdiomaSeleccionado() const {
    return modelo::columnaIdioma(modelo::seleccionIdiomas().idiomaNombresAcordesEscalasSeleccionado);
}

}  // namespace modelo
