#pragma once

namespace escalas::pantalla {

// The boxes of the position grid: one per row, `filas` of them wholly in view.
struct TamanoCeldasEscala {
    double ancho = 1;
    double alto = 1;
    int filas = 1;
};

// From the grid's size and row spacing, the device, the scale's note count and the instrument's
// strings: long scales (and six-note ones on seven strings) may take two strips on a phone; a tablet
// stretches its rows to fill the grid's height. On a phone `altoMayorEstribo`, the height the tallest
// strip of the positions shown takes (0 while unknown), sets a long scale's boxes: as high as that
// strip, never lower than a short scale's, so a long scale whose positions all lie on one strip
// leaves no empty second strip under each.
TamanoCeldasEscala calcularTamanoCeldasEscala(bool telefono, double anchuraGrid, double alturaGrid,
                                              double distanciaVertical, int numeroNotas, int numeroCuerdas,
                                              double altoMayorEstribo = 0);

}  // namespace escalas::pantalla
