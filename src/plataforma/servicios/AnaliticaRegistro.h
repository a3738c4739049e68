#pragma once

#include "plataforma/servicios/Analitica.h"

namespace servicios {

// Counts its configurations and sends nothing anywhere.
class AnaliticaRegistro final : public Analitica {
  public:
    void configurar() override { ++configuraciones; }

    int configuraciones = 0;
};

}  // namespace servicios
