#include "escalas/NotasEscala.h"

namespace escalas {

NotasEscala NotasEscala::desdeIntervalos(const std::array<int, 12>& intervalos, int tonica) {
    NotasEscala e;
    if (tonica < 0 || tonica > 11)
        return e;
    for (int i = 0; i < 12; ++i) {
        if (intervalos[i] == 0)
            continue;
        const int nota = (tonica + i) % 12;
        e.miembro_[nota] = 1;
        e.orden_.push_back(nota);
    }
    return e;
}

int NotasEscala::siguiente(int nota) const {
    for (std::size_t i = 0; i < orden_.size(); ++i)
        if (orden_[i] == nota)
            return orden_[(i + 1) % orden_.size()];
    return -1;
}

}  // namespace escalas
