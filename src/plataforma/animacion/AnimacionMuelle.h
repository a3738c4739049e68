#pragma once

#include "plataforma/animacion/AnimacionPropiedad.h"

namespace animacion {

// A damped spring from the start value to a target, starting with a given velocity. Bounciness
// (0-20) lowers the damping: 0 is critically damped, 2 overshoots barely; speed (0-20) raises the
// stiffness. It ends exactly on the target.
class AnimacionMuelle : public AnimacionPropiedad {
    Q_OBJECT
  public:
    AnimacionMuelle(QObject* objetivo, PropiedadAnimable propiedad, QPointF velocidad, QPointF destino,
                    double rebote, double rapidez, QObject* padre = nullptr);

    // The spring's constants for a bounciness and a speed.
    static double amortiguamiento(double rebote);     // damping ratio
    static double frecuenciaNatural(double rapidez);  // radians per second

    QPointF destino() const { return destino_; }
    QPointF velocidadInicial() const { return velocidad_; }
    QPointF valorEn(double ms) const override;
    QPointF velocidadEn(double ms) const override;

  protected:
    int calcularDuracion() const override;

  private:
    // Displacement from the target and its rate for one component, at t seconds.
    void componente(double x0, double v0, double t, double& x, double& v) const;

    QPointF velocidad_;
    QPointF destino_;
    double zeta_;
    double omega_;
};

}  // namespace animacion
