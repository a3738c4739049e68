#pragma once

#include <QRectF>
#include <QSizeF>

#include "plataforma/ui/Dispositivo.h"

namespace afinador::pantalla {

// Frames of the tuner screen for one device and orientation, in the screen's coordinates (the
// panel's inner pieces in the panel's own). A pure function of the device's metrics.
struct DisposicionAfinador {
    double factor = 1.0;
    // The scale the neck is drawn at: the factor, less where the window is too short for its square.
    double escalaMastil = 1.0;
    double ancho = 0.0;  // W
    double alto = 0.0;   // H
    QRectF home, nombre, panel, frecuencia, nota, accesoMicrofono, grafica, cents, demasiado, mastil,
        botonAuto, cuerdaIncorrecta, menos50, mas50;
    // Inside the panel.
    QRectF bemol, sostenido, anillo, circulo;
    double radioPanel = 0.0;

    // min(shorter side / 375, longer side / 667): 1 on a 375 x 667 phone, 1.535 on a 768 x 1024 tablet.
    static double factorTamano(QSizeF limitesPantalla);
    static DisposicionAfinador calcular(const ui::Dispositivo& d);
};

}  // namespace afinador::pantalla
