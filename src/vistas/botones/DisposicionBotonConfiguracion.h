#pragma once

#include <QRectF>
#include <QSizeF>

namespace vistas {

// Where the settings button's pieces go. On a tablet the tuning text sits at the bottom left,
// the capo text at the top left, the gear at the top right above the tuning text's last 12 points,
// and the left-handed text centred in the gap between capo text and gear; on a phone only the
// gear shows, centred.
namespace disposicionBotonConfiguracion {

QRectF engranajeAlCrear(QSizeF limites, bool tableta);
QRectF afinacion(QSizeF limites, QSizeF texto, double margenVertical);
QRectF engranaje(QRectF afinacion, double margenVertical);
QRectF capo(QRectF afinacion, QSizeF texto, double margenVertical);
QRectF zurdo(QRectF capo, QRectF engranaje, QSizeF texto, double margenVertical);

}  // namespace disposicionBotonConfiguracion

}  // namespace vistas
