#pragma once

#include <functional>

#include "plataforma/animacion/AnimacionPropiedad.h"

namespace vistas {

// A cycle that repeats for as long as it runs: its first half is phase 0, its second phase 1. A view
// that shows two pictures by turns asks it for the phase when it paints and repaints when the phase
// changes. It runs on the animation layer's clock, so a virtual clock moves it in tests, and it
// writes only when a half ends, so between the changes the clock sleeps.
class RelojParpadeo : public animacion::AnimacionPropiedad {
    Q_OBJECT
  public:
    RelojParpadeo(int cicloMs, std::function<void()> alCambiarFase, QObject* padre);

    int fase() const { return fase_; }
    QPointF valorEn(double ms) const override;
    QPointF velocidadEn(double) const override { return {}; }

  protected:
    int calcularDuracion() const override { return ciclo_; }

  private:
    void cambiarFase(int fase);

    int ciclo_;
    int fase_ = 0;
    std::function<void()> alCambiar_;
};

}  // namespace vistas
