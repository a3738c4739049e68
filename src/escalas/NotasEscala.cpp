/*
 * Builds a scale as a membership table plus an order list, which agregar keeps in step.
 */
#include "escalas/NotasEscala.h"

namespace escalas {

NotasEscala NotasEscala::desdeIntervalos(const std::array<int, 12>& intervalos, int tonica) {
    NotasEscala e;
    if (tonica < 0 || tonica > 11)
        return e;
    for (int i = 0; i < 12; ++i)
        if (intervalos[i] != 0)
            e.agregar((tonica + i) % 12);
    return e;
}

void NotasEscala::agregar(int nota) {
    if (nota < 0 || nota > 11 || miembro_[nota])
        return;
    miembro_[nota] = true;
    orden_.push_back(nota);
}

int NotasEscala::siguiente(int nota) const {
    // The modulo wraps the walk: with order 0, 4, 7, the note after 7 is 0.
    for (std::size_t i = 0; i < orden_.size(); ++i)
        if (orden_[i] == nota)
            return orden_[(i + 1) % orden_.size()];
    return -1;
}

}  // namespace escalas
