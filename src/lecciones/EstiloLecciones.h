/*
 * Gathers the colours, fonts and measures of the lessons list as inline constants, so every file
 * that includes them shares one definition. Several feed the frame arithmetic: changing a picture
 * width, margin or title height also changes the room left for a row's description.
 */
#pragma once

#include <QColor>

// The lessons list's look: its banner, header texts, table and rows.
namespace lecciones::estilo_lecciones {

inline const QColor kBanner{149, 29, 29};
inline const QColor kFondo{53, 53, 58};
inline const QColor kBlanco{Qt::white};
inline const QColor kBordeTabla{130, 130, 135};
inline const QColor kSeparador{200, 200, 205};
inline const QColor kFondoCelda{62, 62, 68};
inline const QColor kTitulo{250, 172, 68};
inline const QColor kPlay{0, 122, 255};
// Kept apart from kPlay, which is opaque; the row's constructor combines the two.
inline constexpr double kAlfaPlay = 0.9;
inline constexpr double kRadioTabla = 4;
inline constexpr double kBordeAnchoTabla = 0.5;

inline constexpr char kFuenteQuillfret[] = "Futura-Medium";
inline constexpr double kTamanoQuillfret = 20;
inline constexpr char kFuenteLecciones[] = "HelveticaNeue-Medium";
inline constexpr double kTamanoLecciones = 19;
inline constexpr char kFuenteMejora[] = "HelveticaNeue";
inline constexpr double kTamanoMejoraTelefono = 13;
inline constexpr double kTamanoMejoraTableta = 18;
inline constexpr char kFuenteTituloCelda[] = "HelveticaNeue-Medium";
inline constexpr double kTamanoTituloCelda = 18;
inline constexpr char kFuenteDescripcionCelda[] = "HelveticaNeue-Light";
inline constexpr double kTamanoDescripcionCelda = 15;

inline constexpr double kAltoFila = 400;
inline constexpr double kAltoFilaPequena = 450;
// With the 284 wide picture, 159.75 high, the description starts at 216.75 and keeps 97.25 points.
inline constexpr double kAltoFilaTableta = 320;
inline constexpr double kAnchoImagen = 320;
// Lower tablet rows leave the description room for five lines.
inline constexpr double kAnchoImagenTableta = 284;
inline constexpr double kMargenImagen = 15;
// A minimum: a taller measured title enlarges the frame and pushes the description down.
inline constexpr double kAltoTituloCelda = 24;
inline constexpr double kLadoPlay = 64;
inline constexpr double kLadoPlayTableta = 72;

// The application's name beside the logo.
inline constexpr char kNombreProducto[] = "Dudavu Quillfret";

}  // namespace lecciones::estilo_lecciones
