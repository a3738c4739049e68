#pragma once

#include <QColor>

#include <array>

namespace vistas {

// Thirteen colours by the interval of a note above the selected tonic, so an interval has the same
// colour on every screen: index 0 the tonic (red), 1-11 the other intervals, 12 a neutral colour that
// each button class chooses. Any other index (a note outside the chord reads as -1) gets the neutral.
class PaletaIntervalos {
  public:
    static constexpr int kNeutro = 12;

    explicit PaletaIntervalos(QColor neutro);
    QColor color(int indice) const;
    static int indiceValido(int indice) { return indice >= 0 && indice <= kNeutro ? indice : kNeutro; }

  private:
    std::array<QColor, 13> colores_;
};

}  // namespace vistas
