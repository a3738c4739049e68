#pragma once

#include <QColor>

namespace escalas::pantalla::estilo {

// Colours of the scales screen (RGB 0-255).
inline const QColor kAmarillo{254, 254, 51};  // search title, the section's own button
inline const QColor kFondoPentagrama{235, 235, 240};
inline const QColor kFondoGrid{252, 252, 255};
inline const QColor kSegmento{250, 188, 2, 230};          // the pattern control's tint, alpha 0.9
inline const QColor kTituloSegmento{255, 255, 255, 153};  // a title not chosen: white at 0.6
inline constexpr double kRadioSegmentos = 4;

// The name-search field: light, rounded, its magnifier faint.
inline const QColor kFondoCampoBusqueda{245, 245, 250};
inline const QColor kTextoCampoBusqueda{40, 40, 45};
inline const QColor kBordeCampoBusqueda{200, 200, 205};
inline constexpr double kRadioCampoBusqueda = 5;
inline constexpr double kOpacidadLupaCampoBusqueda = 0.2;

// The types table's category headers.
inline constexpr double kAltoCabeceraTipos = 20;
inline constexpr double kTamanoCabeceraTipos = 11;

// Font sizes in pixels, before the section's size factor.
inline constexpr double kTamanoSegmento = 15;
inline constexpr double kRatioTrastesTelefono = 2.0;
inline constexpr double kRatioTrastesTableta = 2.45;

// Boxes of the grid.
inline constexpr double kAltoCajaLargaTelefono = 230;
inline constexpr double kAltoCajaCortaTelefono = 100;
inline constexpr double kAltoCajaTabletaAlta = 150;
inline constexpr double kAltoCajaTableta = 120;

}  // namespace escalas::pantalla::estilo
