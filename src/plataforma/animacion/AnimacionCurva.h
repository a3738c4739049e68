#pragma once

#include "plataforma/animacion/AnimacionPropiedad.h"

namespace animacion {

// From the property's value to a target in a fixed time, easing in and out.
class AnimacionCurva : public AnimacionPropiedad {
    Q_OBJECT
  public:
    AnimacionCurva(QObject* objetivo, PropiedadAnimable propiedad, QPointF destino, int duracionMs,
                   QObject* padre = nullptr);

    QPointF destino() const { return destino_; }
    QPointF valorEn(double ms) const override;
    QPointF velocidadEn(double ms) const override;

  protected:
    int calcularDuracion() const override { return duracion_; }

  private:
    QPointF destino_;
    int duracion_;
};

}  // namespace animacion
