#pragma once

// Small builders for the generator's tests: a neck from its open strings, a scale from its
// semitones above the tonic, and what a position holds read back as frets.
#include <array>
#include <initializer_list>
#include <map>
#include <set>
#include <string>
#include <vector>

#include "escalas/GeneradorPosicionesEscala.h"

namespace prueba {

// Standard tuning, string 0 = high E.
inline escalas::Mastil mastilEstandar(int capo = 0) {
    escalas::Mastil m;
    m.numeroCuerdas = 6;
    m.capo = capo;
    m.alAire = {4, 11, 7, 2, 9, 4, -1};
    return m;
}

inline std::array<int, 12> intervalos(std::initializer_list<int> semitonos) {
    std::array<int, 12> v{};
    for (int s : semitonos)
        v[s] = 1;
    return v;
}

inline const std::array<int, 12> kMayor = intervalos({0, 2, 4, 5, 7, 9, 11});
inline const std::array<int, 12> kPentatonicaMenor = intervalos({0, 3, 5, 7, 10});
inline const std::array<int, 12> kBlues = intervalos({0, 3, 5, 6, 7, 10});

inline escalas::PosicionesEscala generar(const std::array<int, 12>& tipo, int tonica,
                                         escalas::ModoPatron modo, int capo = 0) {
    return escalas::generarPosicionesEscalas(
        mastilEstandar(capo), escalas::NotasEscala::desdeIntervalos(tipo, tonica), tonica, modo);
}

// The occupied frets of one string, ascending.
inline std::vector<int> trastes(const escalas::PatronCuerdasTrastes& p, int cuerda) {
    std::vector<int> v;
    for (int f = 0; f < escalas::PatronCuerdasTrastes::kTrastes; ++f)
        if (p.nota(cuerda, f) != -1)
            v.push_back(f);
    return v;
}

// Strings 5 (low E) down to 0, as "s5 0,1,3 · s4 ..." reads.
inline std::vector<std::vector<int>> porCuerda(const escalas::PatronCuerdasTrastes& p, int cuerdas = 6) {
    std::vector<std::vector<int>> v;
    for (int s = cuerdas - 1; s >= 0; --s)
        v.push_back(trastes(p, s));
    return v;
}

inline int trasteMasBajo(const escalas::PatronCuerdasTrastes& p) {
    int menor = 99;
    for (int s = 0; s < escalas::PatronCuerdasTrastes::kCuerdas; ++s)
        for (int f : trastes(p, s))
            menor = std::min(menor, f);
    return menor;
}

inline std::vector<int> trastesMasBajos(const std::vector<escalas::PatronCuerdasTrastes>& posiciones) {
    std::vector<int> v;
    for (const auto& p : posiciones)
        v.push_back(trasteMasBajo(p));
    return v;
}

// The CAGED letter of a position, from the strings that hold the tonic; "?" when none fits.
inline std::string formaCAGED(const escalas::PatronCuerdasTrastes& p, int tonica) {
    std::set<int> cuerdas;
    for (int s = 0; s < 6; ++s)
        for (int f : trastes(p, s))
            if (p.nota(s, f) == tonica)
                cuerdas.insert(s);
    static const std::map<std::set<int>, std::string> letras{
        {{1, 4}, "C"}, {{2, 4}, "A"}, {{0, 2, 5}, "G"}, {{0, 3, 5}, "E"}, {{1, 3}, "D"}};
    auto it = letras.find(cuerdas);
    return it == letras.end() ? "?" : it->second;
}

}  // namespace prueba
