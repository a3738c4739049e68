#pragma once

#include <QRectF>

#include "plataforma/ui/Dispositivo.h"

namespace lecciones {

// The lesson page's frames for one device and orientation. The video is V = min(A, H) - 20 wide
// and 9/16 of that high; the connection text takes exactly the video's frame.
struct DisposicionLeccion {
    double anchoPantalla = 0;   // longitudAnchoPantalla (A)
    double altoPantalla = 0;    // longitudAltoPantalla (H)
    double margenLateral = 0;   // m
    double margenVertical = 0;  // margenVertical
    double anchoVideo = 0;      // V
    double altoVideo = 0;       // Vh
    QRectF fondoArriba;
    QRectF botonAtras;
    QRectF leccionesLabel;
    QRectF tituloLabel;
    QRectF vistaWeb;
    QRectF descripcionLabel;
    QRectF botonPdf;
    QRectF errorConexion;
};

DisposicionLeccion calcularDisposicionLeccion(const ui::Dispositivo& d);

}  // namespace lecciones
