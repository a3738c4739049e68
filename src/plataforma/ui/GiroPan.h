#pragma once

#include <QPointF>

class QWidget;

namespace ui {

class GestoPan;

// The angle a pan sweeps around a centre, as a rotary knob turns under a finger: its own pans and
// the ones buttons forward to it alike, measured in the receiver's coordinates. Each step is the
// difference of two directions taken the short way round, in (-pi, pi], so a finger crossing the
// -x axis keeps turning smoothly instead of jumping a whole turn.
class GiroPan {
  public:
    // Direction of `punto` seen from `centro`, in radians; y grows downwards, so positive turns
    // are clockwise on screen.
    static double angulo(QPointF centro, QPointF punto);
    // hasta - desde, brought into (-pi, pi].
    static double diferencia(double desde, double hasta);

    // Feeds one event of a pan; returns the angle swept since the previous event (0 at the start).
    // A pan that reaches the receiver part-way starts where it is; a point on the centre itself
    // has no direction and is skipped.
    double procesar(const GestoPan& gesto, const QWidget* receptor, QPointF centro);

    // Swept since the pan began.
    double total() const { return total_; }
    bool enCurso() const { return enCurso_; }

  private:
    bool enCurso_ = false;
    bool conAngulo_ = false;
    double anterior_ = 0;
    double total_ = 0;
};

}  // namespace ui
