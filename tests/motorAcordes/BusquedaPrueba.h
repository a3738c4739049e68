#pragma once

#include <array>
#include <initializer_list>
#include <string>
#include <vector>

#include "comun/NotasIngles.h"
#include "modelo/NotaNatural.h"
#include "motorAcordes/BusquedaTiposAcorde.h"

namespace motorAcordes {

// Fixtures shared by the chord-search tests: English note texts and pitch-class sets.
namespace busquedaPrueba {

using comun::notasIngles;

// Note name as written: letter + accidental of pitch class p in a spelled reading.
inline std::string nombre(const motorAcordes::TipoAcordeBusqueda& t, int p) {
    return t.arrayNombresNotasEnTipoDeAcordeSegunSeleccion()[p] +
           t.arraySimbolosNotasEnTipoDeAcordeSegunSeleccion()[p];
}

inline std::array<std::int32_t, 12> seleccion(std::initializer_list<int> notas) {
    std::array<std::int32_t, 12> s{};
    for (int n : notas)
        s[n] = 1;
    return s;
}

// The readings that an arpeggio search (pitch classes) or a fretted search (notes bass first) leaves.
inline motorAcordes::ListaTiposAcordeBusqueda arpegio(std::initializer_list<int> notas) {
    motorAcordes::BusquedaTiposAcorde b;
    const auto s = seleccion(notas);
    std::int32_t crudo[12];
    for (int p = 0; p < 12; ++p)
        crudo[p] = s[p];
    b.buscarTiposDeAcordeEnModoArpegioParaNotasSeleccionadas(crudo, notasIngles());
    return b.arrayTiposAcordeParaPosicionAcordeEnModoBusqueda;
}

inline motorAcordes::ListaTiposAcordeBusqueda acorde(std::initializer_list<int> desdeElBajo) {
    motorAcordes::BusquedaTiposAcorde b;
    std::array<int, 12> l{};
    int n = 0;
    for (int x : desdeElBajo)
        l[n++] = x;
    b.buscarTiposDeAcordeParaNotas(l, n, notasIngles());
    return b.arrayTiposAcordeParaPosicionAcordeEnModoBusqueda;
}

// "root family short|long|name" of a reading, for readable failures.
inline std::string describir(const motorAcordes::TipoAcordeBusqueda& t) {
    return std::to_string(t.tonica()) + " " + t.raizTipoAcorde() + " " + t.simbolo_corto_principal() + "|" +
           t.simbolo_largo_principal() + "|" + t.nombreAcorde() + " E" +
           std::to_string(t.numeroNotasExtra()) + " A" + std::to_string(t.numeroAlteraciones());
}

inline std::string describir(const motorAcordes::ListaTiposAcordeBusqueda& l) {
    std::string s;
    for (const auto& t : l)
        s += describir(*t) + "\n";
    return s;
}

}  // namespace busquedaPrueba

}  // namespace motorAcordes
