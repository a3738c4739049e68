/*
 * Copies the seven string columns into a fixed array in the load hook, so the getter needs no
 * lookup.
 */
#include "modelo/PosicionesAcordesRecomendadas.h"

namespace modelo {

int PosicionesAcordesRecomendadas::identificador() const {
    return static_cast<int>(entero("identificador").value_or(-1));
}

void PosicionesAcordesRecomendadas::alCargarValores() {
    for (int i = 0; i < 7; ++i) {
        const auto v = entero("intervalo_cuerda" + std::to_string(i + 1));
        // The range is tested before narrowing, so an oversized number cannot wrap into 0..11; 11
        // stays, 12 gives -1.
        intervalosEnCuerdas_[i] = v && *v >= 0 && *v < 12 ? static_cast<int>(*v) : -1;
    }
}

}  // namespace modelo
