#pragma once

#include "plataforma/servicios/Mensajeria.h"

namespace servicios {

// There is no push service here: the client records its configuration and never gets a token by
// itself. `entregarToken` plays the service handing one over.
class MensajeriaRegistro final : public Mensajeria {
  public:
    void configurar() override { ++configuraciones; }
    void establecerReceptorToken(ReceptorToken receptor) override { receptor_ = std::move(receptor); }

    // False when no receiver is set.
    bool entregarToken(const QString& token) const;

    int configuraciones = 0;

  private:
    ReceptorToken receptor_;
};

}  // namespace servicios
