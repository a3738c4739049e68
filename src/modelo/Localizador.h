#pragma once

#include <functional>
#include <string>

namespace modelo {

// The string lookup of the interface language, as the model sees it: key in, text out. The
// application points it at its string tables; until then (and in tests) a key answers itself.
using FuncionLocalizacion = std::function<std::string(const std::string& clave)>;

// An empty function restores the default (the key itself). Returns the previous function.
FuncionLocalizacion establecerLocalizador(FuncionLocalizacion funcion);

// The text of `clave` in the interface language; a key with no text comes back unchanged.
std::string localizado(const std::string& clave);

// Installs a lookup for a scope and restores the previous one at its end (tests).
class LocalizadorTemporal {
  public:
    explicit LocalizadorTemporal(FuncionLocalizacion f) : previo_(establecerLocalizador(std::move(f))) {}
    ~LocalizadorTemporal() { establecerLocalizador(std::move(previo_)); }
    LocalizadorTemporal(const LocalizadorTemporal&) = delete;
    LocalizadorTemporal& operator=(const LocalizadorTemporal&) = delete;

  private:
    FuncionLocalizacion previo_;
};

}  // namespace modelo
