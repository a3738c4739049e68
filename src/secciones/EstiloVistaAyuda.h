#pragma once

#include <QColor>

namespace secciones::estilo {

// The help popovers of the section screens.
inline const QColor kAyuda{46, 104, 143};
inline constexpr double kTamanoAyuda = 16;
inline constexpr double kTamanoFlechaAyuda = 20;
// The first-visit hints' text fades in over 0.6 s and out again, for as long as they show; five
// equal steps of its opacity each way (about eight a second) read as a fade, not as a blink.
inline constexpr int kDuracionPulsoAyudaMs = 600;
inline constexpr int kPasosPulsoAyuda = 5;
// The "Tap ? for a tour" hint stays this long, then goes by itself.
inline constexpr int kMilisegundosIndicadorAyuda = 6000;

}  // namespace secciones::estilo
