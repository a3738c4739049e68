#pragma once

#include <functional>
#include <string>

namespace almacen {

// A failure the application cannot run past (no usable base store). The default handler writes
// the reason to stderr and exits with status 1; the application adds a message box, and tests
// install a handler that records the reason instead.
class FalloFatal {
  public:
    using Manejador = std::function<void(const std::string& motivo)>;

    static void terminar(const std::string& motivo);
    // Returns the previous handler; an empty handler restores the default.
    static Manejador establecerManejador(Manejador manejador);
};

}  // namespace almacen
