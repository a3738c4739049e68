#pragma once

#include <QColor>

namespace arpegios::pantalla::estilo {

// Colours of the arpeggios screen (RGB 0-255).
inline const QColor kAmarillo{254, 254, 51};  // search title, the section's own button
inline const QColor kFondoPentagrama{235, 235, 240};
inline const QColor kFondoGrid{252, 252, 255};
inline const QColor kTituloSeccion{255, 255, 255, 204};  // the other sections' buttons, white at 0.8

// The types table's category headers: the bar and the room under it for its shadow.
inline constexpr double kAltoCabeceraTipos = 25;
inline constexpr double kTamanoCabeceraTipos = 14;
inline constexpr double kRatioTrastesTelefono = 2.2;
inline constexpr double kRatioTrastesTableta = 2.45;

}  // namespace arpegios::pantalla::estilo
