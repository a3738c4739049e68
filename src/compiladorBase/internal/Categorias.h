#pragma once

// Category tables are indexed by identificador on screen, so their identifiers run from the first
// one the list uses (1 for chords and scales, 0 for tunings) without gaps.
#include <cstdint>
#include <set>
#include <string>

#include "compiladorBase/Comprobaciones.h"

namespace compiladorBase {

inline void comprobarCategoriasSinHuecos(const TablaDatos& categorias, const std::set<std::int64_t>& ids,
                                         std::int64_t primero, Informe& informe) {
    std::int64_t esperado = primero;
    for (auto id : ids) {
        if (id != esperado) {
            informe.error(categorias, "category identifiers must run " + std::to_string(primero) + ".." +
                                          std::to_string(primero + std::int64_t(ids.size()) - 1) +
                                          " without gaps; found " + std::to_string(id));
            return;
        }
        ++esperado;
    }
}

}  // namespace compiladorBase
