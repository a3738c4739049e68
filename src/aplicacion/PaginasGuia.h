#pragma once

#include <QRectF>
#include <QSizeF>

#include <optional>

#include "plataforma/ui/Dispositivo.h"

namespace aplicacion {

// The first-run guide's paging and type sizes, apart from its widgets.
struct PaginasGuia {
    static constexpr int kNumeroPaginas = 4;

    // Positions 0..3; none before the first page or after the last.
    static std::optional<int> anterior(int posicion);
    static std::optional<int> siguiente(int posicion);

    struct Tamanos {
        int cabecera;
        int texto;
        bool operator==(const Tamanos&) const = default;
    };
    // Heading and text sizes of page 0..3: one size on tablets, smaller on phones, smaller still
    // on a phone whose short side is under 375 points.
    static Tamanos tamanos(int posicion, const ui::Dispositivo& d);
    static bool pantallaPequena(const ui::Dispositivo& d);

    // Frames on a page of size `pagina`: the heading and the text, the mode control of the second
    // page and the last page's button (both larger on a tablet), the row of dots, and the previous
    // and next buttons at either end of that row.
    struct Marcos {
        QRectF cabecera, texto, controlModo, botonIrAApp, puntos, anterior, siguiente;
    };
    // Which of its buttons a page has: the first never goes back, the last two never forward.
    static bool tieneAnterior(int posicion) { return posicion > 0 && posicion < kNumeroPaginas; }
    static bool tieneSiguiente(int posicion) { return posicion >= 0 && posicion < kNumeroPaginas - 2; }
    static Marcos marcos(QSizeF pagina, const ui::Dispositivo& d);
};

}  // namespace aplicacion
