#pragma once

#include <QColor>

namespace secciones::estilo {

// The "♭/♯" switch of the section screens (RGB 0-255).
inline const QColor kSignoElegido{49, 221, 94};
inline const QColor kSignoNoElegido{255, 255, 255, 153};  // white at 0.6

}  // namespace secciones::estilo
