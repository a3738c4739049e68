#pragma once

#include <QPointF>
#include <QRectF>
#include <QSizeF>
#include <QString>

namespace vistas {

enum class AlineacionTexto { Izquierda, Derecha, Centro };

// "izquierda", "derecha" or "centro"; any other word (or none) centres.
AlineacionTexto alineacionDesdeTexto(const QString& palabra);

// Where a tinted icon sits in its button: scaled by `ratio` about the centre when the button asks
// for a ratio other than 1, else over the whole bounds. A ratio that is not a positive finite
// number fills the bounds.
QRectF marcoIconoEnBoton(QSizeF limites, bool tieneRatio, double ratio);

// Top-left corner of a text toggle's text of size `texto` in bounds `limites`: flush left, flush
// right or centred on whole points, and centred vertically.
QPointF origenTextoConmutador(QSizeF limites, QSizeF texto, AlineacionTexto alineacion);

}  // namespace vistas
