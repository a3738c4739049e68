#pragma once

#include <QColor>

#include "afinador/ColorLectura.h"

namespace afinador::pantalla::estilo {

inline QColor color(const ColorLectura& c) {
    return QColor::fromRgbF(c.r, c.g, c.b, c.a);
}

// The orange of the labels and the plot, as a standard display shows it.
inline const QColor kNaranja{255, 127, 0};
inline const QColor kPanel{255, 244, 232};
inline const QColor kTextoClaro{255, 244, 232};
inline const QColor kTextoNota{255, 249, 242};
inline const QColor kMarcaAlteracion = QColor::fromRgbF(0.8, 0.7, 0.7);
inline const QColor kFondoPopover{46, 104, 143};
inline const QColor kFondoPantalla{53, 53, 58};
inline const QColor kBotonPopover = QColor::fromRgbF(1, 1, 1, 0.8);
inline const QColor kModoManual = QColor::fromRgbF(1, 1, 1, 0.6);

inline constexpr double kRatioTrastes = 2.25;
inline constexpr double kGananciaGrafica = 4.0;
inline constexpr int kAnchoBordeAnillo = 3;  // times f
inline constexpr int kPausaToque = 1000;     // ms the tuner rests after a string is played
inline constexpr int kRefrescoGrafica = 33;  // ms, about 30 frames a second
inline constexpr int kReferenciaMinima = 410;
inline constexpr int kReferenciaMaxima = 450;
inline constexpr int kReferenciaInicial = 440;
inline constexpr double kAnchoPopover = 230;
inline constexpr double kAltoPopover = 60;
inline constexpr double kBajadaOctava = 10;  // times f: the octave's baseline below the note name's

inline constexpr const char* kFuenteNota = "HelveticaNeue-Bold";
// The tuning's name shrinks down to this size (times f) before it is shortened.
inline constexpr double kTamanoMinimoNombreAfinacion = 17;
inline constexpr const char* kFuenteSugerencia = "HelveticaNeue-Medium";
inline constexpr const char* kFuenteLigera = "HelveticaNeue-Light";
inline constexpr const char* kFuenteNormal = "HelveticaNeue";
inline constexpr const char* kFuenteMedia = "HelveticaNeue-Medium";

}  // namespace afinador::pantalla::estilo
