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
    static QSizeF tamano(const QString& nombre);
    static QImage dibujar(const QString& nombre, double escala);

    // String heights in points, index 0 = first string, for each neck kind.
    static double alturaCuerda(int cuerda, bool grande);
};

}  // namespace ui
