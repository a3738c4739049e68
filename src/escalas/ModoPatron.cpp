/*
 * Settles whether a tuning offers CAGED shapes and maps a stored number, even a corrupted one, to
 * a usable mode.
 */
#include "escalas/ModoPatron.h"

namespace escalas {

bool cagedOfrecido(int categoriaAfinacion, const std::string& idAfinacionCompatible) {
    return categoriaAfinacion != 1 && idAfinacionCompatible == "standard";
}

ModoPatron normalizarModoPatron(int guardado, bool conCaged) {
    if (guardado == 2)
        return ModoPatron::TresNotasPorCuerda;
    if (guardado == 3 || !conCaged)
        return ModoPatron::Adaptativo;
    return ModoPatron::CAGED;
}

}  // namespace escalas
