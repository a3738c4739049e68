#pragma once

#include <array>

namespace escalas {

// What the generators need of an instrument: its strings, its capo and the note of each open string.
// Taken as one copy per request, so a later re-tuning cannot change a walk under way.
struct Mastil {
    static constexpr int kMaximoCuerdas = 7;
    static constexpr int kUltimoTraste = 24;

    int numeroCuerdas = 0;                                               // 1..7
    int capo = 0;                                                        // 0 = no capo
    std::array<int, kMaximoCuerdas> alAire{-1, -1, -1, -1, -1, -1, -1};  // string 0 = the highest

    // Strings below the count and frets 0..24 only; -1 elsewhere (the grids' fret 25 holds nothing).
    int notaEn(int cuerda, int traste) const;
};

}  // namespace escalas
