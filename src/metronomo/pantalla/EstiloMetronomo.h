#pragma once

#include <QColor>

// The metronome screen's look: colours, fonts (by name, sized by the screen's factor) and the
// fixed metrics of its layout, in points.
namespace metronomo::pantalla::estilo {

inline const QColor kAcento{251, 153, 2};
inline const QColor kAzulTick{50, 120, 254};
inline const QColor kBlancoDestello = Qt::white;
inline const QColor kGrisTempo{51, 51, 51};           // grey 0.2
inline const QColor kGrisSecundario{128, 128, 128};   // grey 0.5
inline const QColor kBlancoHome{255, 255, 255, 153};  // white at alpha 0.6

inline constexpr const char* kFuenteTempo = "HelveticaNeue-Medium";
inline constexpr double kTamanoTempo = 70;
inline constexpr const char* kFuenteNombreTempo = "HelveticaNeue";
inline constexpr double kTamanoNombreTempo = 20;
inline constexpr const char* kFuenteAviso = "HelveticaNeue";
inline constexpr double kTamanoAviso = 15;
// The play button's ring.
inline constexpr double kAnchoBordePlay = 1;
inline constexpr const char* kFuenteTap = "HelveticaNeue";
inline constexpr double kTamanoTap = 25;
inline constexpr const char* kFuenteMasMenos = "HelveticaNeue-Medium";
inline constexpr double kTamanoMasMenos = 30;
inline constexpr const char* kFuenteMeter = "HelveticaNeue";
inline constexpr double kTamanoMeter = 75;
inline constexpr const char* kFuenteSonido = "HelveticaNeue";
inline constexpr double kTamanoSonido = 20;
inline constexpr double kBordeSonido = 0.5;
inline constexpr double kRadioSonido = 6;
// The pickers: "Aceptar" and the rows, at fixed sizes.
inline constexpr const char* kFuenteAceptar = "HelveticaNeue-Medium";
inline constexpr double kTamanoAceptar = 20;
inline constexpr const char* kFuenteFilas = "HelveticaNeue";
inline constexpr double kTamanoFilas = 20;
inline constexpr double kAnchoColumnaSonido = 0.8;
inline constexpr double kAnchoColumnaMeter = 0.5;
inline constexpr double kAnchoColumnaBarra = 0.2;
inline constexpr double kAnchoColumnaUnidad = 0.2;

// The knob: its radius as a fraction of its width; the knob area is 4/5 of half the long side.
inline constexpr double kRadioKnob = 0.475;
inline constexpr double kFraccionKnob = 0.5 * 4.0 / 5.0;

// Beat buttons: a border in the accent colour, the dot inset inside it.
inline constexpr double kBordeTick = 1;
inline constexpr double kMargenPunto = 2;
inline constexpr double kLadoRelativoBoton = 5.0 / 6.0;  // of the smaller side of a grid cell

// The flash of the sounding beat: white at once, then back to the beat's colour.
inline constexpr int kRetrasoDestelloMs = 50;
inline constexpr int kDuracionDestelloMs = 50;

// The inner shadow of the knob.
inline constexpr double kDifuminadoSombraKnob = 4;
inline constexpr double kOpacidadSombraKnob = 0.5;

}  // namespace metronomo::pantalla::estilo
