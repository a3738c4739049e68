/*
 * Turns a device's screen size and safe insets into fixed frames for the tuning editor. The
 * orientation decides the usable area and where the top bar and the scroll area lie; after that a
 * single set of formulas places the bar's buttons and the centred column of controls. Sizes are
 * plain points, and the factor scales nothing but the lowering of the controls.
 */
#include "afinador/pantalla/DisposicionEdicionAfinacion.h"

#include <algorithm>

namespace afinador::pantalla {

DisposicionEdicionAfinacion DisposicionEdicionAfinacion::calcular(const ui::Dispositivo& d) {
    DisposicionEdicionAfinacion r;
    const double corto = std::min(d.limitesPantalla.width(), d.limitesPantalla.height());
    const double largo = std::max(d.limitesPantalla.width(), d.limitesPantalla.height());
    const bool horizontal = d.esHorizontal();
    const double arriba = d.margenesSeguros.top();
    const double izquierda = d.margenesSeguros.left();
    const double derecha = d.margenesSeguros.right();
    r.factor = std::min(corto / 375.0, largo / 667.0);
    // A 768 x 1024 tablet in portrait has a factor of 1.535, so its controls drop about 92; turned
    // sideways its height is 768 and they stay at 0.
    r.bajada = (horizontal ? corto : largo) > 800 ? 60 * r.factor : 0.0;

    if (horizontal) {
        r.ancho = largo - izquierda - derecha;
        r.alto = corto;
        r.margenLateral = izquierda;
        r.margenVertical = 0;
        r.fondoArriba = QRectF(izquierda, 0, r.ancho, 50);
        r.scroll = QRectF(izquierda, 50, r.ancho, r.alto - 50);
        r.contenido = QSizeF(r.alto, 650);
    } else {
        r.ancho = corto;
        r.alto = largo - arriba;
        r.margenLateral = 0;
        r.margenVertical = arriba;
        r.fondoArriba = QRectF(0, 0, r.ancho, arriba + 50);
        r.scroll = QRectF(0, arriba + 50, r.ancho, r.alto - 50);
        r.contenido = QSizeF(r.ancho, 650);
    }

    const QRectF& b = r.fondoArriba;
    const double v = r.margenVertical;
    r.botonVolver = QRectF(b.x(), v + 20, 70, 30);
    r.botonBorrar = QRectF(b.width() - 70, v + 20, 70, 30);
    r.botonGuardar = QRectF(b.x() + b.width() / 2 - 50, v + 20, 100, 30);

    const double sw = r.scroll.width();
    const double t = r.bajada;
    r.nombreLabel = QRectF((sw - 300) / 2, t + 5, 300, 30);
    r.campoNombre = QRectF((sw - 300) / 2, t + 40, 300, 30);
    r.numeroCuerdas = QRectF((sw - 200) / 2, t + 80, 200, 25);
    r.selectorNotas = QRectF((sw - 300) / 2, t + 115, 300, 30);
    // Ends at 605 + t, so a lowering of more than 45 takes it past the 650 of `contenido`; the
    // caller has to allow for that when it sizes the content.
    r.mastil = QRectF((sw - 300) / 2, t + 155, 300, 450);
    return r;
}

}  // namespace afinador::pantalla
