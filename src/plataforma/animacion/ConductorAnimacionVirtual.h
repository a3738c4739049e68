#pragma once

#include <QAnimationDriver>

namespace animacion {

// A clock for tests and picture tools: while it exists, Qt's animation timer never moves by itself
// (this driver is installed and never ticks on its own, and no property animation waits on a pause
// of real time), and avanzar() moves every running property animation forward by exact steps, so
// every run gives the same values.
class ConductorAnimacionVirtual : public QAnimationDriver {
    Q_OBJECT
  public:
    explicit ConductorAnimacionVirtual(QObject* padre = nullptr);
    ~ConductorAnimacionVirtual() override;

    // Moves the clock forward by `ms` in steps of `pasoMs`. An animation started during a step
    // begins at the next one.
    void avanzar(int ms, int pasoMs = 1);
    qint64 elapsed() const override { return ahora_; }

  protected:
    void start() override {}
    void stop() override {}

  private:
    // Lets every running animation choose its inner clock again as a virtual clock comes or goes:
    // under one, none waits on Qt's timer.
    static void recolocarRelojes();

    qint64 ahora_ = 0;
};

}  // namespace animacion
