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
    // `largo` asks for a board or strings that long where they are shorter (a neck stretched to
    // fill a wide frame); each length is drawn once and kept like the rest.
    static QPixmap imagen(const QString& nombre, double escala = 0, double largo = 0);
    // Size in points; empty for an unknown name.
    static QSizeF tamano(const QString& nombre, double largo = 0);
    static void vaciarCache();
};

}  // namespace ui
