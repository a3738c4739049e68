#pragma once

#include <QPointer>
#include <QWidget>

#include "aplicacion/PresentadorAlertas.h"

namespace aplicacion {

// A window-modal dialog of our own over the given window, opened without a nested event loop so
// that timers keep their course while it is up. Buttons keep the order given ("botonAlerta0", ...).
class PresentadorAlertasVentana final : public PresentadorAlertas {
  public:
    explicit PresentadorAlertasVentana(std::function<QWidget*()> ventana) : ventana_(std::move(ventana)) {}
    void mostrar(const QString& titulo, const QStringList& botones, int cancelar,
                 std::function<void(int)> alElegir) override;

  private:
    std::function<QWidget*()> ventana_;
};

}  // namespace aplicacion
