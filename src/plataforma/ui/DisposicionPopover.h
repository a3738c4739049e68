#pragma once

#include <QPointF>
#include <QRectF>
#include <QSizeF>

#include "plataforma/ui/ControladorPresentacionPopover.h"

namespace ui {

// Where a popover goes: its body (the content area, rounded), the way its arrow points and the
// arrow's tip (on the anchor). All in the coordinates of the area it must stay inside.
struct DisposicionPopover {
    QRectF cuerpo;
    DireccionFlecha flecha = DireccionFlecha::Arriba;
    QPointF punta;
};

inline constexpr double kAltoFlechaPopover = 13;
inline constexpr double kAnchoFlechaPopover = 26;
inline constexpr double kRadioPopover = 10;
// Distance kept from the edges of the area.
inline constexpr double kMargenPopover = 10;

// The first permitted direction in the order up, down, left, right whose side of the anchor holds
// the whole content; when none does, the permitted side with the most room, the content shrunk to
// fit it. The body slides along the anchor's side to stay inside the area, and the arrow slides
// along the body to stay on the anchor, clear of the rounded corners. With no direction permitted
// every direction is.
DisposicionPopover disponerPopover(QRectF ancla, QSizeF contenido, DireccionesFlecha permitidas, QRectF area);

}  // namespace ui
