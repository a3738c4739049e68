#pragma once

#include <QAnimationDriver>

namespace animacion {

// Drives every Qt animation of the process from a clock that moves only when asked, so tests and
// the picture tools get the same values on every run. Installed on construction, uninstalled on
// destruction.
class ConductorAnimacionVirtual : public QAnimationDriver {
    Q_OBJECT
  public:
    explicit ConductorAnimacionVirtual(QObject* padre = nullptr);
    ~ConductorAnimacionVirtual() override;

    // Moves the clock forward by `ms` in steps of `pasoMs`, ticking the animations at each step.
    void avanzar(int ms, int pasoMs = 1);
    qint64 elapsed() const override { return ahora_; }

  protected:
    void start() override;
    void stop() override;

  private:
    qint64 ahora_ = 0;
};

}  // namespace animacion
