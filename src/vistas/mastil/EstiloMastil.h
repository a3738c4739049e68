#pragma once

#include <QColor>
#include <QString>

// The fretboard's look: colours (0-255 components), fonts, sizes and fixed metrics.
namespace vistas::estiloMastil {

struct MedidasCuello {
    double anchuraTrasteCero;
    double anchuraCejuela;
    double anchuraMastil;
    double longitudMastil;
    double anchuraCapo;
    double longitudCapo;
    double espacioTotalDesdeLosBordesHastaLasCuerdas;
    double anchoRanura;  // the string's groove in the nut
    double radioCirculoTraste;
};

inline constexpr MedidasCuello kCuelloEstandar{60, 16, 200, 1774, 200, 38, 30, 12, 11};
inline constexpr MedidasCuello kCuelloGrande{90, 24, 300, 2661, 300, 57, 45, 18, 16};

inline constexpr double kMargenVerticalMastil = 0;
inline constexpr double kRatioTrastesPorDefecto = 3.25;
// Frets closer than this are spread to it, so high frets stay tappable.
inline constexpr double kSeparacionMinimaTrastes = 40;
inline constexpr double kHolguraContenido = 10;
inline constexpr double kSeparacionCapoTraste = 2;

// Screens' points per millimetre.
inline constexpr double kRatioAcordesTelefono = 2.2, kRatioAcordesTableta = 2.45;
inline constexpr double kRatioEscalasTelefono = 2.0, kRatioEscalasTableta = 2.45;
inline constexpr double kRatioAfinador = 2.25, kRatioEdicionAfinacion = 3.25;

// Fret markers: frets (12 twice) and the fraction of the neck's width their dot sits at, moved to
// the middle of the nearest space between two strings so that no string runs through a number.
inline constexpr int kTrastesMarcados[10] = {3, 5, 7, 9, 12, 12, 15, 17, 19, 21};
inline constexpr double kFraccionMarca[10] = {0.5, 0.5, 0.5, 0.5, 0.25, 0.75, 0.5, 0.5, 0.5, 0.5};
inline const QColor kColorMarca{40, 40, 40};
inline const QColor kColorNumeroTraste{240, 212, 176};
inline const QString kFuenteEtiquetas = QStringLiteral("HelveticaNeue-Medium");
inline constexpr double kTamanoNumeroTraste = 14;
inline constexpr double kLadoNumeroTraste = 28;
inline constexpr double kBajadaNumeroTraste = 5;
inline constexpr double kDesplazamientoNumeroGrande = 5;

inline const QColor kRanuraOscuro{80, 80, 80};
inline const QColor kRanuraClaro{120, 120, 120};
inline constexpr double kOpacidadSombraCuerdaAguda = 0.4;  // strings 0-2
inline constexpr double kOpacidadSombraCuerdaGrave = 0.2;  // strings 3-6
inline constexpr double kRadioSombraCuerda = 2;

// Notes drawn on the neck.
inline const QColor kRojoNota{200, 40, 40};
inline const QColor kVerdeAfinada{49, 221, 94};
inline const QColor kBlanco{255, 255, 255};
inline constexpr double kBordeNota = 1;
inline constexpr double kOpacidadSombraNota = 0.8;
inline constexpr double kRadioSombraNota = 2;
inline constexpr double kDesplazamientoSombraNota = 2;
inline constexpr double kOpacidadAtenuada = 0.2;  // an unplayed string
// A note outside the highlighted position: an opaque disc in duller colours, so that what lies
// under it (a string, a fret marker) never shows through and its letter reads as well as any.
inline const QColor kRojoAtenuado{105, 38, 30};
inline const QColor kBordeAtenuado{128, 108, 98};
inline const QColor kBlancoAtenuado{192, 182, 176};  // its letter
inline const QColor kAnilloAtenuado{180, 170, 165};  // the root's disc
inline constexpr double kMargenVisibleNota = 5;

inline constexpr double kRadioNota8Cuerdas = 12, kRadioNota7Cuerdas = 13, kRadioNota = 14;
inline constexpr double kRadioAfinacion8Cuerdas = 18, kRadioAfinacion = 20;
inline constexpr double kFactorEtiquetaIngles = 13, kFactorEtiqueta = 10;
inline constexpr double kFactorEtiquetaAfinacionIngles = 11, kFactorEtiquetaAfinacion = 8;
inline constexpr double kBajadaOctava = 2;
inline constexpr double kAnchoMedidaAfinacion = 300;
inline constexpr double kHolguraEtiquetaAfinacion = 20;
inline constexpr double kSubidaEtiquetaAfinacion = 10;

// Scrolling.
inline constexpr double kResistenciaBorde = 0.5;
inline constexpr double kReboteMuelle = 2;
inline constexpr double kRapidezMuelle = 3;
inline constexpr double kUmbralOrigen = 0.01;
inline constexpr int kDuracionDesplazamientoMs = 300;

}  // namespace vistas::estiloMastil
