#pragma once

#include <QColor>

namespace secciones::estilo {

// The search-from-notes overlay (RGB 0-255; font sizes in points before the section's size factor).
inline const QColor kTituloBusqueda{254, 254, 51};
inline const QColor kSinResultados{120, 120, 125};
inline const QColor kSeleccionaNotas{170, 170, 175};
inline constexpr double kTamanoTituloBusqueda = 14;
inline constexpr double kTamanoSinResultados = 17;
inline constexpr double kTamanoSeleccionaNotas = 22;
inline constexpr double kTamanoBotonesBusqueda = 14;

}  // namespace secciones::estilo
