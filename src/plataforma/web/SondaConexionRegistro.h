#pragma once

#include <QUrl>

#include <optional>
#include <vector>

#include "plataforma/web/SondaConexion.h"

namespace web {

// A probe that answers when told to: it records the addresses asked for and holds the pending
// answer until responder() (tests, pictures).
class SondaConexionRegistro : public SondaConexion {
  public:
    void comprobar(const QUrl& direccion, Respuesta respuesta) override;
    void cancelar() override;

    // Delivers the pending answer; false when none is pending.
    bool responder(bool alcanzable);
    bool pendiente() const { return static_cast<bool>(respuesta_); }
    const std::vector<QUrl>& direcciones() const { return direcciones_; }
    int cancelaciones() const { return cancelaciones_; }

  private:
    Respuesta respuesta_;
    std::vector<QUrl> direcciones_;
    int cancelaciones_ = 0;
};

}  // namespace web
