#pragma once

#include <array>
#include <initializer_list>
#include <string>
#include <vector>

#include "comun/NotasIngles.h"
#include "modelo/NotaNatural.h"
#include "motorAcordes/nombrado/BusquedaTiposAcorde.h"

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

// The intervals above the root that a reading's symbol names in one of its three lengths, read from
// its text pieces as a guitarist reads a chord symbol: every written piece names its degree, the
// main number names its chord tones (a 9 brings the seventh, an 11 the 9 and the seventh, a 13 the
// 9, the 11 and the seventh; "°7" is the ♭♭7, an "M" before it the major seventh), "m", "°" and "Ø"
// name their thirds and fifths, and by convention a symbol that says nothing of the third has a
// major one and a symbol that alters nothing of the fifth may leave an unaltered one unsaid.
inline std::array<bool, 12> intervalosNombrados(const motorAcordes::TipoAcordeBusqueda& t,
                                                motorAcordes::Longitud l) {
    using motorAcordes::Grado;
    using motorAcordes::Omision;
    using motorAcordes::Prefijo;
    std::array<bool, 12> n{};
    n[0] = true;
    static constexpr int kIntervalo[motorAcordes::kGradosConTexto] = {1,  2,  3, 4, 5, 6, 7, 8, 9, 9,
                                                                      10, 11, 1, 2, 3, 5, 6, 8, 9};
    for (int g = 0; g < motorAcordes::kGradosConTexto; ++g) {
        const auto grado = static_cast<Grado>(g);
        if (!t.textoAdd(grado, l).empty())
            n[kIntervalo[g]] = true;
        if (grado != Grado::B3 && !t.textoDetalle(grado, l).empty())
            n[kIntervalo[g]] = true;
    }
    const std::string& calidad = t.textoDetalle(Grado::B3, motorAcordes::Longitud::Texto);
    const bool hayCalidad = !t.textoDetalle(Grado::B3, l).empty();
    const bool disminuido = hayCalidad && calidad == "\u00B0";
    const bool semi = hayCalidad && calidad == "\u00D8";
    if (hayCalidad)
        n[3] = true;
    if (disminuido || semi)
        n[6] = true;
    if (semi)
        n[10] = true;
    if (!t.textoPrefijo(Prefijo::B5, l).empty())
        n[6] = true;
    if (!t.textoPrefijo(Prefijo::S5, l).empty())
        n[8] = true;
    const bool septimaMayor = !t.textoPrefijo(Prefijo::I7, l).empty();
    if (septimaMayor)
        n[11] = true;

    const std::string& numero = t.textoPrincipal(motorAcordes::Longitud::Texto);
    const bool hayNumero = !t.textoPrincipal(l).empty();
    auto septima = [&] { n[septimaMayor ? 11 : (disminuido && numero == "7" ? 9 : 10)] = true; };
    if (hayNumero) {
        if (numero == "3")
            n[4] = true;
        else if (numero == "4")
            n[5] = true;
        else if (numero == "5")
            n[7] = true;
        else if (numero == "6")
            n[9] = true;
        else if (numero == "7")
            septima();
        else if (numero == "9" || numero == "11" || numero == "13") {
            septima();
            n[2] = true;
            if (numero != "9")
                n[5] = true;
            if (numero == "13")
                n[9] = true;
        }
    }
    // The third a plain symbol implies: none when it names a minor quality, a suspension, a power
    // chord or a fourth chord, or says the third is left out.
    const bool suspendido = !t.textoDetalle(Grado::I2, l).empty() || !t.textoDetalle(Grado::I4, l).empty();
    if (!hayCalidad && !suspendido && !t.omision(Omision::No3) &&
        !(hayNumero && (numero == "4" || numero == "5")))
        n[4] = true;
    const bool quintaAlterada = disminuido || semi || !t.textoDetalle(Grado::B5, l).empty() ||
                                !t.textoDetalle(Grado::S5, l).empty() ||
                                !t.textoPrefijo(Prefijo::B5, l).empty() ||
                                !t.textoPrefijo(Prefijo::S5, l).empty();
    if (!quintaAlterada && !t.omision(Omision::No5))
        n[7] = true;
    return n;
}

// The sounding intervals (over the reading's root) that some length of its symbol leaves unnamed,
// as "normal: 9 10; short: 9" — empty when every sounding note is named in all three lengths.
inline std::string notasSinNombrar(const motorAcordes::TipoAcordeBusqueda& t,
                                   const std::array<int, 12>& seleccion) {
    static const char* kLongitud[3] = {"symbol", "long symbol", "name"};
    std::string faltan;
    for (int l = 0; l < 3; ++l) {
        const auto n = intervalosNombrados(t, static_cast<motorAcordes::Longitud>(l));
        std::string aqui;
        for (int i = 1; i < 12; ++i)
            if (seleccion[(t.tonica() + i) % 12] == 1 && !n[i])
                aqui += " " + std::to_string(i);
        if (!aqui.empty())
            faltan += std::string(faltan.empty() ? "" : "; ") + kLongitud[l] + ":" + aqui;
    }
    return faltan;
}

}  // namespace busquedaPrueba

}  // namespace motorAcordes
