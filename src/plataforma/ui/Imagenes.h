#pragma once

#include <QPixmap>
#include <QSizeF>
#include <QString>

namespace ui {

// Images by name, as a bundle would hand them out, drawn in code at the screen's scale and kept
// for the life of the process. The fretboard's pictures: "mastil", "traste", "cuerda1" to
// "cuerda7" and "capo", and the large-neck ones with "afinaciones" appended. An unknown name gives
// a null pixmap.
class Imagenes {
  public:
    // The picture at `escala` device pixels per point (0: the current device's scale); its
    // device-pixel ratio is set, so its logical size is tamano(nombre).
    static QPixmap imagen(const QString& nombre, double escala = 0);
    // Size in points; empty for an unknown name.
    static QSizeF tamano(const QString& nombre);
    static void vaciarCache();
};

}  // namespace ui
