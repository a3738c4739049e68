#pragma once

#include <QColor>
#include <QFlags>
#include <QList>
#include <QPointer>
#include <QRectF>
#include <QWidget>

namespace ui {

// Where the arrow of a popover may point. Arriba means the arrow points up, so the popover lies
// below its anchor.
enum class DireccionFlecha { Arriba = 1, Abajo = 2, Izquierda = 4, Derecha = 8 };
Q_DECLARE_FLAGS(DireccionesFlecha, DireccionFlecha)
Q_DECLARE_OPERATORS_FOR_FLAGS(DireccionesFlecha)
inline constexpr DireccionesFlecha kCualquierDireccion = DireccionesFlecha(15);

// How a screen presented as a popover is anchored and coloured: the source view, a rectangle in that
// view's own coordinates (often a point of zero size), the arrow directions allowed and the
// background colour of the popover's frame and arrow. Set it before presenting.
struct ControladorPresentacionPopover {
    QPointer<QWidget> vistaOrigen;
    QRectF rectanguloOrigen;
    DireccionesFlecha direccionesPermitidas = kCualquierDireccion;
    QColor colorFondo = Qt::white;
    // A hint rather than a dialog: it takes no press meant for what lies around it, nor for the
    // controls of `libres` beneath its bubble (PopoverView::setDejaPasarToques).
    bool dejaPasarToques = false;
    QList<QPointer<QWidget>> libres;
};

}  // namespace ui
