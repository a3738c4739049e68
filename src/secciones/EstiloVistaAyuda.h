#pragma once

#include <QColor>

namespace secciones::estilo {

// The help popovers of the section screens.
inline const QColor kAyuda{46, 104, 143};
inline constexpr double kTamanoAyuda = 16;
inline constexpr double kTamanoFlechaAyuda = 20;

}  // namespace secciones::estilo
