/*
 * Fixed look of an editing screen: its colours, font families and measures, all namespace
 * constants with no code behind them. Being inline, each one is a single object for the whole
 * program however many sources include the header. Colours that look the same are still separate
 * constants, so a change to one leaves the others as they are.
 */
#pragma once

#include <QColor>

namespace afinador::pantalla::estiloEdicion {

inline const QColor kFondo{53, 53, 58};
inline const QColor kBarraArriba{149, 29, 29};
// The red 149, 29, 29 is written out in five constants (top bar, tint, selector border, chosen
// item and message text). A new accent colour has to be entered in all five.
inline const QColor kTinte{149, 29, 29};
inline const QColor kFondoCampo{245, 245, 250};
inline const QColor kTextoCampo{40, 40, 45};
inline const QColor kFondoSelector{245, 245, 250};
inline const QColor kBordeSelector{149, 29, 29};
inline const QColor kElementoSelector{110, 110, 115};
inline const QColor kElementoElegido{149, 29, 29};
inline const QColor kFondoMensaje{255, 244, 232};
inline const QColor kTextoMensaje{149, 29, 29};
// Black at an alpha of 0.4, so 60 percent of what lies underneath still shows through.
inline const QColor kVeloAlerta = QColor::fromRgbF(0, 0, 0, 0.4);
inline const QColor kFondoAlerta{245, 245, 250};
inline const QColor kTextoAlerta{40, 40, 45};
inline const QColor kBotonAlerta{0, 122, 255};

inline constexpr const char* kFuenteFlecha = "EuphemiaUCAS";
inline constexpr const char* kFuenteNormal = "HelveticaNeue";
inline constexpr const char* kFuenteLigera = "HelveticaNeue-Light";
inline constexpr const char* kFuenteMedia = "HelveticaNeue-Medium";
inline constexpr const char* kFuenteNegrita = "HelveticaNeue-Bold";

inline constexpr double kTamanoFlecha = 19;
inline constexpr double kTamanoBoton = 15;
inline constexpr double kTamanoBotonMinimo = 10;
inline constexpr double kHolguraTitulo = 4;  // room a title leaves inside its button
inline constexpr double kSubidaTextoVolver =
    2;  // the back title's text sits 2 points above the arrow's baseline
inline constexpr double kTamanoEtiqueta = 14;
inline constexpr double kTamanoCampo = 15;
inline constexpr double kTamanoSegmento = 15;
inline constexpr double kTamanoElemento = 15;
inline constexpr double kTamanoMensaje = 13;
inline constexpr double kTamanoTituloAlerta = 17;
inline constexpr double kTamanoTextoAlerta = 13;

inline constexpr double kRadioSegmento = 4;
inline constexpr double kRadioSelector = 5;
inline constexpr double kBordeSelectorAncho = 0.5;
// Room between two items of the note strip, beside the widest label.
inline constexpr double kEspacioElementos = 25;
inline constexpr double kRadioMastil = 4;
inline constexpr double kRatioTrastes = 3.25;
inline constexpr double kAltoMensaje = 44;
inline constexpr double kAnchoAlerta = 270;
inline constexpr double kRadioAlerta = 13;

}  // namespace afinador::pantalla::estiloEdicion
