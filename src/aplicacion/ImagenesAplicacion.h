#pragma once

#include <QColor>
#include <QPixmap>
#include <QString>

namespace aplicacion {

// The shell's own single-colour pictures, drawn in code: the logo ("logo") in home's header. A mask
// is opaque where the picture is; a tint paints it in one colour.
class ImagenesAplicacion {
  public:
    // `lado` points square at `escala` device pixels per point; null for an unknown name.
    static QPixmap mascara(const QString& nombre, double lado, double escala);
    static QPixmap tenida(const QString& nombre, double lado, double escala, const QColor& color);
};

}  // namespace aplicacion
