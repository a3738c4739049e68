/*
 * Keeps the single selection object, built with its defaults on first call.
 */
#include "modelo/SeleccionIdiomas.h"

namespace modelo {

SeleccionIdiomas& seleccionIdiomas() {
    static SeleccionIdiomas seleccion;
    return seleccion;
}

}  // namespace modelo
