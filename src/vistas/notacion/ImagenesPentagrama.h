#pragma once

#include <QPixmap>
#include <QString>

#include "plataforma/ui/Fuentes.h"

namespace vistas {

// The pictures both staves are made of. Each is drawn at its size times the layout factor k, so a
// staff shrunk for a phone keeps sharp lines instead of a scaled-down bitmap.
class ImagenesPentagrama {
  public:
    static QPixmap clave(double k);
    static QPixmap cabeza(double k);
    static QPixmap lineaCorta(double k);
    // Five lines from x 0 to `finLineas` and the closing double bar at `barra1` and `barra2`, in a
    // picture `ancho` x 150.
    static QPixmap lineas(double ancho, double finLineas, double barra1, double barra2, double k);
    // A text hanging from the top of `rect` in a picture of `ancho` x `alto` (points before k). The
    // accidentals written on the staff take the staff's signs; names and titles those of text.
    static QPixmap texto(double ancho, double alto, const QRectF& rect, const QString& texto,
                         const QString& fuente, double tamano, Qt::Alignment alineacion, double k,
                         ui::Fuentes::Signos signos = ui::Fuentes::Signos::Texto);
};

}  // namespace vistas
