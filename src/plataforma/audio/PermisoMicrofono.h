#pragma once

#include <functional>

namespace audio {

enum class EstadoPermiso { NoDeterminado, Concedido, Denegado };

// Permission to record from the microphone. The answer to solicitar may come on any thread and at
// any later time; callers hop to the main queue before touching their state.
class PermisoMicrofono {
  public:
    virtual ~PermisoMicrofono() = default;
    virtual EstadoPermiso estado() const = 0;
    virtual void solicitar(std::function<void(bool concedido)> respuesta) = 0;
};

}  // namespace audio
