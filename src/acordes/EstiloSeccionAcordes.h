#pragma once

#include <QColor>

namespace acordes::estilo {

// Colours of the chords screen (RGB 0-255).
inline const QColor kAmarillo{254, 254, 51};  // the section's own button
inline const QColor kFondoPentagrama{235, 235, 240};
inline const QColor kPrimerTramoBanner{240, 240, 245};
inline const QColor kVerdeEncendido{49, 221, 94};
inline const QColor kPopover{149, 29, 29};  // settings and options sheets

// Font sizes in pixels, before the section's size factor.
inline constexpr double kTamanoNotaMasBaja = 17;
inline constexpr double kTamanoSugerencias = 16;
inline constexpr double kTamanoFilaTabla = 15;
inline constexpr double kOpacidadNotaSinElegir = 0.6;
inline constexpr int kAlfaSignoNoElegido = 153;  // the sign not chosen, white at 0.6
inline constexpr double kOpacidadFueraDeEscala = 0.2;
inline constexpr double kRatioTrastesTelefono = 2.2;
inline constexpr double kRatioTrastesTableta = 2.45;

}  // namespace acordes::estilo
