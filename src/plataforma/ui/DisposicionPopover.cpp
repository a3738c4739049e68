/*
 * Lays out a popover from its inputs alone, keeping no state between calls. The area is first
 * shrunk by the margin, then a side of the anchor is chosen by comparing its free room with the
 * content's size. The size is cut to what is available before anything is positioned, because both
 * the body's slide and the arrow's limits depend on the final size.
 */
#include "plataforma/ui/DisposicionPopover.h"

#include <algorithm>

namespace ui {

namespace {

// Room beside the anchor, on the side a popover with that arrow lies.
double espacioDisponible(DireccionFlecha d, const QRectF& ancla, const QRectF& a) {
    // The arrow lies between anchor and body, so its height is taken off the room: an anchor
    // ending at 600 in an area ending at 657 leaves 657 - 600 - 13 = 44. The result is negative
    // when the anchor is too near the edge or past it.
    const double f = kAltoFlechaPopover;
    switch (d) {
        case DireccionFlecha::Arriba:  // below the anchor
            return a.bottom() - ancla.bottom() - f;
        case DireccionFlecha::Abajo:  // above
            return ancla.top() - a.top() - f;
        case DireccionFlecha::Izquierda:  // right of the anchor
            return a.right() - ancla.right() - f;
        case DireccionFlecha::Derecha:  // left
            return ancla.left() - a.left() - f;
    }
    return 0;
}

bool vertical(DireccionFlecha d) {
    return d == DireccionFlecha::Arriba || d == DireccionFlecha::Abajo;
}

// With centre 350, length 200 and limits 10 to 365, centring would give 250, but the far limit
// allows only 365 - 200 = 165.
double deslizar(double centro, double largo, double minimo, double maximo) {
    // Centred on the anchor, held inside [minimo, maximo]; a body longer than that starts at minimo.
    return std::max(minimo, std::min(centro - largo / 2, maximo - largo));
}

}  // namespace

DisposicionPopover disponerPopover(QRectF ancla, QSizeF contenido, DireccionesFlecha permitidas,
                                   QRectF area) {
    const QRectF a = area.adjusted(kMargenPopover, kMargenPopover, -kMargenPopover, -kMargenPopover);
    if (!permitidas)
        permitidas = kCualquierDireccion;
    const DireccionFlecha orden[] = {DireccionFlecha::Arriba, DireccionFlecha::Abajo,
                                     DireccionFlecha::Izquierda, DireccionFlecha::Derecha};
    DireccionFlecha elegida = DireccionFlecha::Arriba;
    bool hallada = false;
    // Starts far below any real room, so even a side with negative room can be picked as the best.
    double mejor = -1e18;
    for (DireccionFlecha d : orden) {
        if (!permitidas.testFlag(d))
            continue;
        const double espacio = espacioDisponible(d, ancla, a);
        const double necesario = vertical(d) ? contenido.height() : contenido.width();
        if (espacio >= necesario) {
            elegida = d;
            hallada = true;
            break;
        }
        // The strict comparison leaves a tie with the direction that comes earlier in the order.
        if (espacio > mejor) {
            mejor = espacio;
            elegida = d;
        }
    }

    // Negative room becomes zero here, so a body squeezed onto a full side collapses instead of
    // getting a negative size.
    const double espacio = std::max(0.0, espacioDisponible(elegida, ancla, a));
    QSizeF t = contenido.boundedTo(a.size());
    if (!hallada) {
        if (vertical(elegida))
            t.setHeight(std::min(t.height(), espacio));
        else
            t.setWidth(std::min(t.width(), espacio));
    }
    // An area narrower than its two margins has a negative size after the adjustment; the clamps
    // below need a size of at least zero.
    t = t.expandedTo(QSizeF(0, 0));

    DisposicionPopover r;
    r.flecha = elegida;
    const double f = kAltoFlechaPopover;
    // 10 + 26 / 2 = 23: half the arrow's base plus the corner radius, the closest its tip may come
    // to a body's end.
    const double holgura = kRadioPopover + kAnchoFlechaPopover / 2;
    if (vertical(elegida)) {
        const double x = deslizar(ancla.center().x(), t.width(), a.left(), a.right());
        const double y =
            elegida == DireccionFlecha::Arriba ? ancla.bottom() + f : ancla.top() - f - t.height();
        r.cuerpo = QRectF(x, y, t.width(), t.height());
        // A body 200 wide at x = 10 holds the tip between 33 and 187. Under 46 wide, half the
        // width replaces the 23, so the limits meet in the middle instead of crossing, which
        // std::clamp does not allow.
        const double px = std::clamp(ancla.center().x(), x + std::min(holgura, t.width() / 2),
                                     x + t.width() - std::min(holgura, t.width() / 2));
        r.punta = QPointF(px, elegida == DireccionFlecha::Arriba ? ancla.bottom() : ancla.top());
    } else {
        const double y = deslizar(ancla.center().y(), t.height(), a.top(), a.bottom());
        const double x =
            elegida == DireccionFlecha::Izquierda ? ancla.right() + f : ancla.left() - f - t.width();
        r.cuerpo = QRectF(x, y, t.width(), t.height());
        const double py = std::clamp(ancla.center().y(), y + std::min(holgura, t.height() / 2),
                                     y + t.height() - std::min(holgura, t.height() / 2));
        r.punta = QPointF(elegida == DireccionFlecha::Izquierda ? ancla.right() : ancla.left(), py);
    }
    return r;
}

}  // namespace ui
