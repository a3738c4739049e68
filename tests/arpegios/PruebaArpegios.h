#pragma once

// Small builders for the arpeggio generator's tests: a neck from its open strings, a chord from its
// interval slots, and a position read back as frets per string.
#include <array>
#include <initializer_list>
#include <utility>
#include <vector>

#include "arpegios/GeneradorPosicionesArpegio.h"

namespace prueba {

// Standard tuning, string 0 = high E.
inline arpegios::Mastil mastilEstandar(int capo = 0) {
    arpegios::Mastil m;
    m.numeroCuerdas = 6;
    m.capo = capo;
    m.alAire = {4, 11, 7, 2, 9, 4, -1};
    return m;
}

// Slots from semitones above the root; a semitone of 12 or more is an upper-octave tone (slot 2).
inline std::array<int, 12> acorde(std::initializer_list<int> semitonos) {
    std::array<int, 12> v{};
    for (int s : semitonos)
        v[s % 12] = s >= 12 ? 2 : 1;
    return v;
}

// The occupied frets of each string, from the lowest string (5) up to string 0.
inline std::vector<std::vector<int>> porCuerda(const arpegios::PatronCuerdasTrastes& p, int cuerdas = 6) {
    std::vector<std::vector<int>> v;
    for (int s = cuerdas - 1; s >= 0; --s) {
        std::vector<int> f;
        for (int t = 0; t < arpegios::PatronCuerdasTrastes::kTrastes; ++t)
            if (p.nota(s, t) != -1)
                f.push_back(t);
        v.push_back(f);
    }
    return v;
}

// A position from (string, fret) cells, each holding the note the neck sounds there.
inline arpegios::PatronCuerdasTrastes posicion(const arpegios::Mastil& m,
                                               std::initializer_list<std::pair<int, int>> celdas) {
    auto p = arpegios::PatronCuerdasTrastes::vacio();
    for (auto [s, f] : celdas)
        p.fijar(s, f, m.notaEn(s, f));
    return p;
}

}  // namespace prueba
