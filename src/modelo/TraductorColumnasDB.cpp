#include "modelo/TraductorColumnasDB.h"

#include "modelo/NombresIdioma.h"
#include "modelo/SeleccionIdiomas.h"

namespace modelo {

std::string TraductorColumnasDB::nombreColumnaParaIdiomaSeleccionado() const {
    return modelo::columnaIdioma(modelo::seleccionIdiomas().idiomaNombresAcordesEscalasSeleccionado);
}

}  // namespace modelo
