#pragma once

#include "plataforma/animacion/AnimacionPropiedad.h"

namespace animacion {

// Momentum after a release: the velocity falls by a constant factor every millisecond and the
// position follows it, until the motion is too slow to see. A zero velocity still writes the start
// value once, so whoever watches the writes (a bounce at an edge) gets to look at it.
class AnimacionDecaimiento : public AnimacionPropiedad {
    Q_OBJECT
  public:
    static constexpr double kDeceleracionPorMs = 0.998;

    AnimacionDecaimiento(QObject* objetivo, PropiedadAnimable propiedad, QPointF velocidad,
                         QObject* padre = nullptr);

    QPointF velocidad() const { return velocidad_; }
    QPointF valorEn(double ms) const override;
    QPointF velocidadEn(double ms) const override;

  protected:
    int calcularDuracion() const override;

  private:
    QPointF velocidad_;
};

}  // namespace animacion
