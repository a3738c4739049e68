#pragma once

#include <QColor>

namespace secciones::estilo {

// The whole-shape pill of a grid of positions: a label at the cell's bottom (RGB 0-255, points).
inline const QColor kEtiquetaCompleta{240, 240, 245};
inline const QColor kFondoEtiquetaCompleta{70, 70, 75};
inline constexpr double kTamanoEtiquetaCompleta = 14;
inline constexpr double kAnchoEtiquetaCompleta = 250;
inline constexpr double kAltoEtiquetaCompleta = 35;
inline constexpr double kBajoEtiquetaCompleta = 50;  // from the label's top to the cell's bottom

}  // namespace secciones::estilo
