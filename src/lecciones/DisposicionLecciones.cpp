/*
 * Works out the frames of the lessons list and of its rows by plain arithmetic, with no state. The
 * screen's frames are stacked from the top margin down: banner, logo with its texts, then the
 * table in what remains. Row frames depend on the row's own size, so they are computed separately,
 * the picture first because the play button and the texts hang from it.
 */
#include "lecciones/DisposicionLecciones.h"

#include <algorithm>

#include "lecciones/EstiloLecciones.h"

namespace lecciones {

namespace el = estilo_lecciones;

DisposicionLecciones calcularDisposicionLecciones(const ui::Dispositivo& d) {
    DisposicionLecciones r;
    const double corto = std::min(d.limitesPantalla.width(), d.limitesPantalla.height());
    const double largo = std::max(d.limitesPantalla.width(), d.limitesPantalla.height());
    const double top = d.margenesSeguros.top();
    const double side = d.margenesSeguros.left() + 10;
    const bool horizontal = d.esHorizontal();
    const bool tableta = d.esTableta();
    if (horizontal) {
        r.anchoPantalla = largo;
        r.altoPantalla = corto;
        r.margenLateral = side;
        r.margenVertical = 10;
    } else {
        r.anchoPantalla = corto;
        r.altoPantalla = largo - top;
        r.margenLateral = 15;
        r.margenVertical = top;
    }
    const double A = r.anchoPantalla, H = r.altoPantalla, m = r.margenLateral;
    const double B = top + 60;
    const double L = tableta ? 100 : 60;
    const double ladoAtras = tableta ? 25 : 20;

    r.fondoArriba = QRectF(0, 0, A, B);
    r.botonAtras = QRectF(horizontal ? m + 15 : m, B - 35, ladoAtras, ladoAtras);
    r.leccionesLabel = QRectF(m, B - 35, A - 2 * m, 20);
    r.logo = QRectF(m, B, L, L);
    if (tableta) {
        r.quillfretLabel = QRectF(0, B + 10, A, 50);
        // Starts 20 points above the end of the name's frame, so the two frames overlap and the
        // lines sit close together.
        r.mejoraLabel = QRectF(0, r.quillfretLabel.y() + r.quillfretLabel.height() - 20, A, 50);
    } else {
        r.quillfretLabel = QRectF(m + 60, B + 10, A - (m + 60) - m, 30);
        r.mejoraLabel =
            QRectF(m + 60, r.quillfretLabel.y() + r.quillfretLabel.height() - 10, A - (m + 60) - m, 30);
    }
    // The bottom edge comes to H - 15, since the 5 points added above are part of the 20 taken
    // off.
    r.tabla = QRectF(m, B + L + 5, A - 2 * m, H - (B + L) - 20);
    return r;
}

bool esPantallaPequena(const ui::Dispositivo& d) {
    // Using the shorter side gives the same answer in both orientations; exactly 375 does not
    // count as small.
    return std::min(d.limitesPantalla.width(), d.limitesPantalla.height()) < 375;
}

double alturaFilaLeccion(const ui::Dispositivo& d, bool pantallaPequena) {
    // Tested first, so a tablet ignores `pantallaPequena`.
    if (d.esTableta())
        return el::kAltoFilaTableta;
    return pantallaPequena ? el::kAltoFilaPequena : el::kAltoFila;
}

DisposicionCeldaLeccion calcularDisposicionCeldaLeccion(double ancho, double alto, bool tableta,
                                                        double altoTitulo) {
    DisposicionCeldaLeccion c;
    // Leaves 10 points at each side of a narrow row: a 300 wide phone row gets a 280 x 157.5
    // picture. The outer maximum stops a row under 20 wide from giving a negative width.
    const double anchoImagen =
        std::max(0.0, std::min(tableta ? el::kAnchoImagenTableta : el::kAnchoImagen, ancho - 20));
    const double altoImagen = anchoImagen * 9 / 16;
    c.imagen = QRectF((ancho - anchoImagen) / 2, el::kMargenImagen, anchoImagen, altoImagen);
    const double play = tableta ? el::kLadoPlayTableta : el::kLadoPlay;
    c.botonPlay = QRectF(c.imagen.center().x() - play / 2, c.imagen.center().y() - play / 2, play, play);
    c.titulo = QRectF(15, c.imagen.bottom() + 12, ancho - 30, std::max(el::kAltoTituloCelda, altoTitulo));
    const double yDescripcion = c.titulo.bottom() + 6;
    // In a 375 x 400 phone row with a one-line title the picture ends at 195, the title spans 207
    // to 231 and the description gets 157 points from 237. A row too short for it gets height 0.
    c.descripcion = QRectF(15, yDescripcion, ancho - 30, std::max(0.0, alto - yDescripcion - 6));
    c.etiquetaVacia = QRectF(15, std::max(0.0, alto - 12), ancho - 30, 10);
    return c;
}

}  // namespace lecciones
