#include "modelo/TraductorColumnasDB.h"

#include "modelo/NombresIdioma.h"
#include "modelo/SeleccionIdiomas.h"

std::string TraductorColumnasDB::nombreColumnaParaIdiomaSeleccionado() const {
    return modelo::columnaIdioma(modelo::seleccionIdiomas().idiomaNombresAcordesEscalasSeleccionado);
}
