#pragma once

#include <QFont>
#include <QString>
#include <QStringList>

namespace ui {

// Fonts by the names the screens ask for, mapped to installed families: "HelveticaNeue" with its
// -Light, -Medium and -Bold faces to Inter at the same weights, "Futura-Medium" to URW Gothic.
// What the face lacks comes first from DejaVu Sans, whose ♭ ♯ ♮ and arrows are drawn to sit inside
// Latin text ("E♭2", not "E ♭ 2"), then from Noto Sans CJK for Chinese, Japanese and Korean text.
// A staff's accidentals stand before a note head, where the CJK face's larger, wider signs are the
// ones that fit: they ask for Signos::Pentagrama. Sizes are in points, which here are
// device-independent pixels, so the font is set in pixels.
class Fuentes {
  public:
    struct Entrada {
        QString familia;
        QFont::Weight peso;
    };
    // Where the music signs the face lacks are taken from.
    enum class Signos { Texto, Pentagrama };

    // The family and weight a name maps to; an unknown name maps to Inter Regular.
    static Entrada entrada(const QString& nombre);
    static QFont fuente(const QString& nombre, double tamano, Signos signos = Signos::Texto);
    // The families tried after the face, in order.
    static QStringList respaldos(Signos signos);

    // Makes the machine's font configuration serve these faces: the signs and arrows that Inter and
    // URW Gothic lack come next from DejaVu Sans, in its book and bold faces at every weight (its
    // extra-light face lacks them: text asking for a light weight would fall through to the CJK
    // face). Qt reads the configuration once, so this runs before the Qt application is made.
    // False when the configuration could not be set.
    static bool prepararRespaldos();

    // Loads the packaged font files by path into the application's font database (for pictures
    // that must not depend on which files fontconfig prefers). False when a file is missing.
    static bool cargarArchivos();
    static QStringList archivos();
};

}  // namespace ui
