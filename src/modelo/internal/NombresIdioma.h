#pragma once

#include <string>
#include <string_view>

#include "plataforma/almacen/ObjetoAlmacenado.h"

namespace modelo {

// The name attribute of a language code: "en" "es" "fr" "de" "it" "zh-Hans"->"zh_Hans"
// "zh-Hant"->"zh_Hant" "ja" "ko"; any other code gives "en".
const std::string& columnaIdioma(std::string_view codigo);

// The object's name in language `codigo`: the attribute columnaIdioma(codigo) + sufijo ("" or "_alt").
// An absent or empty name falls back to the English one, so a list never shows a blank row.
std::string nombreEnIdioma(const almacen::ObjetoAlmacenado& objeto, std::string_view codigo,
                           std::string_view sufijo = "");

// The same, reading the name language (chords, scales, tunings) or the interface language (categories).
std::string nombreEnIdiomaNombres(const almacen::ObjetoAlmacenado& objeto, std::string_view sufijo = "");
std::string nombreEnIdiomaInterfaz(const almacen::ObjetoAlmacenado& objeto, std::string_view sufijo = "");

}  // namespace modelo
