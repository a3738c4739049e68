#pragma once

#include <QUrl>

#include <functional>

namespace web {

// Whether an address answers: one probe at a time, its answer delivered later on the main thread,
// never from inside comprobar, so a screen can show that it is connecting first.
class SondaConexion {
  public:
    using Respuesta = std::function<void(bool alcanzable)>;

    virtual ~SondaConexion() = default;
    // Starts a probe of `direccion`; a probe still running is cancelled first.
    virtual void comprobar(const QUrl& direccion, Respuesta respuesta) = 0;
    // The running probe's answer never comes.
    virtual void cancelar() = 0;
};

}  // namespace web
