#include "afinador/pantalla/DisposicionAfinador.h"

#include <algorithm>

namespace afinador::pantalla {

double DisposicionAfinador::factorTamano(QSizeF limites) {
    const double corto = std::min(limites.width(), limites.height());
    const double largo = std::max(limites.width(), limites.height());
    return std::min(corto / 375.0, largo / 667.0);
}

DisposicionAfinador DisposicionAfinador::calcular(const ui::Dispositivo& d) {
    DisposicionAfinador r;
    const double corto = std::min(d.limitesPantalla.width(), d.limitesPantalla.height());
    const double largo = std::max(d.limitesPantalla.width(), d.limitesPantalla.height());
    const bool horizontal = d.esHorizontal();
    // A window can be wider for its height than any device: sideways, the rows from the name down to
    // the too-low or too-high text still fit its height.
    const double f = horizontal
                         ? std::min(factorTamano(d.limitesPantalla), corto / (d.esTableta() ? 420.0 : 370.0))
                         : factorTamano(d.limitesPantalla);
    r.factor = f;
    r.escalaMastil = f;
    const double arriba = d.margenesSeguros.top();
    const double izquierda = d.margenesSeguros.left();
    const double W = horizontal ? largo - izquierda : corto;
    const double H = horizontal ? corto : largo - arriba;
    const double mL = horizontal ? izquierda : 0.0;
    const double mV = horizontal ? 0.0 : std::max(arriba, 20.0 * f);
    r.ancho = W;
    r.alto = H;
    // The neck and the waveform end 10f above the window's foot, clear of a bottom inset: both would
    // otherwise run past it at every size.
    const double pie = (horizontal ? corto : largo) - d.margenesSeguros.bottom() - 10 * f;
    auto hastaElPie = [pie](QRectF m) {
        m.setBottom(std::max(m.top(), std::min(m.bottom(), pie)));
        return m;
    };

    if (!horizontal) {
        r.home = QRectF(mL + 20 * f, mV + 40 * f, 20 * f, 20 * f);
        const double x = r.home.right() + 10 * f;
        r.nombre = QRectF(x, mV + 30 * f, W - 40 * f - x, 40 * f);
        r.panel = QRectF(mL + (W - 343 * f) / 2, r.nombre.bottom() + 50 * f, 343 * f, 60 * f);
        r.frecuencia = QRectF(r.panel.center().x() - 40 * f, r.nombre.bottom() + 10 * f, 80 * f, 20 * f);
        r.nota = QRectF(mL, r.panel.bottom() + 25 * f, W, 175 * f);
        r.accesoMicrofono = QRectF(r.nota.x() + 40 * f, r.nota.y() + 40 * f, r.nota.width() - 80 * f,
                                   r.nota.height() - 40 * f);
        // The plot ends where the wrong-string warning's row begins, above the neck.
        r.grafica = hastaElPie(QRectF(mL, r.panel.bottom() + 25 * f, W, 240 * f));
        r.cents = QRectF(mL + (W - 150 * f) / 2, r.nota.bottom() + 10 * f, 150 * f, 20 * f);
        r.demasiado = QRectF(mL + (W - 300 * f) / 2, r.cents.bottom() + 10 * f, 300 * f, 20 * f);
        // The neck is drawn from its open strings down, centred across its frame: a frame kept to the
        // window's width and cut at its foot shows the same strings, nut and first frets.
        const double anchoMastil = std::min(500 * f, W);
        r.mastil = hastaElPie(
            QRectF(mL + (W - anchoMastil) / 2, r.demasiado.bottom() + 40 * f, anchoMastil, 500 * f));
        r.botonAuto = QRectF(r.panel.right() - 75 * f, r.mastil.y() - 30 * f, 50 * f, 25 * f);
        // The warning to play the right string takes the row above the neck, left of the mode button
        // and as far in from the panel's left end as the button is from its right end: at the foot
        // it would lie on the neck's nut.
        const double xAviso = r.panel.x() + (r.panel.right() - r.botonAuto.right());
        r.cuerdaIncorrecta =
            QRectF(xAviso, r.demasiado.bottom() + 7 * f, r.botonAuto.x() - 10 * f - xAviso, 28 * f);
    } else {
        r.home = QRectF(mL + 20 * f, mV + 20 * f, 20 * f, 20 * f);
        const double x = r.home.right() + 25 * f;
        r.nombre = QRectF(x, mV + 10 * f, W - 80 * f - x, 40 * f);
        // A tablet has the room to set the display lower, away from the name.
        const double bajada = d.esTableta() ? 50 * f : 0.0;
        r.panel = QRectF(mL + 10 * f, r.nombre.bottom() + 30 * f + bajada, W / 2 - 20 * f, 60 * f);
        r.frecuencia = QRectF(r.panel.center().x() - 40 * f, r.panel.y() - 25 * f, 80 * f, 20 * f);
        r.nota = QRectF(mL, r.panel.bottom() + 5 * f, W / 2, 175 * f);
        r.accesoMicrofono = QRectF(r.nota.x() + 20 * f, r.nota.y() + 20 * f, r.nota.width() - 40 * f,
                                   r.nota.height() - 40 * f);
        r.grafica = hastaElPie(QRectF(mL, r.panel.bottom() + 5 * f, W / 2, 300 * f));
        r.cents = QRectF(mL + (W / 2 - 150 * f) / 2, r.nota.bottom(), 150 * f, 20 * f);
        r.demasiado = QRectF(mL + (W / 2 - 300 * f) / 2, r.cents.bottom() + 10 * f, 300 * f, 20 * f);
        // A tablet's neck ends inside the window, 10f above its foot, drawn smaller if it must; a
        // phone's keeps the layout's scale and its frame is cut at the foot. Either keeps to the
        // window's right half.
        // The warning to play the right string has its own row at the foot of the right half, as
        // wide as the neck, and the neck ends above it rather than under it.
        r.cuerdaIncorrecta = QRectF(W / 2 + 10 * f, pie - 30 * f, W / 2 - 20 * f, 30 * f);
        const double finMastil = r.cuerdaIncorrecta.top() - 10 * f;
        const double yMastil = r.nombre.bottom() + 10 * f;
        const double lado = d.esTableta() ? std::clamp(finMastil - yMastil, 0.0, 500 * f) : 500 * f;
        const double anchoMastil = std::min(lado, W / 2);
        r.mastil = QRectF(W / 2 + (W / 2 - anchoMastil) / 2, yMastil, anchoMastil, lado);
        r.mastil.setBottom(std::max(r.mastil.top(), std::min(r.mastil.bottom(), finMastil)));
        r.cuerdaIncorrecta.setLeft(std::max(r.cuerdaIncorrecta.left(), r.mastil.left()));
        r.cuerdaIncorrecta.setRight(std::min(r.cuerdaIncorrecta.right(), r.mastil.right()));
        r.escalaMastil = lado / 500;
        r.botonAuto = QRectF(W - 70 * f, r.mastil.y() - 30 * f, 50 * f, 25 * f);
    }
    r.radioPanel = r.panel.height() / 2;
    r.menos50 = QRectF(r.panel.x(), r.panel.y() - 25 * f, 40 * f, 20 * f);
    r.mas50 = QRectF(r.panel.right() - 40 * f, r.panel.y() - 25 * f, 40 * f, 20 * f);
    const double pw = r.panel.width();
    const double ph = r.panel.height();
    r.bemol = QRectF(20 * f, ph / 2 - 10.5 * f, 42 * f, 21 * f);
    r.sostenido = QRectF(pw - 62 * f, ph / 2 - 10.5 * f, 42 * f, 21 * f);
    const double anillo = ph - (horizontal ? 4 : 6) * f;
    const double circulo = ph - (horizontal ? 12 : 14) * f;
    r.anillo = QRectF((pw - anillo) / 2, (ph - anillo) / 2, anillo, anillo);
    r.circulo = QRectF((pw - circulo) / 2, (ph - circulo) / 2, circulo, circulo);
    return r;
}

}  // namespace afinador::pantalla
