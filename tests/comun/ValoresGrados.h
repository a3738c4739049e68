#pragma once

#include <map>
#include <sstream>
#include <string>

#include "plataforma/almacen/Valor.h"

namespace comun {

struct Grado {
    int ranura;
    int valor;
    const char* simbolo;
    const char* nota;
};

// Each degree's slot, slot value, symbol and note accidental, as the base store holds them.
inline const std::map<std::string, Grado>& grados() {
    static const std::map<std::string, Grado> g{
        {"1", {0, 1, "1", ""}},       {"b2", {1, 1, "♭2", "♭"}},   {"b9", {1, 2, "♭9", "♭"}},
        {"2", {2, 1, "2", ""}},       {"9", {2, 2, "9", ""}},      {"b3", {3, 1, "♭3", "♭"}},
        {"#9", {3, 2, "♯9", "♯"}},    {"3", {4, 1, "3", ""}},      {"4", {5, 1, "4", ""}},
        {"11", {5, 2, "11", ""}},     {"b5", {6, 1, "♭5", "♭"}},   {"#11", {6, 2, "♯11", "♯"}},
        {"#4", {6, 1, "♯4", "♯"}},    {"5", {7, 1, "5", ""}},      {"#5", {8, 1, "♯5", "♯"}},
        {"b6", {8, 1, "♭6", "♭"}},    {"b13", {8, 2, "♭13", "♭"}}, {"6", {9, 1, "6", ""}},
        {"bb7", {9, 1, "♭♭7", "♭♭"}}, {"13", {9, 2, "13", ""}},    {"b7", {10, 1, "♭7", "♭"}},
        {"7", {11, 1, "7", ""}},
    };
    return g;
}

// The interval slots of a chord or scale type written as its degrees ("1 b3 5 7"; "?5" marks a degree
// a voicing may leave out), as a stored type holds them.
inline std::map<std::string, almacen::Valor> valoresGrados(const std::string& degrees) {
    std::map<std::string, almacen::Valor> v;
    for (int i = 0; i < 12; ++i) {
        v["intervalo" + std::to_string(i)] = 0;
        v["intervalo_es_opcional" + std::to_string(i)] = 0;
    }
    std::istringstream in(degrees);
    std::string t;
    while (in >> t) {
        const bool opcional = t[0] == '?';
        const Grado& g = grados().at(opcional ? t.substr(1) : t);
        const std::string base = "intervalo" + std::to_string(g.ranura);
        v[base] = g.valor;
        v[base + "_simbolo"] = std::string(g.simbolo);
        v[base + "_simbolo_nota"] = std::string(g.nota);
        v["intervalo_es_opcional" + std::to_string(g.ranura)] = opcional ? 1 : 0;
    }
    return v;
}

}  // namespace comun
