/*
 * Turns two untyped pointers into a sign: 3 against 5 gives -2.
 */
#include "motorAcordes/internal/CompararEnteros.h"

namespace motorAcordes {

int compararEnteros(const void* a, const void* b) {
    return *static_cast<const int*>(a) - *static_cast<const int*>(b);
}

}  // namespace motorAcordes
