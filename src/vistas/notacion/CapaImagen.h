#pragma once

#include <QPixmap>
#include <QRectF>
#include <QString>

namespace vistas {

// Which second of a two-second cycle a blinking layer shows in. Two pictures that take turns on the
// same spot (a thumb sign and the barre finger, a short and a full barre) use the two phases.
enum class Parpadeo {
    Ninguno,
    PrimerSegundo,
    SegundoSegundo,
};

// One picture placed in a view: an image from a class-wide cache stretched to its frame, in points
// from the view's top-left corner. `rol` and `indice` name what the picture stands for (a "punto" on
// string 2, the fret number 5) and `texto` what a text picture reads, so a test can find it
// without reading pixels.
struct CapaImagen {
    QString rol;
    int indice = -1;
    QPixmap imagen;
    QRectF marco;
    QString texto;  // what a text picture says
    bool oculta = false;
    Parpadeo parpadeo = Parpadeo::Ninguno;
};

}  // namespace vistas
