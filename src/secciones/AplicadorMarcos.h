#pragma once

#include <QRect>

#include "secciones/Marco.h"

class QWidget;

namespace secciones {

// Widgets take integer geometry. Rounding each edge (not origin and size apart) keeps neighbours
// that share an edge in the layout sharing it on screen; negative sizes from screens too small for
// the fixed heights become empty.
QRect redondearMarco(const Marco& marco);

// Applies a frame to a widget, and to its shadow when it has one (the shadow follows its widget).
void aplicarMarco(QWidget* widget, const Marco& marco, QWidget* sombra = nullptr);

}  // namespace secciones
