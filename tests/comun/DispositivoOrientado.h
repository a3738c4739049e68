#pragma once

#include "plataforma/ui/Dispositivo.h"

namespace comun {

// A phone or a tablet held upright or turned to landscape, its screen bounds turned with it as the
// window would be. Header-only and free of the test framework, so the gallery builds its pictures'
// devices from the same code as the tests that check those screens.
inline ui::Dispositivo dispositivoOrientado(bool tableta, bool horizontal) {
    ui::Dispositivo d = tableta ? ui::Dispositivo::tableta() : ui::Dispositivo::telefono();
    if (horizontal) {
        d.orientacion = 3;
        d.limitesPantalla = d.limitesPantalla.transposed();
    }
    return d;
}

}  // namespace comun
