/*
 * Finds the first hint not yet recorded as shown, runs it and records it, so that repeated calls
 * walk through the list one hint at a time.
 */
#include "secciones/IndicadoresPrimeraVisita.h"

#include "plataforma/preferencias/Preferencias.h"

namespace secciones {

std::optional<std::size_t> indicadorAMostrar(const preferencias::Preferencias& preferencias,
                                             const std::vector<IndicadorPrimeraVisita>& indicadores) {
    for (std::size_t i = 0; i < indicadores.size(); ++i)
        if (!preferencias.boolParaClave(indicadores[i].clave))
            return i;
    return std::nullopt;
}

bool mostrarSiguienteIndicador(preferencias::Preferencias& preferencias,
                               const std::vector<IndicadorPrimeraVisita>& indicadores) {
    const auto i = indicadorAMostrar(preferencias, indicadores);
    if (!i)
        return false;
    // A hint with no callback is still recorded, so it uses up one turn instead of holding back
    // those after it.
    if (indicadores[*i].mostrar)
        indicadores[*i].mostrar();
    preferencias.escribirBool(indicadores[*i].clave, true);
    preferencias.sincronizar();
    return true;
}

}  // namespace secciones
