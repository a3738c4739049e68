#pragma once

#include <QAbstractAnimation>
#include <QAnimationGroup>
#include <QPointF>
#include <QPointer>

#include <vector>

#include "plataforma/animacion/PropiedadAnimable.h"

class QPauseAnimation;

namespace animacion {

// An animation that computes a two-component value from its own time and hands it to a property's
// writer. The value is a closed-form function of time, so setting any time (as tests do) lands on
// the same value as playing up to it. It starts from the property's value when it is started.
//
// How often Qt's animation timer wakes up for it is set by an inner animation of its own (so it
// is an animation group to Qt, which counts only the inner one): one that follows the display's
// frames for a value that moves every frame, or, for one that writes on a slower grid, a pause
// that ends at its next write. While only such pauses run, Qt's timer sleeps until the nearest of
// them ends; a frame-rate animation anywhere still has the display's rate.
class AnimacionPropiedad : public QAnimationGroup {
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
    // not at the display's, and Qt's timer sleeps between its writes. 0 (the default) writes at
    // every frame. Takes effect when the animation next starts or resumes.
    void setIntervaloEscritura(int ms) { intervaloEscritura_ = ms; }
    int intervaloEscritura() const { return intervaloEscritura_; }

    // True while Qt's timer may sleep until this animation's next write: running, on the slow
    // grid, with no virtual clock installed.
    bool esperaSuEscritura() const;
    // The milliseconds from now to the next write while it waits for it, else -1.
    int esperaHastaEscritura() const;

  protected:
    // Recomputes the duration from the start value; called when the animation starts.
    virtual int calcularDuracion() const = 0;
    // Whether it writes only at chosen times rather than at every frame, and the first such time
    // after a write at `ms`: by default the write interval's grid.
    virtual bool escribeAPasos() const { return intervaloEscritura_ > 0; }
    virtual int siguienteEscritura(int ms) const;
    void updateCurrentTime(int ms) final;
    void updateState(State nuevo, State anterior) override;

  private:
    friend class ConductorAnimacionVirtual;
    // A virtual clock steps every animation itself, so none may let Qt's timer move it by a pause
    // of real time; it counts how many such clocks exist.
    static int& relojesVirtuales();
    // Starts the inner animation that suits the animation now, the other one stopped.
    void elegirReloj();
    // Stops the inner animations but `salvo`.
    void pararReloj(const QAbstractAnimation* salvo = nullptr);
    // The pause lasts until the next write after `ms`.
    void programarEspera(int ms);

    QPointer<QObject> objetivo_;
    PropiedadAnimable propiedad_;
    QPointF inicio_;
    int duracion_ = 0;
    int intervaloEscritura_ = 0;
    int ultimaEscritura_ = -1;  // the time last written, -1 before the first write of a run
    int proximaEscritura_ = 0;  // the time of the next write after it
    QAbstractAnimation* fotogramas_ = nullptr;
    QPauseAnimation* espera_ = nullptr;
};

}  // namespace animacion
