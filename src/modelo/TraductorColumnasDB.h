#pragma once

#include <string>

namespace modelo {

// Turns the chosen name language into the attribute searched by "(%K CONTAINS[cd] %@)".
class TraductorColumnasDB {
  public:
    // "zh_Hans" for "zh-Hans", "en" for a code outside the nine; read at call time.
    std::string nombreColumnaParaIdiomaSeleccionado() const;
};

}  // namespace modelo
