#pragma once

#include "plataforma/audio/PermisoMicrofono.h"

namespace audio {

// The desktop has no recording permission to ask for: it is always granted.
class PermisoMicrofonoConcedido final : public PermisoMicrofono {
  public:
    EstadoPermiso estado() const override { return EstadoPermiso::Concedido; }
    void solicitar(std::function<void(bool)> respuesta) override {
        if (respuesta)
            respuesta(true);
    }
};

}  // namespace audio
