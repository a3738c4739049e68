#pragma once

#include <QRectF>
#include <QSizeF>

#include "plataforma/ui/Dispositivo.h"

namespace afinador::pantalla {

// Frames of the tuning editor for one device and orientation: the top bar and its three buttons in
// the screen's coordinates, the controls in the scroll view's content. A pure function of the
// device's metrics.
struct DisposicionEdicionAfinacion {
    double factor = 1.0;          // k = min(shorter side / 375, longer side / 667)
    double bajada = 0.0;          // t: 60k on a screen taller than 800 points in this orientation
    double ancho = 0.0;           // W
    double alto = 0.0;            // H
    double margenLateral = 0.0;   // the left inset in landscape
    double margenVertical = 0.0;  // the top inset in portrait
    QRectF fondoArriba, scroll;   // screen coordinates
    QSizeF contenido;             // the scroll view's content size
    QRectF botonVolver, botonBorrar, botonGuardar;                          // screen coordinates
    QRectF nombreLabel, campoNombre, numeroCuerdas, selectorNotas, mastil;  // content coordinates

    static DisposicionEdicionAfinacion calcular(const ui::Dispositivo& d);
};

}  // namespace afinador::pantalla
