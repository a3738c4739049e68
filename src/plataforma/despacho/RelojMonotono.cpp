/*
 * Reads steady_clock in nanoseconds, so wall-clock adjustments do not move it; compartido builds
 * one shared instance on first use.
 */
#include "plataforma/despacho/RelojMonotono.h"

#include <chrono>

namespace despacho {

std::int64_t RelojMonotono::ahoraNs() const {
    return std::chrono::duration_cast<std::chrono::nanoseconds>(
               std::chrono::steady_clock::now().time_since_epoch())
        .count();
}

const RelojMonotono& RelojMonotono::compartido() {
    static const RelojMonotono reloj;
    return reloj;
}

}  // namespace despacho
