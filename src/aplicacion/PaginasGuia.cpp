/*
 * Works out the guide's page order, type sizes and frames from the position, page size and device
 * alone, keeping no state.
 */
#include "aplicacion/PaginasGuia.h"

#include <algorithm>
#include <array>

namespace aplicacion {

std::optional<int> PaginasGuia::anterior(int posicion) {
    if (posicion <= 0 || posicion >= kNumeroPaginas)
        return std::nullopt;
    return posicion - 1;
}

// Page 2 still leads to page 3 here, although tieneSiguiente gives it no button.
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
    // A position out of range takes the nearest page's sizes. On a small phone page 1 goes from 17
    // and 15 to 15 and 13.
    const Tamanos t = telefono[static_cast<std::size_t>(std::clamp(posicion, 0, kNumeroPaginas - 1))];
    return pantallaPequena(d) ? Tamanos{t.cabecera - 2, t.texto - 2} : t;
}

PaginasGuia::Marcos PaginasGuia::marcos(QSizeF pagina, const ui::Dispositivo& d) {
    const double w = pagina.width(), h = pagina.height();
    const double margen = w * 0.08;
    Marcos m;
    m.cabecera = QRectF(margen, h * 0.12, w - 2 * margen, h * 0.16);
    m.texto = QRectF(margen, m.cabecera.bottom() + 10, w - 2 * margen, h * 0.34);
    m.controlModo = QRectF(w / 2 - 100, h * 0.68, 200, 30);
    m.botonIrAApp = QRectF(w / 2 - 80, h * 0.70, 160, 40);
    if (d.esTableta()) {
        // The control grows from 200 by 30 to 300 by 50 and moves up; the button becomes 260 by 60
        // around the same centre.
        m.controlModo.adjust(-50, -50, 50, -30);
        m.botonIrAApp.adjust(-50, -10, 50, 10);
    }
    m.puntos = QRectF(0, h - 40, w, 20);
    constexpr double lado = 44;
    // Centred on the dots: on a page 800 high their middle is at 770, so both buttons start at
    // 748.
    m.anterior = QRectF(margen, m.puntos.center().y() - lado / 2, lado, lado);
    m.siguiente = QRectF(w - margen - lado, m.anterior.y(), lado, lado);
    return m;
}

}  // namespace aplicacion
