#pragma once

#include <QColor>

namespace secciones::estiloTablas {

// The rows and headers the section screens' tables share.
constexpr double kAltoFila = 44;
constexpr double kAltoFilaBusqueda = 64;
constexpr double kMargenTexto = 10;
constexpr double kMargenDerecho = 15;
constexpr double kTamanoFila = 15;
constexpr double kTamanoBusqueda = 15;
constexpr double kTamanoBusquedaSecundaria = 13;
// A chord type's short symbol, at the right of its row.
constexpr double kTamanoSimboloCortoTelefono = 11;
constexpr double kTamanoSimboloCortoTableta = 13;
// A label that shrinks to fit its width goes no smaller than this.
constexpr double kTamanoMinimo = 6;
// A category's name shrinks no further than this, still easy to read; past it, it wraps at a word.
constexpr double kTamanoMinimoLegible = 12;

// The category header over a section of a types table: a dark bar with a shadow below it.
constexpr double kAltoBarraCabecera = 20;
inline const QColor kFondoCabecera{85, 85, 90};
inline const QColor kSombraCabecera{60, 60, 65};
inline const QColor kTextoCabecera{220, 220, 220};
constexpr double kDesplazamientoSombraCabecera = 2;

// The arrow of a result row, its distance from the row's right edge on phones and tablets.
constexpr double kLadoFlecha = 24;
constexpr double kMargenFlechaTelefono = 25;
constexpr double kMargenFlechaTableta = 35;

}  // namespace secciones::estiloTablas
