#pragma once

#include <map>
#include <memory>
#include <sstream>
#include <string>

#include "modelo/Acordes.h"
#include "modelo/NotaNatural.h"
#include "plataforma/almacen/ObjetoSuelto.h"

// Chord types for tests written as their degrees ("1 b3 5", "?5" = optional), with the slot, value,
// symbol and note accidental each degree has in the base store.
namespace acordes_prueba {

struct Grado {
    int ranura;
    int valor;
    const char* simbolo;
    const char* nota;
};

inline const std::map<std::string, Grado>& grados() {
    static const std::map<std::string, Grado> g{
        {"1", {0, 1, "1", ""}},      {"b2", {1, 1, "♭2", "♭"}},  {"b9", {1, 2, "♭9", "♭"}},
        {"2", {2, 1, "2", ""}},      {"9", {2, 2, "9", ""}},     {"b3", {3, 1, "♭3", "♭"}},
        {"#9", {3, 2, "♯9", "♯"}},   {"3", {4, 1, "3", ""}},     {"4", {5, 1, "4", ""}},
        {"11", {5, 2, "11", ""}},    {"b5", {6, 1, "♭5", "♭"}},  {"#11", {6, 2, "♯11", "♯"}},
        {"5", {7, 1, "5", ""}},      {"#5", {8, 1, "♯5", "♯"}},  {"b6", {8, 1, "♭6", "♭"}},
        {"b13", {8, 2, "♭13", "♭"}}, {"6", {9, 1, "6", ""}},     {"bb7", {9, 1, "♭♭7", "♭♭"}},
        {"13", {9, 2, "13", ""}},    {"b7", {10, 1, "♭7", "♭"}}, {"7", {11, 1, "7", ""}},
    };
    return g;
}

// A chord type with no store behind it, loaded as from a row (the load hook runs).
inline std::shared_ptr<modelo::Acordes> acorde(const std::string& degrees,
                                               std::map<std::string, almacen::Valor> extra = {}) {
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
        v[base + "_simbolo"] = g.simbolo;
        v[base + "_simbolo_nota"] = g.nota;
        v["intervalo_es_opcional" + std::to_string(g.ranura)] = opcional ? 1 : 0;
    }
    for (auto& [k, x] : extra)
        v[k] = x;
    return almacen::crearObjetoSuelto<modelo::Acordes>("Acordes", v);
}

// The spelled members in chord order, "C E♭ G".
inline std::string deletreo(const modelo::InterfazTipoAcorde& a) {
    std::string s;
    for (int k = 0; k < a.numeroNotas(); ++k) {
        const int p = a.getArrayNotasEnOrdenAcorde()[k];
        if (!s.empty())
            s += ' ';
        s += a.arrayNombresNotasEnTipoDeAcordeSegunSeleccion()[p] +
             a.arraySimbolosNotasEnTipoDeAcordeSegunSeleccion()[p];
    }
    return s;
}

}  // namespace acordes_prueba
