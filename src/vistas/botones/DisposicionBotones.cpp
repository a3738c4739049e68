/*
 * Pure placement helpers for button contents: they turn sizes, a ratio or an alignment word into
 * coordinates and keep no state.
 */
#include "vistas/botones/DisposicionBotones.h"

#include <cmath>

namespace vistas {

AlineacionTexto alineacionDesdeTexto(const QString& palabra) {
    if (palabra == QLatin1String("izquierda"))
        return AlineacionTexto::Izquierda;
    if (palabra == QLatin1String("derecha"))
        return AlineacionTexto::Derecha;
    return AlineacionTexto::Centro;
}

QRectF marcoIconoEnBoton(QSizeF limites, bool tieneRatio, double ratio) {
    const QRectF todo(QPointF(0, 0), limites);
    if (!tieneRatio || ratio == 1 || !std::isfinite(ratio) || ratio <= 0)
        return todo;
    const QSizeF s = limites * ratio;
    // A 40 by 40 button at ratio 0.5 gives a 20 by 20 frame at (10, 10); a ratio above 1 gives a
    // negative origin, so the frame overhangs evenly.
    return {QPointF((limites.width() - s.width()) / 2, (limites.height() - s.height()) / 2), s};
}

QPointF origenTextoConmutador(QSizeF limites, QSizeF texto, AlineacionTexto alineacion) {
    const double libre = limites.width() - texto.width();
    double x = 0;
    if (alineacion == AlineacionTexto::Derecha)
        x = std::floor(libre);
    else if (alineacion == AlineacionTexto::Centro)
        x = std::floor(libre / 2);
    // Rounds down to a whole coordinate: 15 spare points leave 7 above.
    return {x, std::floor((limites.height() - texto.height()) / 2)};
}

}  // namespace vistas
