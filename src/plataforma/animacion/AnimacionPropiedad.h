#pragma once

#include <QAbstractAnimation>
#include <QPointF>
#include <QPointer>

#include <vector>

#include "plataforma/animacion/PropiedadAnimable.h"

namespace animacion {

// An animation that computes a two-component value from its own time and hands it to a property's
// writer. The value is a closed-form function of time, so setting any time (as tests do) lands on
// the same value as playing up to it. It starts from the property's value when it is started.
class AnimacionPropiedad : public QAbstractAnimation {
    Q_OBJECT
  public:
    AnimacionPropiedad(QObject* objetivo, PropiedadAnimable propiedad, QObject* padre = nullptr);
    ~AnimacionPropiedad() override;

    // Every running animation of this kind, oldest first (a virtual clock steps them).
    static std::vector<QPointer<AnimacionPropiedad>> enMarcha();

    QObject* objetivo() const { return objetivo_; }
    const PropiedadAnimable& propiedad() const { return propiedad_; }
    QPointF valorInicial() const { return inicio_; }

    // Value and velocity (units per second) at `ms` milliseconds after the start.
    virtual QPointF valorEn(double ms) const = 0;
    virtual QPointF velocidadEn(double ms) const = 0;
    QPointF velocidadActual() const { return velocidadEn(currentTime()); }

    int duration() const override { return duracion_; }

    // Writes at most once every `ms` (and always at the end), for a value whose steps need not
    // follow every frame of the animation clock: a slow pulse repaints at the rate its eye needs,
    // not at the display's. 0 (the default) writes at every frame.
    void setIntervaloEscritura(int ms) { intervaloEscritura_ = ms; }
    int intervaloEscritura() const { return intervaloEscritura_; }

  protected:
    // Recomputes the duration from the start value; called when the animation starts.
    virtual int calcularDuracion() const = 0;
    void updateCurrentTime(int ms) override;
    void updateState(State nuevo, State anterior) override;

  private:
    QPointer<QObject> objetivo_;
    PropiedadAnimable propiedad_;
    QPointF inicio_;
    int duracion_ = 0;
    int intervaloEscritura_ = 0;
    int ultimaEscritura_ = -1;  // the time last written, -1 before the first write of a run
};

}  // namespace animacion
