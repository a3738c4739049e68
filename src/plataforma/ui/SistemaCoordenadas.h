#pragma once

#include <QPointF>

namespace ui {

// A widget that measures in a coordinate system of its own (a scroll position, a mirrored or
// turned content) implements this, so gestures can report positions and motions in it.
class SistemaCoordenadas {
  public:
    virtual ~SistemaCoordenadas() = default;
    // A point of the widget's own pixel coordinates in the widget's system.
    virtual QPointF mapearDesdeWidget(QPointF punto) const = 0;
    // A displacement (or velocity): the linear part of the same mapping.
    virtual QPointF mapearVectorDesdeWidget(QPointF vector) const = 0;
};

}  // namespace ui
