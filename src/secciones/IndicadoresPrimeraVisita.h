#pragma once

#include <QString>

#include <functional>
#include <optional>
#include <vector>

namespace preferencias {
class Preferencias;
}

namespace secciones {

// The one-time hints a screen shows on its first visits, one per appearance, in order. Each has
// the user-defaults key that records it was shown.
struct IndicadorPrimeraVisita {
    QString clave;
    std::function<void()> mostrar;
};

// The first hint whose key is not YES (a key stored as NO counts as missing).
std::optional<std::size_t> indicadorAMostrar(const preferencias::Preferencias& preferencias,
                                             const std::vector<IndicadorPrimeraVisita>& indicadores);

// Shows that hint, then records it and writes the defaults out. False when none was due.
bool mostrarSiguienteIndicador(preferencias::Preferencias& preferencias,
                               const std::vector<IndicadorPrimeraVisita>& indicadores);

}  // namespace secciones
