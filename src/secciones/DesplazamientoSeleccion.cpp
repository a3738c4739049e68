/*
 * Works out scroll offsets from plain numbers, with no view or stored state. The scroll functions
 * first test whether the item is wholly visible and answer nothing if so; a returned 0 is a real
 * target, the start.
 */
#include "secciones/DesplazamientoSeleccion.h"

#include <algorithm>

namespace secciones {

std::optional<double> objetivoScrollGrid(double h, double v, int n, int r, int i, double G, double y0) {
    if (n <= 0 || i < 0)
        return std::nullopt;
    const int fila = i / n;
    // The cell after the last of a row counts one more gap: harmless, and what the grid always did.
    const int k = (i + 1) / n;
    // With h = 100, v = 10, n = 4, i = 5 the cell spans 100 to 210. At y0 = 0, G = 200, r = 1 it
    // passes 190, so the target is 1 * 110.
    const double extra = k > 0 ? v : 0;
    const double arriba = h * fila + v * k - extra;
    const double abajo = arriba + h + extra;
    const bool fueraArriba = arriba < y0;
    const bool fueraAbajo = abajo > y0 + G - v;
    if (!fueraArriba && !fueraAbajo)
        return std::nullopt;
    double objetivo = 0;
    if (fueraArriba)
        objetivo = fila * (h + v);
    if (fueraAbajo)
        objetivo = (fila - (r - 1)) * (h + v);
    // Also catches negative targets, when the row is among the first r.
    if (objetivo < v)
        objetivo = 0;
    return objetivo;
}

std::optional<double> objetivoScrollTonica(int t, double x0, double w) {
    const double izquierda = 50.0 * t;
    const double derecha = izquierda + 50;
    if (izquierda >= x0 && derecha <= x0 + w)
        return std::nullopt;
    double objetivo = izquierda < x0 ? izquierda : 0;
    if (derecha > x0 + w)
        objetivo = derecha - w;
    return objetivo;
}

std::optional<double> objetivoScrollNotaMasBaja(int i, double f, double x0, double w) {
    const double izquierda = f * 45 * i;
    const double derecha = izquierda + f * 45;
    if (izquierda >= x0 && derecha <= x0 + w)
        return std::nullopt;
    double objetivo = izquierda < x0 ? izquierda : 0;
    // f = 1, i = 6, w = 300, x0 = 0: the button ends at 315, so the target is 360 - 300 = 60.
    if (derecha > x0 + w)
        objetivo = f * (45.0 * i + 90) - w;
    return objetivo;
}

int indiceNotaElegida(const std::array<int, 12>& notasEnOrden, int n, int nota) {
    n = std::clamp(n, 0, 12);
    for (int k = 0; k < n; ++k)
        if (notasEnOrden[static_cast<std::size_t>(k)] == nota)
            return k;
    return 0;
}

}  // namespace secciones
