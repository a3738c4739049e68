#pragma once

#include <string>
#include <string_view>

#include "motorAcordes/nombrado/TextosNombrado.h"
#include "motorAcordes/nombrado/TipoAcordeBusqueda.h"

namespace motorAcordes {

// The texts of a reading's pieces: those of the short symbol (Texto) and of the long one (Corto) are
// fixed, a row of a table per piece; the name's (Largo) are the looked-up ones, in the interface
// language.
std::string_view textoNormal(Pieza p);
std::string_view textoCorto(Pieza p);
const std::string& textoLargo(Pieza p, const TextosNombrado& t);
// The normal (Texto) or short (Corto) text of a piece as a string that lives as long as the program.
const std::string& textoFijo(Pieza p, Longitud l);

}  // namespace motorAcordes
