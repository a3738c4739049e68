#pragma once

#include <string>
#include <string_view>

namespace almacen {

// Text folded for comparisons that ignore case and/or diacritics: canonical decomposition,
// non-spacing marks dropped (diacritics), then Unicode case folding (case). UTF-8 in and out;
// invalid UTF-8 bytes become U+FFFD rather than failing.
std::string plegarTexto(std::string_view texto, bool ignorarMayusculas, bool ignorarDiacriticos);

// Substring test on folded texts. An empty needle matches nothing, as in a text search.
bool contieneTexto(std::string_view pajar, std::string_view aguja, bool ignorarMayusculas,
                   bool ignorarDiacriticos);

}  // namespace almacen
