#pragma once

#include <cstdint>
#include <functional>
#include <string>

namespace modelo {

// The string lookup of the interface language, as the model sees it: key in, text out. The
// application points it at its string tables; until then (and in tests) a key answers itself.
using FuncionLocalizacion = std::function<std::string(const std::string& clave)>;

// A count the lookup moves each time it starts answering in another language.
using FuncionVersionIdioma = std::function<std::uint64_t()>;

// An empty function restores the default (the key itself). `version`, when given, tells the
// function's language changes (see versionTextos). Returns the previous function.
FuncionLocalizacion establecerLocalizador(FuncionLocalizacion funcion, FuncionVersionIdioma version = {});

// The version given with the function installed now (empty when none was).
const FuncionVersionIdioma& versionIdiomaInstalada();

// The text of `clave` in the interface language; a key with no text comes back unchanged.
std::string localizado(const std::string& clave);

// Whether texts looked up earlier still hold: while this number stays the same, localizado gives
// the same text for the same key. It moves with each new function and with each language change
// the function's version reports. A function installed without a version may change its texts at
// any time, so then every call gives a new number and nothing looked up may be kept.
std::uint64_t versionTextos();

// Installs a lookup for a scope and restores the previous one at its end (tests).
class LocalizadorTemporal {
  public:
    explicit LocalizadorTemporal(FuncionLocalizacion f, FuncionVersionIdioma version = {})
        : versionPrevia_(versionIdiomaInstalada()),
          previo_(establecerLocalizador(std::move(f), std::move(version))) {}
    ~LocalizadorTemporal() { establecerLocalizador(std::move(previo_), std::move(versionPrevia_)); }
    LocalizadorTemporal(const LocalizadorTemporal&) = delete;
    LocalizadorTemporal& operator=(const LocalizadorTemporal&) = delete;

  private:
    FuncionVersionIdioma versionPrevia_;
    FuncionLocalizacion previo_;
};

}  // namespace modelo
