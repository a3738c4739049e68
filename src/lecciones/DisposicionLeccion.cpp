/*
 * Computes the lesson page's frames from a device's screen bounds and safe margins, keeping
 * nothing between calls. The orientation first fixes the usable width, height and margins, and the
 * shorter of the two sides then sizes the video. One of three arrangements follows: portrait,
 * landscape phone or landscape tablet. Frames are derived from those set before them, so the order
 * of the assignments matters.
 */
#include "lecciones/DisposicionLeccion.h"

#include <algorithm>

#include "lecciones/EstiloLeccion.h"

namespace lecciones {

DisposicionLeccion calcularDisposicionLeccion(const ui::Dispositivo& d) {
    DisposicionLeccion r;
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
        r.margenLateral = 0;
        r.margenVertical = top;
    }
    const double A = r.anchoPantalla, H = r.altoPantalla, m = r.margenLateral;
    const double B = top + 60;
    // A 375 x 812 portrait phone with a top margin of 44 has A = 375 and H = 768, so V = 355 and
    // Vh = 199.7.
    const double V = std::min(A, H) - 20;
    const double Vh = V * 9 / 16;
    r.anchoVideo = V;
    r.altoVideo = Vh;
    const double pdf = estilo_leccion::kLadoPdf;

    r.fondoArriba = QRectF(0, 0, A, B);
    r.botonAtras = QRectF(m + 15, B - 35, 25, 25);
    r.leccionesLabel = QRectF(m + 15, B - 35, A - 30 - m, 25);
    if (!horizontal) {
        r.tituloLabel = QRectF(15, B + 50, A - 30, 60);
        const double T = r.tituloLabel.bottom();
        const double S = tableta ? T + 20 : T;
        // Centres the video a quarter of the way from S down to H, measured with T: in the phone
        // example T = 214, so the centre is at 352.5.
        r.vistaWeb = QRectF(10, S + (H - T) / 4 - Vh / 2, V, Vh);
        const QRectF& W = r.vistaWeb;
        r.descripcionLabel = QRectF(W.x() + 10, W.y() + Vh + 40, V - 20, 130);
        const QRectF& D = r.descripcionLabel;
        r.botonPdf = QRectF(D.center().x() - pdf / 2, D.bottom() + 20, pdf, pdf);
    } else if (!tableta) {
        // The video first; the title fills its height to its left.
        r.vistaWeb = QRectF(A / 2 - V / 2 + 30, B + 15, V, Vh);
        const QRectF& W = r.vistaWeb;
        // The title ends 45 points short of the video, whatever the margin: its right edge is A/2
        // - V/2 - 15.
        r.tituloLabel = QRectF(m + 15, W.y(), A / 2 - V / 2 - (m + 30), Vh);
        r.descripcionLabel = QRectF(m + 30, W.y() + Vh + 10, A - 2 * m - 60, 60);
        r.botonPdf = QRectF((W.right() + A) / 2 - pdf / 2, W.center().y() - pdf / 2, pdf, pdf);
    } else {
        r.tituloLabel = QRectF(m + 15, B + 40, A - 30 - m, 30);
        const double T = r.tituloLabel.bottom();
        // The maximum keeps at least 20 points under the title. On a 1024 x 768 tablet with top
        // 20, 206 - 210.4 is negative, so the video starts at 170.
        r.vistaWeb = QRectF(A / 2 - V / 2, T + 20 + std::max((H - T) / 3 - Vh / 2, 0.0), V, Vh);
        const QRectF& W = r.vistaWeb;
        r.descripcionLabel = QRectF(W.x() + 10, W.y() + Vh + 40, V - 20, 60);
        const QRectF& D = r.descripcionLabel;
        r.botonPdf = QRectF(D.center().x() - pdf / 2, D.bottom() + 10, pdf, pdf);
    }
    r.errorConexion = r.vistaWeb;
    return r;
}

}  // namespace lecciones
