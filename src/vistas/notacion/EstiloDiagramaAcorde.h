#pragma once

#include <QColor>
#include <QString>

// The chord diagram's look: colours (0-255 components), fonts and the fixed metrics, in units of
// the diagram's size factor S (or G for the fret number) where the name says so.
namespace estiloDiagramaAcorde {

inline const QColor kNegro{0, 0, 0};
inline const QColor kBlanco{255, 255, 255};
inline const QColor kGris{80, 80, 80};
inline const QColor kFondoSeleccionado{210, 210, 215};
inline const QColor kVerdeEstrella{49, 221, 94};

inline const QString kFuente = QStringLiteral("HelveticaNeue");
inline const QString kFuenteMedia = QStringLiteral("HelveticaNeue-Medium");
inline const QString kClavePulgar = QStringLiteral("SimboloPulgar");

// Factors by device and mode: tablet, phone in basic mode, phone in advanced mode.
inline constexpr double kSTableta = 1.0, kGTableta = 1.0;
inline constexpr double kSTelefonoBasico = 0.9, kGTelefonoBasico = 0.9;
inline constexpr double kSTelefonoAvanzado = 0.5, kGTelefonoAvanzado = 0.75;

// Sizes (times S).
inline constexpr double kLadoRejilla = 200;
inline constexpr double kLadoPunto = 21, kDiametroPunto = 16;
inline constexpr double kLadoAnillo = 9, kDiametroAnillo = 7;
inline constexpr double kLadoCruz = 10, kBrazoCruz = 7;
inline constexpr double kLadoDedo = 16;
inline constexpr double kLadoNumeroTraste = 20;  // times G
inline constexpr double kAnchoEtiqueta = 25, kAltoEtiqueta = 20;
inline constexpr double kAltoCejuela = 5;
inline constexpr double kAltoArco = 15;
inline constexpr double kLadoEstrella = 18;
inline constexpr double kLineaRejilla = 0.5;

// Font sizes (times S, or G for the fret number).
inline constexpr double kTamanoNumeroTraste = 12;
inline constexpr double kTamanoDedo = 12;
inline constexpr double kTamanoNotaIngles = 10, kTamanoNota = 9;
inline constexpr double kTamanoIntervalo = 10;

// Offsets of the position tables (times S) and of the layers.
inline constexpr double kOrigenPuntoX = 28, kOrigenPuntoY = 28;
inline constexpr double kOrigenCejillaX = 36, kOrigenCejillaY = 10;
inline constexpr double kOrigenMarcaX = 33, kOrigenEtiquetaX = 23, kMarcaY = 10;
inline constexpr double kRejillaX = 35, kRejillaY = 25, kCejuelaY = 20;
inline constexpr double kElevacionAlta = 6, kElevacionBaja = 2;
inline constexpr double kCejillaCercaCejuelaY = 6.5, kBajadaCejilla = 0.5;
inline constexpr double kBajadaEtiqueta = 20, kBajadaEtiquetaFija = 4.5;
inline constexpr double kAjusteColumna = 0.5;  // dots and markers sit half a point left of their column

inline constexpr int kMilisegundosCicloParpadeo = 2000;

}  // namespace estiloDiagramaAcorde
