#pragma once

#include <QString>

namespace afinador::pantalla {

// What a tuning's name may hold. A name is listed and shown as a title, so it must show something,
// holds no control characters (a paste brings tabs, line breaks, escapes and NULs along) and has a
// length a list row and a title can take.
class NombreAfinacion {
  public:
    // Longest name kept, in UTF-16 units; a longer one is cut at the last whole character before.
    static constexpr int kLongitudMaxima = 100;

    struct Limpio {
        QString texto;
        int cursor = 0;        // where a cursor at the given position ends up
        bool cortado = false;  // the name was longer than kLongitudMaxima
    };

    // Tabs and line breaks become one space each run, every other control character goes, and the
    // rest is cut to the longest length kept.
    static Limpio limpiar(const QString& texto, int cursor = 0);
    // True when some character of the name can be seen: neither blanks nor zero-width or filler
    // characters nor lone combining marks.
    static bool tieneAlgoVisible(const QString& texto);
};

}  // namespace afinador::pantalla
