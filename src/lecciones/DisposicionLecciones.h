#pragma once

#include <QRectF>

#include "plataforma/ui/Dispositivo.h"

namespace lecciones {

// The lessons list's frames for one device and orientation: the banner with the home button and
// the title, the logo with the product's name and tag line beside it (phone) or across the screen
// (tablet), and the table below.
struct DisposicionLecciones {
    double anchoPantalla = 0;   // longitudAnchoPantalla (A)
    double altoPantalla = 0;    // longitudAltoPantalla (H)
    double margenLateral = 0;   // m
    double margenVertical = 0;  // margenVertical
    QRectF fondoArriba;
    QRectF botonAtras;
    QRectF leccionesLabel;
    QRectF logo;
    QRectF quillfretLabel;
    QRectF mejoraLabel;
    QRectF tabla;
};

DisposicionLecciones calcularDisposicionLecciones(const ui::Dispositivo& d);

// A screen whose shorter side is under 375 points.
bool esPantallaPequena(const ui::Dispositivo& d);

// A lesson row's height: 320 on a tablet, else 450 on a small screen and 400 otherwise.
double alturaFilaLeccion(const ui::Dispositivo& d, bool pantallaPequena);

// The frames inside a lesson row of `ancho` x `alto`: the picture centred near the top with the
// play button centred on it, the title (one line, or `altoTitulo` when its text wraps to more) and
// the description under it.
struct DisposicionCeldaLeccion {
    QRectF imagen;
    QRectF botonPlay;
    QRectF titulo;
    QRectF descripcion;
    QRectF etiquetaVacia;
};

DisposicionCeldaLeccion calcularDisposicionCeldaLeccion(double ancho, double alto, bool tableta,
                                                        double altoTitulo = 0);

}  // namespace lecciones
