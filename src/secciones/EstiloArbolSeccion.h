#pragma once

#include <QColor>

namespace secciones::estiloArbol {

// What the three section screens draw alike around their own content.
inline const QColor kFondoPentagrama{235, 235, 240};
inline const QColor kFondoGrid{252, 252, 255};
// The bar's section titles, before the section's size factor (and 0.8 of it on a small screen).
inline constexpr double kTamanoTituloSeccion = 12;
constexpr double kRadioCeldas = 18;
// The home button's white, as faint as the section buttons' titles.
constexpr double kOpacidadHome = 0.6;
// What a bar title keeps clear of the help button and of the title before it.
constexpr int kHuecoAyuda = 8;
// A bar button that cannot act keeps this share of its look.
constexpr double kAtenuacionSinTipo = 0.35;
// The first run of a banner's text.
inline const QColor kEncabezadoBanner{240, 240, 245};
// The tonic panel reaches this far below the tonic buttons: room for its notch.
constexpr double kMargenFondoSelector = 4;
// A position's notes count as on view with this much of the neck beyond their circles.
constexpr double kMargenNotaEnVista = 5;

// A row that scrolls fades into what lies behind it over this width where it goes on.
constexpr double kAnchoDesvanecido = 28;

}  // namespace secciones::estiloArbol
