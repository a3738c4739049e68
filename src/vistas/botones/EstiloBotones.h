#pragma once

#include <QColor>

namespace vistas::estiloBotones {

// Template-image buttons.
inline const QColor kVerdeEncendido{49, 221, 94};
inline const QColor kApagadoOscuro = Qt::white;  // off, on a dark background
inline const QColor kApagadoClaro = Qt::black;   // off, on a light background
inline const QColor kFavoritoEncendido{251, 153, 2};
inline const QColor kFavoritoApagado{240, 240, 245};
inline const QColor kEditar{180, 180, 185};
constexpr double kOpacidadEncendido = 1.0;
constexpr double kOpacidadApagado = 0.6;

// Text toggles.
inline const QColor kAmarilloSugerencia{254, 254, 51};
inline const char* const kFuenteConmutador = "HelveticaNeue-Light";
// A text toggle's title shrinks to fit its button, but no smaller than this share of its size.
constexpr double kEncogimientoMinimoConmutador = 0.7;
constexpr int kDuracionColorMs = 300;
constexpr int kDuracionPulsoMs = 800;
constexpr double kOpacidadPulso = 0.6;
// The pulses are slow and shallow: an opacity that moves in three equal steps each way (under 0.14
// of full opacity a step) looks as smooth as one that follows the display.
constexpr int kPasosPulso = 3;

// Round buttons.
inline const char* const kFuenteCircular = "HelveticaNeue-Bold";
constexpr double kFactorColorInferior = 0.7;
constexpr double kAnchoAro = 5;
constexpr double kMargenAro = 6;
constexpr double kAnchoAnilloSeleccion = 2;
constexpr double kMargenAnilloSeleccion = 2;
constexpr double kOpacidadAnilloSeleccion = 0.9;
constexpr double kOpacidadBrillo = 0.3;
constexpr int kDuracionLatidoMs = 300;
constexpr double kOpacidadLatido = 0.8;

// The round buttons' twelve top colours; each bottom colour is its top colour times 0.7.
inline constexpr double kPaletaCircular[12][3] = {
    {254, 39, 18},  {253, 83, 8},  {251, 153, 2}, {250, 188, 2},    {254, 254, 51}, {208, 234, 43},
    {102, 176, 50}, {3, 146, 206}, {2, 71, 254},  {91.5, 1.5, 246}, {134, 1, 175},  {167, 25, 75},
};

// The touch-area overlay of the debugging button.
inline const QColor kZonaToque{255, 0, 0, 51};

// Gradient view: its two pairs of colours.
constexpr int kDuracionGradienteMs = 400;

// The tuner's reference-pitch buttons.
inline const QColor kBlancoAfinador{255, 255, 255, 204};
constexpr double kLadoBotonAfinador = 40;

// The sections' settings button.
inline const char* const kFuenteAfinacion = "HelveticaNeue";
constexpr double kTamanoAfinacion = 14;
inline const char* const kFuenteCapo = "HelveticaNeue-Light";
constexpr double kTamanoCapo = 11;
inline const QColor kColorAfinacion{49, 221, 94};
constexpr double kOpacidadAfinacion = 0.8;
constexpr double kOpacidadCapo = 0.6;
constexpr double kOpacidadEngranaje = 0.9;
constexpr double kLadoEngranaje = 12;
constexpr double kMargenVerticalTableta = 4;
// The settings strip's smallest sizes, and the room kept between its lines' inks and around the gear.
constexpr int kTamanoMinimoAfinacion = 9;
constexpr int kTamanoMinimoCapo = 7;
constexpr double kSeparacionLineas = 1;

}  // namespace vistas::estiloBotones
