#pragma once

// Note names sized to lie inside their circles: a name in katakana or in solfège with its sign and
// octave is wider than a letter, and is drawn smaller, by the ink of the faces that draw it, until it
// fits; below the smallest size still read, the octave goes before anything of the name does.
#include <QString>

#include <vector>

#include "vistas/mastil/ElementoTexto.h"

namespace vistas::ajusteEtiquetas {

// The smallest size a name is drawn at, in points.
inline constexpr int kTamanoMinimo = 7;
// Room kept between the ink and the circle's edge: the border and the edge pixels of the letters.
inline constexpr double kHolguraBorde = 1.5;

// Where runs laid out together put ink, as ElementoTexto lays them out: centred across x = 0 by their
// advance, the common baseline at y = 0 (y grows downward).
QRectF tinta(const std::vector<ElementoTexto::Tramo>& tramos);

// Whether ink placed about a circle's centre lies inside the circle, its border left clear.
bool cabe(const QRectF& tinta, double radio);

// A chord, arpeggio or scale label: the largest size from `tamano` down to the smallest whose ink,
// hung as the label's frame hangs it about the note's centre, fits a circle of `radio`.
int tamanoNota(const QString& texto, const QString& fuente, int tamano, double radio);

// A tuning label: the name and, smaller and lowered, its octave, centred on the circle.
struct Afinacion {
    int tamano;      // the name's size; the octave's is two thirds of it
    bool conOctava;  // false where the name alone fits and the name with its octave does not
};
Afinacion tamanoAfinacion(const QString& nombre, const QString& octava, const QString& fuente, int tamano,
                          double radio, double bajadaOctava);
int tamanoOctava(int tamano);

}  // namespace vistas::ajusteEtiquetas
