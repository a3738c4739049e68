#pragma once

#include "guitarra/DescripcionAfinacion.h"

namespace guitarra {

// Tunings the tests play on, strings listed from the first (highest) one.
namespace afinacionesPrueba {

inline DescripcionAfinacion crear(std::initializer_list<std::pair<int, int>> cuerdas) {
    DescripcionAfinacion a;
    a.arrayCuerdasNotas.fill(-1);
    a.arrayCuerdasOctavas.fill(-1);
    for (const auto& [nota, octava] : cuerdas) {
        a.arrayCuerdasNotas[a.numeroCuerdas] = nota;
        a.arrayCuerdasOctavas[a.numeroCuerdas] = octava;
        ++a.numeroCuerdas;
    }
    return a;
}

// E4 B3 G3 D3 A2 E2.
inline DescripcionAfinacion estandar() {
    return crear({{4, 4}, {11, 3}, {7, 3}, {2, 3}, {9, 2}, {4, 2}});
}
// Standard with a low B1.
inline DescripcionAfinacion sieteCuerdas() {
    return crear({{4, 4}, {11, 3}, {7, 3}, {2, 3}, {9, 2}, {4, 2}, {11, 1}});
}

}  // namespace afinacionesPrueba

}  // namespace guitarra
