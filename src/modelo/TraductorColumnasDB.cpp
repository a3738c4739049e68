#include "TraductorColumnasDB.h"

#include "NombresIdioma.h"
#include "SeleccionIdiomas.h"

std::string TraductorColumnasDB::nombreColumnaParaIdiomaSeleccionado() const {
    return modelo::columnaIdioma(modelo::seleccionIdiomas().idiomaNombresAcordesEscalasSeleccionado);
}
