/*
 * Computes rectangles from sizes alone, without touching any widget. The tablet pieces depend on
 * each other: afinacion comes first, engranaje and capo take its rectangle, and zurdo needs both
 * of theirs.
 */
#include "vistas/botones/DisposicionBotonConfiguracion.h"

#include <cmath>

#include "vistas/botones/EstiloBotones.h"

namespace vistas::disposicionBotonConfiguracion {

using estiloBotones::kLadoEngranaje;

QRectF engranajeAlCrear(QSizeF limites, bool tableta) {
    if (tableta)
        return {std::floor((limites.width() - 10) / 2), estiloBotones::kMargenVerticalTableta, kLadoEngranaje,
                kLadoEngranaje};
    return {limites.width() / 2 - kLadoEngranaje / 2, limites.height() / 2 - kLadoEngranaje / 2,
            kLadoEngranaje, kLadoEngranaje};
}

QRectF afinacion(QSizeF limites, QSizeF texto, double margenVertical) {
    return {QPointF(0, limites.height() - texto.height() - margenVertical), texto};
}

QRectF engranaje(QRectF afinacion, double margenVertical) {
    // The gear's right edge follows the tuning text's: text at x 0 and 100 wide puts the gear at
    // 88.
    return {std::floor(afinacion.x() + afinacion.width() - kLadoEngranaje), margenVertical, kLadoEngranaje,
            kLadoEngranaje};
}

QRectF capo(QRectF afinacion, QSizeF texto, double margenVertical) {
    return {QPointF(std::floor(afinacion.x()), margenVertical), texto};
}

QRectF zurdo(QRectF capo, QRectF engranaje, QSizeF texto, double margenVertical) {
    const double derechaCapo = capo.x() + capo.width();
    // Centres the text on the middle of the gap: with the capo text ending at 40, the gear at 88
    // and a text 20 wide, x is 40 + 24 - 10 = 54. A text wider than the gap overlaps its
    // neighbours.
    return {QPointF(std::floor(derechaCapo + (engranaje.x() - derechaCapo) / 2 - texto.width() / 2),
                    margenVertical),
            texto};
}

}  // namespace vistas::disposicionBotonConfiguracion
