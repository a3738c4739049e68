#pragma once

#include <QImage>
#include <QSizeF>
#include <QString>

namespace ui {

// Draws the fretboard's pictures: a rosewood board with its nut, nickel fret wire, plain and wound
// strings growing with their gauge, and a capo. Deterministic (no random state), so the same name
// and scale always give the same pixels.
class GeneradorImagenesMastil {
  public:
    static bool conoce(const QString& nombre);
    // `largo`: the board's and the strings' length in points where it exceeds their own (0: their
    // own); the other pictures keep their size.
    static QSizeF tamano(const QString& nombre, double largo = 0);
    static QImage dibujar(const QString& nombre, double escala, double largo = 0);

    // String heights in points, index 0 = first string, for each neck kind.
    static double alturaCuerda(int cuerda, bool grande);
};

}  // namespace ui
