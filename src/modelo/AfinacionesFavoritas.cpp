/*
 * Reads the stored number of a favourite row, keeping an absent one distinct from zero.
 */
#include "modelo/AfinacionesFavoritas.h"

namespace modelo {

std::optional<int> AfinacionesFavoritas::identificador() const {
    auto v = entero("identificador");
    if (!v)
        return std::nullopt;
    return static_cast<int>(*v);
}

}  // namespace modelo
