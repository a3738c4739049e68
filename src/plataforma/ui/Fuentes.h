#pragma once

#include <QFont>
#include <QString>
#include <QStringList>

namespace ui {

// Fonts by the names the screens ask for, mapped to installed families: "HelveticaNeue" with its
// -Light, -Medium and -Bold faces to Inter at the same weights, "Futura-Medium" to URW Gothic;
// CJK text falls back to Noto Sans CJK and music symbols and arrows to DejaVu Sans. Sizes are in
// points, which here are device-independent pixels, so the font is set in pixels.
class Fuentes {
  public:
    struct Entrada {
        QString familia;
        QFont::Weight peso;
    };

    // The family and weight a name maps to; an unknown name maps to Inter Regular.
    static Entrada entrada(const QString& nombre);
    static QFont fuente(const QString& nombre, double tamano);

    // Loads the packaged font files by path into the application's font database (for pictures
    // that must not depend on which files fontconfig prefers). False when a file is missing.
    static bool cargarArchivos();
    static QStringList archivos();
};

}  // namespace ui
