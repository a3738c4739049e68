#pragma once

#include <QPointF>
#include <QWidget>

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

    // A global point, or a displacement, measured in a widget: in its own system when it has one,
    // else in its pixels. With no widget a point stays global.
    static QPointF puntoEn(const QWidget* w, QPointF global) {
        if (!w)
            return global;
        const QPointF local = w->mapFromGlobal(global);
        if (auto* s = dynamic_cast<const SistemaCoordenadas*>(w))
            return s->mapearDesdeWidget(local);
        return local;
    }
    static QPointF vectorEn(const QWidget* w, QPointF vector) {
        if (auto* s = dynamic_cast<const SistemaCoordenadas*>(w))
            return s->mapearVectorDesdeWidget(vector);
        return vector;
    }
};

}  // namespace ui
