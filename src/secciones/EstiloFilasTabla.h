#pragma once

#include <QColor>

namespace secciones::estilo {

// Rows of the category and type tables (RGB 0-255, points).
inline constexpr double kAltoFila = 44;
inline constexpr double kTamanoFila = 15;
inline const QColor kSeparadorFila{200, 200, 205};
// A section header: 25 high, its dark strip 20 high with the category's name.
inline constexpr double kAltoCabecera = 25;
inline constexpr double kAltoBandaCabecera = 20;
inline const QColor kFondoCabecera{85, 85, 90};
inline const QColor kTextoCabecera{220, 220, 220};
inline constexpr double kTamanoCabecera = 14;

}  // namespace secciones::estilo
