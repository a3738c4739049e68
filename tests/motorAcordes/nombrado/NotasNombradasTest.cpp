#include <gtest/gtest.h>

#include <map>

#include "BusquedaPrueba.h"

namespace motorAcordes {

namespace {

// A chord name that leaves out a sounding note tells the guitarist the wrong notes. Every reading
// both searches return, for every pitch-class set (and, in the chords search, with each of its
// notes in the bass), must name every note that sounds.
TEST(NotasNombradas, CadaLecturaNombraCadaNotaQueSuena) {
    const auto nombres = busquedaPrueba::notasIngles();
    // One line per kind of fault (family, symbol, unnamed intervals) with its count and an example.
    std::map<std::string, std::pair<int, std::string>> faltas;
    auto revisar = [&](const ListaTiposAcordeBusqueda& lecturas, const std::array<int, 12>& sel,
                       const std::string& que) {
        for (const auto& t : lecturas) {
            const std::string falta = busquedaPrueba::notasSinNombrar(*t, sel);
            if (falta.empty())
                continue;
            auto& [cuenta, ejemplo] =
                faltas[t->raizTipoAcorde() + " \"" + t->simbolo_corto_principal() + "\" " + falta];
            if (cuenta++ == 0)
                ejemplo = busquedaPrueba::nombre(*t, t->tonica()) + " in " + que;
        }
    };
    BusquedaTiposAcorde b;
    for (int mascara = 1; mascara < 4096; ++mascara) {
        std::array<int, 12> sel{};
        std::int32_t crudo[12];
        std::vector<int> miembros;
        std::string clave;
        for (int p = 0; p < 12; ++p) {
            crudo[p] = sel[p] = (mascara >> p) & 1;
            if (sel[p]) {
                miembros.push_back(p);
                clave += " " + nombres[p].nombreNota + nombres[p].simbolo;
            }
        }
        const int n = static_cast<int>(miembros.size());
        b.buscarTiposDeAcordeEnModoArpegioParaNotasSeleccionadas(crudo, nombres);
        revisar(b.arrayTiposAcordeParaPosicionAcordeEnModoBusqueda, sel, "arpeggio" + clave);
        for (int k = 0; k < n && n <= 7; ++k) {
            std::array<int, 12> desdeElBajo{};
            for (int j = 0; j < n; ++j)
                desdeElBajo[j] = miembros[(k + j) % n];
            b.buscarTiposDeAcordeParaNotas(desdeElBajo, n, nombres);
            revisar(b.arrayTiposAcordeParaPosicionAcordeEnModoBusqueda, sel,
                    "bass " + nombres[miembros[k]].nombreNota + nombres[miembros[k]].simbolo + ":" + clave);
        }
    }
    std::string informe;
    for (const auto& [clase, cuentaYEjemplo] : faltas)
        informe += clase + " x" + std::to_string(cuentaYEjemplo.first) + " (" + cuentaYEjemplo.second + ")\n";
    EXPECT_TRUE(faltas.empty()) << faltas.size() << " kinds of reading leave sounding notes unnamed:\n"
                                << informe;
}

}  // namespace

}  // namespace motorAcordes

namespace motorAcordes {

namespace {

using busquedaPrueba::nombre;

// A result the user takes over is spelled again by the general speller, with the screen's ♭/♯
// choice; the search must have shown its notes the same way, or one chord reads two ways. For every
// pitch-class set, in both searches (the fretted one with each note in the bass) and with both
// choices, each reading of up to five notes names every chosen note as the general speller does.
TEST(NotasNombradas, LaBusquedaDeletreaComoElDeletreadorGeneral) {
    const auto notas = busquedaPrueba::notasIngles();
    int distintas = 0;
    std::string ejemplos;
    auto revisar = [&](const ListaTiposAcordeBusqueda& lecturas, const std::vector<int>& elegidas, int flag,
                       const std::string& que) {
        for (const auto& t : lecturas) {
            TipoAcordeBusqueda general = t->copiaMutable();
            general.rellenarArraysIntervalos();
            general.obtenerNotasAcorde(t->tonica(), notas, flag);
            for (int p : elegidas) {
                if (nombre(general, p) == nombre(*t, p))
                    continue;
                if (distintas++ < 12)
                    ejemplos += que + ", " + busquedaPrueba::describir(*t) + ": " + nombre(*t, p) +
                                " where the general speller writes " + nombre(general, p) + "\n";
            }
        }
    };
    BusquedaTiposAcorde b;
    for (int flag : {0, 1}) {
        b.sostenidoOBemol = flag;
        for (int mascara = 1; mascara < 4096; ++mascara) {
            std::int32_t crudo[12];
            std::vector<int> miembros;
            std::string clave = flag ? "sharps:" : "flats:";
            for (int p = 0; p < 12; ++p) {
                crudo[p] = (mascara >> p) & 1;
                if (crudo[p]) {
                    miembros.push_back(p);
                    clave += " " + std::to_string(p);
                }
            }
            const int n = static_cast<int>(miembros.size());
            if (n > 5)
                continue;
            b.buscarTiposDeAcordeEnModoArpegioParaNotasSeleccionadas(crudo, notas);
            revisar(b.arrayTiposAcordeParaPosicionAcordeEnModoBusqueda, miembros, flag, "arpeggio " + clave);
            for (int k = 0; k < n; ++k) {
                std::array<int, 12> desdeElBajo{};
                for (int j = 0; j < n; ++j)
                    desdeElBajo[j] = miembros[(k + j) % n];
                b.buscarTiposDeAcordeParaNotas(desdeElBajo, n, notas);
                revisar(b.arrayTiposAcordeParaPosicionAcordeEnModoBusqueda, miembros, flag,
                        "bass " + std::to_string(miembros[k]) + " " + clave);
            }
        }
    }
    EXPECT_EQ(distintas, 0) << ejemplos;
}

// The notes a guitarist reads in the results, by the interval each has over the reading's root.
TEST(NotasNombradas, NotasElegidasPorSuIntervalo) {
    const auto notas = busquedaPrueba::notasIngles();
    const std::string b = "\u266D";
    const std::string s = "\u266F";
    struct Caso {
        const char* que;
        std::vector<int> desdeElBajo;
        int tonica;
        int flag;
        std::vector<std::pair<int, std::string>> nombres;
    };
    const Caso casos[] = {
        {"the fourth over F is B♭", {5, 10, 0}, 5, 1, {{5, "F"}, {10, "B" + b}, {0, "C"}}},
        {"the major seventh of G in the bass is F♯", {6, 7, 11, 2}, 7, 1, {{6, "F" + s}, {7, "G"}}},
        {"the major seventh of G is F♯", {7, 11, 2, 6}, 7, 0, {{6, "F" + s}, {11, "B"}, {2, "D"}}},
        {"minor third over C", {0, 3, 7}, 0, 1, {{3, "E" + b}}},
        {"major third over E♭ with flats", {3, 7, 10}, 3, 0, {{3, "E" + b}, {7, "G"}, {10, "B" + b}}},
        {"the same chord with sharps", {3, 7, 10}, 3, 1, {{3, "D" + s}, {7, "G"}, {10, "A" + s}}},
        {"minor seventh over A♭ with flats", {8, 0, 3, 6}, 8, 0, {{8, "A" + b}, {6, "G" + b}}},
    };
    for (const Caso& c : casos) {
        BusquedaTiposAcorde busqueda;
        busqueda.sostenidoOBemol = c.flag;
        std::array<int, 12> l{};
        for (std::size_t k = 0; k < c.desdeElBajo.size(); ++k)
            l[k] = c.desdeElBajo[k];
        busqueda.buscarTiposDeAcordeParaNotas(l, static_cast<int>(c.desdeElBajo.size()), notas);
        std::shared_ptr<TipoAcordeBusqueda> lectura;
        for (const auto& t : busqueda.arrayTiposAcordeParaPosicionAcordeEnModoBusqueda)
            if (t->tonica() == c.tonica && !lectura)
                lectura = t;
        ASSERT_TRUE(lectura) << c.que;
        for (const auto& [p, esperado] : c.nombres)
            EXPECT_EQ(nombre(*lectura, p), esperado)
                << c.que << " (" << busquedaPrueba::describir(*lectura) << ")";
    }
}

}  // namespace

}  // namespace motorAcordes
