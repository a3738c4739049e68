#pragma once

#include <QImage>
#include <QSize>
#include <QString>
#include <QStringList>

namespace ui {

// Template icons by name: vector drawings of this application compiled into the binary, rendered
// at the pixel size they are shown at so they stay sharp at any scale. Only the alpha channel
// carries the shape; whoever draws one fills it with a colour.
class Iconos {
  public:
    static bool existe(const QString& nombre);
    static QStringList nombres();
    // The icon stretched over `pixeles`; a null image for an unknown name or an empty size.
    static QImage plantilla(const QString& nombre, QSize pixeles);
};

}  // namespace ui
