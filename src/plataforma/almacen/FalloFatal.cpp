/*
 * Ends the process with a message, or passes the reason to an installed handler instead.
 */
#include "plataforma/almacen/FalloFatal.h"

#include <cstdio>
#include <cstdlib>
#include <mutex>

namespace almacen {

namespace {
std::mutex& cerrojo() {
    static std::mutex m;
    return m;
}
FalloFatal::Manejador& manejador() {
    static FalloFatal::Manejador m;
    return m;
}
}  // namespace

void FalloFatal::terminar(const std::string& motivo) {
    Manejador m;
    {
        std::lock_guard<std::mutex> l(cerrojo());
        // Copied under the lock but called after its release, so a handler may itself call
        // establecerManejador without deadlock.
        m = manejador();
    }
    if (m) {
        // When the handler returns, so does terminar.
        m(motivo);
        return;
    }
    std::fprintf(stderr, "DudavuQuillfret: %s\n", motivo.c_str());
    std::exit(1);
}

FalloFatal::Manejador FalloFatal::establecerManejador(Manejador nuevo) {
    std::lock_guard<std::mutex> l(cerrojo());
    Manejador previo = std::move(manejador());
    manejador() = std::move(nuevo);
    return previo;
}

}  // namespace almacen
