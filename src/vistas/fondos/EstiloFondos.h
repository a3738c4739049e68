#pragma once

#include <QColor>
#include <QPointF>

namespace vistas::estiloFondos {

inline const QColor kFondo{34, 34, 36};

// Inner shadow of the framed panels.
constexpr double kRadioSombra = 4;
inline const QPointF kDesplazamientoSombraInterior{0, 1};
constexpr double kDifuminadoSombraInterior = 2;
constexpr double kCrecimientoContorno = 42;

// Drop shadow of a rectangle (also the note selector's panel).
inline const QPointF kDesplazamientoSombraExterior{1, 1};
inline const QColor kGrisOscuro{85, 85, 85};
constexpr double kRadioSombraExterior = 1;
constexpr double kOpacidadSombraExterior = 0.8;

// The gradient under a selected row.
inline const QColor kCeldaArriba{102, 102, 102};
inline const QColor kCeldaCasiArriba{127, 127, 127};  // 127.5 grey, to the nearest step
constexpr double kParadaCeldaCasiArriba = 0.2;
inline const QColor kCeldaAbajo{220, 220, 225};

// The layout test grid: 5 x 5 squares of 12 points from (15.5, 10.5).
inline const QPointF kOrigenRejilla{15.5, 10.5};
constexpr double kLadoCuadro = 12;
constexpr int kCuadrosRejilla = 5;

}  // namespace vistas::estiloFondos
