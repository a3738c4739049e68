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

// A row of the results (its colours those of the shared search rows), and the arrow that takes the
// result over.
inline const QColor kSeparadorFilaBusqueda{220, 220, 225};
inline const QColor kFlechaFila{180, 180, 185};
inline constexpr double kTamanoPrimeraLineaFila = 15;
inline constexpr double kTamanoLineaFila = 13;
inline constexpr double kLadoFlechaFila = 24;

}  // namespace secciones::estilo
