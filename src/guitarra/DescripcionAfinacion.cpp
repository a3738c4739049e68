/*
 * Checks a tuning before the instrument applies it and answers with the first problem found, or an
 * empty string. The string count is tested first because it bounds the loop over the eight-slot
 * arrays.
 */
#include "guitarra/DescripcionAfinacion.h"

#include "modelo/Rango.h"

namespace guitarra {

std::string DescripcionAfinacion::motivoRechazo() const {
    if (numeroCuerdas < 1 || numeroCuerdas > kMaxCuerdas)
        return "a tuning needs 1 to 7 strings, not " + std::to_string(numeroCuerdas);
    for (int s = 0; s < numeroCuerdas; ++s) {
        if (!modelo::enRango(arrayCuerdasNotas[s], 12))
            return "string " + std::to_string(s) + " has pitch class " + std::to_string(arrayCuerdasNotas[s]);
        if (!modelo::enRango(arrayCuerdasOctavas[s], 9))
            return "string " + std::to_string(s) + " has octave " + std::to_string(arrayCuerdasOctavas[s]);
    }
    return {};
}

}  // namespace guitarra
