#include "arpegios/GeneradorPosicionesArpegio.h"

#include <gtest/gtest.h>

#include "PruebaArpegios.h"

namespace {

using arpegios::NotasArpegio;
using arpegios::PatronCuerdasTrastes;
using Cuerdas = std::vector<std::vector<int>>;

TEST(NotasArpegio, OrdenRaizTonosDeLaOctavaYLuegoLosDeLaOctavaAlta) {
    // C9 on D: D, F#, A, C, then E an octave up.
    const auto a = NotasArpegio::desdeIntervalos(prueba::acorde({0, 4, 7, 10, 14}), 2);
    EXPECT_EQ(a.orden(), (std::vector<int>{2, 6, 9, 0, 4}));
    EXPECT_EQ(a.siguiente(0), 4);
    EXPECT_EQ(a.siguiente(4), 2);   // wraps to the root
    EXPECT_EQ(a.siguiente(7), -1);  // not a tone: no valid-looking pitch class
    EXPECT_EQ(NotasArpegio::desdeIntervalos(prueba::acorde({0, 4}), 12).numeroNotas(), 0);
    EXPECT_EQ(NotasArpegio::desdeIntervalos(prueba::acorde({0, 4}), -1).siguiente(0), -1);
}

struct Caso {
    const char* nombre;
    std::array<int, 12> tipo;
    int capo;
    std::size_t cuantas;
    Cuerdas primera;  // strings 5..0
};

class Fijos : public ::testing::TestWithParam<Caso> {};

TEST_P(Fijos, CuantasPosicionesYLaPrimera) {
    const Caso& c = GetParam();
    const auto r = arpegios::generarPosicionesArpegios(prueba::mastilEstandar(c.capo),
                                                       NotasArpegio::desdeIntervalos(c.tipo, 0));
    ASSERT_EQ(r.posiciones.size(), c.cuantas);
    EXPECT_EQ(prueba::porCuerda(r.posiciones.front()), c.primera);
    for (const auto& p : r.posiciones)
        for (int s = 0; s < 6; ++s)
            for (int f = 0; f < c.capo; ++f)
                EXPECT_EQ(p.nota(s, f), -1) << "below the capo";
}

INSTANTIATE_TEST_SUITE_P(
    AfinacionEstandar, Fijos,
    ::testing::Values(
        Caso{"Triada", prueba::acorde({0, 4, 7}), 0, 11, {{0, 3}, {3}, {2}, {0}, {1}, {0, 3}}},
        Caso{"Septima", prueba::acorde({0, 4, 7, 10}), 0, 13, {{0, 3}, {1, 3}, {2}, {0, 3}, {1}, {0, 3}}},
        // Five tones allow three per string, and a string may stay empty.
        Caso{"Novena", prueba::acorde({0, 4, 7, 10, 14}), 0, 13, {{0, 3}, {1}, {0}, {}, {1}, {0, 3}}},
        Caso{"TriadaCejilla3", prueba::acorde({0, 4, 7}), 3, 10, {{3}, {3, 7}, {5}, {5}, {5}, {3}}}),
    [](const auto& info) { return info.param.nombre; });

TEST(GeneradorArpegio, UltimaTriadaEnLoAltoDelMastil) {
    const auto r = arpegios::generarPosicionesArpegios(
        prueba::mastilEstandar(), NotasArpegio::desdeIntervalos(prueba::acorde({0, 4, 7}), 0));
    ASSERT_FALSE(r.posiciones.empty());
    EXPECT_EQ(prueba::porCuerda(r.posiciones.back()), (Cuerdas{{20, 24}, {22}, {22}, {21}, {20}, {20, 24}}));
}

TEST(GeneradorArpegio, CompletoTieneCadaTonoDelAcordeHastaElTraste24) {
    const auto m = prueba::mastilEstandar();
    const auto r =
        arpegios::generarPosicionesArpegios(m, NotasArpegio::desdeIntervalos(prueba::acorde({0, 4, 7}), 0));
    for (int s = 0; s < PatronCuerdasTrastes::kCuerdas; ++s)
        for (int f = 0; f < PatronCuerdasTrastes::kTrastes; ++f) {
            const int nota = m.notaEn(s, f);
            const bool tono = nota == 0 || nota == 4 || nota == 7;
            EXPECT_EQ(r.completo.nota(s, f), tono ? nota : -1) << s << "/" << f;
        }
}

// With the extra note before any shared one there is no distance to compare: not easier.
TEST(EsMasFacilDeTocar, MideDesdeLaUltimaNotaCompartida) {
    const auto m = prueba::mastilEstandar();
    const auto b = prueba::posicion(m, {{0, 3}, {1, 1}, {1, 5}});
    // Shared (0,3); the extra note at fret 2 is nearer 3 than b's next note at fret 5.
    EXPECT_EQ(arpegios::esMasFacilDeTocar(prueba::posicion(m, {{0, 3}, {1, 2}}), b, m), 1.0);
    // The extra note at fret 0 lies 3 from the shared fret, b's next note at fret 1 only 2.
    EXPECT_EQ(arpegios::esMasFacilDeTocar(prueba::posicion(m, {{0, 3}, {1, 0}, {1, 1}}), b, m), 0.0);
    // Extra note first: 0.0.
    EXPECT_EQ(arpegios::esMasFacilDeTocar(prueba::posicion(m, {{0, 1}, {0, 3}}), b, m), 0.0);
    // No extra note, and no cell of b after it.
    EXPECT_EQ(arpegios::esMasFacilDeTocar(b, b, m), 0.0);
    EXPECT_EQ(arpegios::esMasFacilDeTocar(prueba::posicion(m, {{0, 3}, {2, 4}}), b, m), 0.0);
    // Cells below the capo are not read.
    auto conCejilla = prueba::mastilEstandar(2);
    EXPECT_EQ(arpegios::diferenciaEnNumeroNotas(prueba::posicion(m, {{0, 1}, {0, 3}}), b, conCejilla), 0);
    EXPECT_EQ(arpegios::diferenciaEnNumeroNotas(prueba::posicion(m, {{0, 1}, {0, 3}}), b, m), 1);
}

// A one-tone chord always wants the same note, so it reaches the case where a candidate's extra
// note comes before any note it shares with the last kept position; the positions kept pin the rule.
TEST(GeneradorArpegio, AcordeDeUnTonoTerminaYConservaLaPosicionAnterior) {
    const auto r = arpegios::generarPosicionesArpegios(prueba::mastilEstandar(),
                                                       NotasArpegio::desdeIntervalos(prueba::acorde({0}), 0));
    ASSERT_EQ(r.posiciones.size(), 5u);
    // Were the undecided case counted as easier, the fret-5 C on string 2 would take this place.
    EXPECT_EQ(prueba::porCuerda(r.posiciones.front()), (Cuerdas{{}, {3}, {}, {}, {1}, {}}));
    EXPECT_EQ(prueba::porCuerda(r.posiciones.back()), (Cuerdas{{20}, {}, {}, {17}, {}, {20}}));
}

}  // namespace
