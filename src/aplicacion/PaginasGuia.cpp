#include "aplicacion/PaginasGuia.h"

#include <algorithm>
#include <array>

namespace aplicacion {

std::optional<int> PaginasGuia::anterior(int posicion) {
    if (posicion <= 0 || posicion >= kNumeroPaginas)
        return std::nullopt;
    return posicion - 1;
}

std::optional<int> PaginasGuia::siguiente(int posicion) {
    if (posicion < 0 || posicion >= kNumeroPaginas - 1)
        return std::nullopt;
    return posicion + 1;
}

bool PaginasGuia::pantallaPequena(const ui::Dispositivo& d) {
    return std::min(d.limitesPantalla.width(), d.limitesPantalla.height()) < 375;
}

PaginasGuia::Tamanos PaginasGuia::tamanos(int posicion, const ui::Dispositivo& d) {
    static constexpr std::array<Tamanos, kNumeroPaginas> telefono{{{20, 18}, {17, 15}, {20, 18}, {19, 17}}};
    if (d.esTableta())
        return {30, 22};
    const Tamanos t = telefono[static_cast<std::size_t>(std::clamp(posicion, 0, kNumeroPaginas - 1))];
    return pantallaPequena(d) ? Tamanos{t.cabecera - 2, t.texto - 2} : t;
}

}  // namespace aplicacion
