/*
 * Picks a provisional box height from the device and scale, counts the rows that fit, and on a
 * tablet derives the final height from that count.
 */
#include "escalas/pantalla/TamanoCeldasEscala.h"

#include <algorithm>
#include <cmath>

#include "escalas/pantalla/EstiloSeccionEscalas.h"

namespace escalas::pantalla {

TamanoCeldasEscala calcularTamanoCeldasEscala(bool telefono, double anchuraGrid, double alturaGrid,
                                              double distanciaVertical, int numeroNotas, int numeroCuerdas,
                                              double altoMayorEstribo) {
    TamanoCeldasEscala t;
    double ancho, margen, alto;
    if (telefono) {
        ancho = anchuraGrid - 10;
        margen = 20;
        const bool larga = numeroNotas >= 7 || (numeroCuerdas >= 7 && numeroNotas == 6);
        alto = larga ? estilo::kAltoCajaLargaTelefono : estilo::kAltoCajaCortaTelefono;
        // std::clamp needs the short height to be no greater than the long one.
        if (larga && altoMayorEstribo > 0)
            alto = std::clamp(std::ceil(altoMayorEstribo), estilo::kAltoCajaCortaTelefono,
                              estilo::kAltoCajaLargaTelefono);
    } else {
        ancho = anchuraGrid - 20;
        margen = 30;
        alto = alturaGrid > 600 ? estilo::kAltoCajaTabletaAlta : estilo::kAltoCajaTableta;
    }
    // At least one row, even in a grid shorter than a box, so the division below never meets zero.
    t.filas = std::max(static_cast<int>(std::floor((alturaGrid - margen) / (alto + distanciaVertical))), 1);
    t.ancho = std::max(ancho, 1.0);
    // Only the gaps between rows are taken off: 3 rows in 620 with spacing 10 give (620 - 20) / 3
    // = 200 each.
    if (!telefono)
        alto = std::max((alturaGrid - distanciaVertical * (t.filas - 1)) / t.filas, 1.0);
    t.alto = alto;
    return t;
}

}  // namespace escalas::pantalla
