#pragma once

#include <QColor>
#include <QString>

// The staves' look: colours (0-255 components), fonts, picture sizes (points, before the device's
// scale factor k) and the fixed offsets of their layout.
namespace estiloPentagrama {

inline const QColor kColorNota{40, 40, 45};
inline const QColor kColorLinea{0, 0, 0};
inline const QColor kColorTexto{0, 0, 0};

inline const QString kFuente = QStringLiteral("HelveticaNeue");
inline const QString kFuenteMedia = QStringLiteral("HelveticaNeue-Medium");
inline const QString kFuenteLigera = QStringLiteral("HelveticaNeue-Light");

// Scale factor k and offset correction d by device.
inline constexpr double kKTableta = 1.0, kDTableta = 0;
inline constexpr double kKTelefono = 0.8, kDTelefono = 0.5;

// Pictures.
inline constexpr double kAnchoClave = 250, kAltoClave = 150;
inline constexpr double kLadoCabeza = 30;
inline constexpr double kAnchoLineaCorta = 16;
// The short line sits on the lower edge of a one-point-high frame; the picture is two points high so
// the whole half-point line fits inside it.
inline constexpr double kAltoLineaCorta = 2;
inline constexpr double kGrosorLinea = 0.5;
inline constexpr double kAnchoNombre = 25, kAltoNombre = 20;
inline constexpr double kAnchoAlteracion = 30, kAltoAlteracion = 20;
inline constexpr double kAnchoIntervalo = 30, kAltoIntervalo = 20;
inline constexpr double kAnchoSimboloAcorde = 300, kAltoSimboloAcorde = 20;
inline constexpr double kAnchoNombreAcorde = 150, kAltoNombreAcorde = 40, kAnchoTextoNombreAcorde = 120;

// Font sizes.
inline constexpr double kTamanoNombre = 10, kTamanoAlteracion = 11, kTamanoIntervalo = 9;
inline constexpr double kTamanoSimboloAcorde = 15, kTamanoNombreAcorde = 10;  // times k
inline constexpr double kTamanoTituloEscala = 12, kTamanoOtrosNombres = 12;   // times k

// Staff lines: five lines 10 apart from y 10 to 50, notes at most 30 apart in the picture.
inline constexpr double kLineaSuperior = 10, kLineaInferior = 50, kEntreLineas = 10;
inline constexpr double kAnchoNotaLineas = 30, kAnchoMaximoLineas = 200;
inline constexpr double kMargenDobleBarra = 49.5, kDobleBarra1 = 45, kDobleBarra2 = 49;

// Chord staff layout (points, times k where the layout scales).
inline constexpr double kAnchoCentrado = 300, kAltoCentrado = 50;
inline constexpr double kBase = 58, kMedioPaso = 5;
inline constexpr double kClaveX = 7, kLineasX = 10, kBajadaLineas = 4;
inline constexpr double kNotaX = 45, kCentroNotaX = 53, kAlteracionX = 15, kIntervaloX = 38;
inline constexpr double kBajadaNombre = 10, kBajadaIntervalo = 22, kSubidaAlteracion = 7;
inline constexpr double kTituloX = 10, kTituloY = 5, kNombreAcordeY = 24;

}  // namespace estiloPentagrama
