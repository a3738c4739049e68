#include "arpegios/NotasArpegio.h"

namespace arpegios {

NotasArpegio NotasArpegio::desdeIntervalos(const std::array<int, 12>& intervalos, int tonica) {
    NotasArpegio a;
    if (tonica < 0 || tonica > 11)
        return a;
    // A pitch class present in both octaves is one tone, placed where it first appears.
    for (int valor : {1, 2})
        for (int i = 0; i < 12; ++i)
            if (intervalos[i] == valor)
                a.agregar((tonica + i) % 12);
    return a;
}

}  // namespace arpegios
