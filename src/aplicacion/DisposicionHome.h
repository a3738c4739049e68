#pragma once

#include <QRectF>

#include <array>

#include "plataforma/ui/Dispositivo.h"

namespace aplicacion {

// Home's frames for one device and orientation: a header band with the logo and the title over a
// three-by-three grid of tiles, each centred in its cell with its caption right under it. Tiles
// are in reading order (row by row), as EstiloHome lists them.
struct DisposicionHome {
    float anchoPantalla = 0;  // longitudAnchoPantalla
    float altoPantalla = 0;   // longitudAltoPantalla
    float margen = 0;         // m
    float cabecera = 0;       // c
    float anchoColumna = 0;   // t
    float altoFila = 0;       // r
    float ladoBoton = 0;      // P
    QRectF fondoCabecera;
    QRectF logo;
    QRectF titulo;
    std::array<QRectF, 9> botones{};
    std::array<QRectF, 9> etiquetas{};
};

// The layout in single precision, as the screen computes it for the current orientation.
DisposicionHome calcularDisposicionHome(const ui::Dispositivo& d);

// min(short side / 375, long side / 667): scales home's fonts.
float factorTamanoHome(const ui::Dispositivo& d);
// Font sizes in points, rounded to the nearest whole number (halves away from zero).
int tamanoFuenteTituloHome(const ui::Dispositivo& d);
int tamanoFuenteEtiquetaHome(const ui::Dispositivo& d);

}  // namespace aplicacion
