#include "arpegios/NotasArpegio.h"

namespace arpegios {

NotasArpegio NotasArpegio::desdeIntervalos(const std::array<int, 12>& intervalos, int tonica) {
    NotasArpegio a;
    if (tonica < 0 || tonica > 11)
        return a;
    for (int valor : {1, 2})
        for (int i = 0; i < 12; ++i) {
            const int nota = (tonica + i) % 12;
            // A pitch class present in both octaves is one tone, placed where it first appears.
            if (intervalos[i] != valor || a.miembro_[nota] != 0)
                continue;
            a.miembro_[nota] = valor;
            a.orden_.push_back(nota);
        }
    return a;
}

int NotasArpegio::siguiente(int nota) const {
    for (std::size_t i = 0; i < orden_.size(); ++i)
        if (orden_[i] == nota)
            return orden_[(i + 1) % orden_.size()];
    return -1;
}

}  // namespace arpegios
