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
