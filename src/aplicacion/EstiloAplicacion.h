#pragma once

#include <QColor>

// The palette the shell's screens share.
namespace aplicacion::estilo {

inline const QColor kBanner{149, 29, 29};
inline const QColor kFondoPantalla{53, 53, 58};
inline const QColor kAcento{250, 172, 68};
inline const QColor kFondoAyuda{46, 104, 143};

}  // namespace aplicacion::estilo
