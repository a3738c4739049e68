/*
 * Holds the process-wide dispatcher pointer; the release store and acquire load let readers see
 * the object built before installation.
 */
#include "plataforma/despacho/Despachador.h"

#include <atomic>

namespace despacho {

namespace {
std::atomic<Despachador*> principal{nullptr};
}

Despachador* despachadorPrincipal() {
    return principal.load(std::memory_order_acquire);
}

void instalarDespachadorPrincipal(Despachador* despachador) {
    principal.store(despachador, std::memory_order_release);
}

}  // namespace despacho
