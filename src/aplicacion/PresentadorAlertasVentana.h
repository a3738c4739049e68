#pragma once

#include <QWidget>

#include "aplicacion/PresentadorAlertas.h"

namespace aplicacion {

// Alerts drawn inside the given window, as a phone draws them over its own content: a dimmed cover
// over the whole window takes every press, wheel turn and key while a card in the middle holds the
// title, the message and the buttons ("botonAlerta0", ...). Nothing opens as a window of its own and
// no event loop is nested, so timers keep their course while an alert is up. The cover ("alerta")
// follows the window's size; a later alert goes over an earlier one and takes the keys.
class PresentadorAlertasVentana final : public PresentadorAlertas {
  public:
    explicit PresentadorAlertasVentana(std::function<QWidget*()> ventana) : ventana_(std::move(ventana)) {}
    void mostrar(const QString& titulo, const QStringList& botones, int cancelar,
                 std::function<void(int)> alElegir) override;
    void mostrarConMensaje(const QString& titulo, const QString& mensaje, const QStringList& botones,
                           int cancelar, std::function<void(int)> alElegir) override;

  private:
    std::function<QWidget*()> ventana_;
};

}  // namespace aplicacion
