#pragma once

#include <QColor>

namespace secciones::estilo {

// The "♭/♯" switch of the section screens (RGB 0-255).
inline const QColor kSignoElegido{49, 221, 94};
inline const QColor kSignoNoElegido{255, 255, 255, 153};  // white at 0.6

// The settings screen's popover on a tablet, as the chords screen opens it.
inline const QColor kFondoPopoverConfiguracion{149, 29, 29};
inline constexpr double kAnchoPopoverConfiguracion = 540;
inline constexpr double kAltoPopoverConfiguracion = 700;

}  // namespace secciones::estilo
