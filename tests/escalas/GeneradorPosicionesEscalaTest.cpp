/*
 * Compares the position generator with expectations written by hand for the standard tuning. Most
 * tests call generar, which builds the neck and the scale from an interval list, then read the
 * grids back as lowest frets, frets per string or CAGED letters. The rest feed it degenerate
 * input, or check the small functions around it on grids filled cell by cell. Nothing here reads
 * the stored base.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "PruebaEscalas.h"
#include "escalas/GeneradorPosicionesEscala.h"

namespace {

using escalas::ModoPatron;
using prueba::generar;
using prueba::kBlues;
using prueba::kMayor;
using prueba::kPentatonicaMenor;
using prueba::porCuerda;
using prueba::trastesMasBajos;
using Trastes = std::vector<std::vector<int>>;

// One row of the table below: a scale, a mode and a capo, with the whole list they must give.
struct CasoLista {
    // Becomes the end of the test's name, so it must be unique in the table and hold only letters
    // and digits.
    const char* nombre;
    // Flags by semitones above the tonic, not by note, so kMayor serves both C and E flat.
    std::array<int, 12> tipo;
    int tonica;
    ModoPatron modo;
    int capo;
    // One entry per position, in the generator's order. Comparing whole vectors therefore pins the
    // count as well as the frets.
    std::vector<int> trastesMasBajos;
};

class ListaPosiciones : public ::testing::TestWithParam<CasoLista> {};

// Counts and the lowest fret of every position on the standard tuning. The E-flat major and C blues
// lists pin the open-string preference and the note-below-the-start-fret rule, which the other
// lists would not notice if they went missing.
TEST_P(ListaPosiciones, TrastesMasBajosEnOrden) {
    const auto& c = GetParam();
    const auto r = generar(c.tipo, c.tonica, c.modo, c.capo);
    EXPECT_EQ(trastesMasBajos(r.posiciones), c.trastesMasBajos);
}

// The capo rows can be checked against the open ones. C major in CAGED loses its first two
// positions, both at 0, with the capo at 3 and keeps the rest, starting at 2: a position may reach
// one fret below the capo. Three notes per string loses 0 and 1 and starts at 3.
INSTANTIATE_TEST_SUITE_P(
    AfinacionEstandar, ListaPosiciones,
    ::testing::Values(
        CasoLista{
            "DoMayorCAGED", kMayor, 0, ModoPatron::CAGED, 0, {0, 0, 2, 4, 7, 7, 9, 12, 12, 14, 16, 19, 19}},
        CasoLista{"DoMayorTresNotas",
                  kMayor,
                  0,
                  ModoPatron::TresNotasPorCuerda,
                  0,
                  {0, 1, 3, 5, 7, 8, 10, 12, 13, 15, 17, 19}},
        CasoLista{"DoMayorAdaptativo",
                  kMayor,
                  0,
                  ModoPatron::Adaptativo,
                  0,
                  {0, 1, 3, 5, 7, 8, 10, 12, 13, 15, 17, 19, 20}},
        CasoLista{"LaPentatonicaMenorCAGED",
                  kPentatonicaMenor,
                  9,
                  ModoPatron::CAGED,
                  0,
                  {0, 2, 5, 7, 9, 12, 14, 17, 19}},
        CasoLista{"LaPentatonicaMenorAdaptativo",
                  kPentatonicaMenor,
                  9,
                  ModoPatron::Adaptativo,
                  0,
                  {0, 2, 5, 7, 9, 12, 14, 17, 19}},
        CasoLista{"DoMayorCAGEDCejuelaTres",
                  kMayor,
                  0,
                  ModoPatron::CAGED,
                  3,
                  {2, 4, 7, 7, 9, 12, 12, 14, 16, 19, 19}},
        CasoLista{"DoMayorTresNotasCejuelaTres",
                  kMayor,
                  0,
                  ModoPatron::TresNotasPorCuerda,
                  3,
                  {3, 5, 7, 8, 10, 12, 13, 15, 17, 19}},
        CasoLista{"MiBemolMayorAdaptativo",
                  kMayor,
                  3,
                  ModoPatron::Adaptativo,
                  0,
                  {0, 1, 3, 4, 6, 8, 10, 11, 13, 15, 16, 18, 20}},
        CasoLista{
            "DoBluesAdaptativo", kBlues, 0, ModoPatron::Adaptativo, 0, {0, 2, 3, 5, 8, 10, 12, 14, 15, 17}}),
    [](const auto& info) { return std::string(info.param.nombre); });

TEST(PosicionesEscala, PrimerasPosicionesNotaANota) {
    struct Caso {
        const char* nombre;
        std::array<int, 12> tipo;
        int tonica;
        ModoPatron modo;
        // Counts from 0: the fourth C blues position has index 3, and its lowest fret is 5, the
        // fourth entry of that list above.
        std::size_t indice;
        Trastes esperado;  // strings 5..0
    };
    // The first two cases part at the G string. Three notes per string takes the B at fret 4
    // there, so the next string starts on C at fret 1; the adaptive walk stops at fret 2 and
    // leaves B to the open string. In both, the next string carries on from the note where the
    // last one ended.
    const std::vector<Caso> casos{
        {"do mayor, tres notas por cuerda",
         kMayor,
         0,
         ModoPatron::TresNotasPorCuerda,
         0,
         {{0, 1, 3}, {0, 2, 3}, {0, 2, 3}, {0, 2, 4}, {1, 3, 5}, {1, 3, 5}}},
        {"do mayor, adaptativo",
         kMayor,
         0,
         ModoPatron::Adaptativo,
         0,
         {{0, 1, 3}, {0, 2, 3}, {0, 2, 3}, {0, 2}, {0, 1, 3}, {0, 1, 3}}},
        // A pentatonic on three notes per string climbs the neck: 0 to 17.
        {"la pentatonica menor, tres notas por cuerda",
         kPentatonicaMenor,
         9,
         ModoPatron::TresNotasPorCuerda,
         0,
         {{0, 3, 5}, {3, 5, 7}, {5, 7, 10}, {7, 9, 12}, {10, 13, 15}, {12, 15, 17}}},
        {"mi bemol mayor, adaptativo",
         kMayor,
         3,
         ModoPatron::Adaptativo,
         0,
         {{1, 3, 4}, {1, 3}, {0, 1, 3}, {0, 1, 3}, {1, 3, 4}, {1, 3, 4}}},
        {"do blues, adaptativo, cuarta posicion",
         kBlues,
         0,
         ModoPatron::Adaptativo,
         3,
         {{6, 8}, {6, 8, 9}, {5, 8}, {5, 8}, {6, 7, 8}, {6, 8}}},
    };
    for (const auto& c : casos) {
        const auto r = generar(c.tipo, c.tonica, c.modo);
        // Stops the test before the index below could run past a list that came out too short.
        ASSERT_GT(r.posiciones.size(), c.indice) << c.nombre;
        EXPECT_EQ(porCuerda(r.posiciones[c.indice]), c.esperado) << c.nombre;
    }
}

TEST(PosicionesEscala, LaPentatonicaMenorEnElQuintoTrasteEsLaCajaClasica) {
    const Trastes caja{{5, 8}, {5, 7}, {5, 7}, {5, 7}, {5, 8}, {5, 8}};
    for (ModoPatron modo : {ModoPatron::Adaptativo, ModoPatron::CAGED}) {
        const auto r = generar(kPentatonicaMenor, 9, modo);
        // Without this flag, a list with no position at fret 5 would pass without comparing
        // anything.
        bool hallada = false;
        for (const auto& p : r.posiciones)
            if (prueba::trasteMasBajo(p) == 5) {
                EXPECT_EQ(porCuerda(p), caja);
                hallada = true;
                break;
            }
        EXPECT_TRUE(hallada) << static_cast<int>(modo);
    }
}

TEST(PosicionesEscala, DoMayorCAGEDSigueElCicloDeLasCincoFormas) {
    const auto r = generar(kMayor, 0, ModoPatron::CAGED);
    std::string formas;
    for (const auto& p : r.posiciones)
        formas += prueba::formaCAGED(p, 0);
    // Each letter comes from the strings that hold the tonic, and a position that fits no shape
    // would add a question mark. Doubled letters are separate positions with the same shape, such
    // as the two E's at fret 7. The second round starts at fret 12 and ends after E.
    EXPECT_EQ(formas, "CCAGEEDCCAGEE");
}

TEST(PosicionesEscala, ElCompletoTieneCadaNotaDeLaEscalaYNadaMas) {
    const auto r = generar(kMayor, 0, ModoPatron::Adaptativo);
    const auto mastil = prueba::mastilEstandar();
    for (int s = 0; s < escalas::PatronCuerdasTrastes::kCuerdas; ++s)
        for (int f = 0; f < escalas::PatronCuerdasTrastes::kTrastes; ++f) {
            const int nota = mastil.notaEn(s, f);
            // kMayor can be indexed by note only because the tonic is C, where note and interval
            // are the same number. The test for -1 comes first so that it never becomes an index.
            const bool natural = nota != -1 && kMayor[nota] == 1;
            EXPECT_EQ(r.completo.nota(s, f), natural ? nota : -1) << s << "/" << f;
        }
}

TEST(PosicionesEscala, UnaEscalaDeUnaSolaNotaTermina) {
    const auto unaNota = prueba::intervalos({0});
    for (ModoPatron modo : {ModoPatron::CAGED, ModoPatron::Adaptativo, ModoPatron::TresNotasPorCuerda}) {
        const auto r = generar(unaNota, 4, modo);
        // Three notes per string only has to return here; whether its list is empty is left open.
        if (modo != ModoPatron::TresNotasPorCuerda) {
            EXPECT_TRUE(r.posiciones.empty()) << static_cast<int>(modo);
        }
        // The tonic 4 is E, which the open high string sounds, so the full grid is filled even
        // when no position comes out.
        EXPECT_EQ(r.completo.nota(0, 0), 4);
    }
}

TEST(PosicionesEscala, SinNotaEnLaCuerdaGraveDesdeLaCejuelaNoHayPosiciones) {
    // The low E string holds F only at frets 1 and 13 (and 25, past the last fret): with the capo at
    // 14 no walk can start, though the other strings hold F.
    const auto soloFa = prueba::intervalos({0});
    for (ModoPatron modo : {ModoPatron::CAGED, ModoPatron::Adaptativo, ModoPatron::TresNotasPorCuerda}) {
        const auto r = generar(soloFa, 5, modo, 14);
        EXPECT_TRUE(r.posiciones.empty());
        // The full grid does not need a walk to start, so it still shows the F's.
        EXPECT_FALSE(r.completo.estaVacio());
    }
}

TEST(PosicionesEscala, SinCuerdasOSinNotasNoHayNada) {
    escalas::Mastil vacio;
    auto r = escalas::generarPosicionesEscalas(vacio, escalas::NotasEscala::desdeIntervalos(kMayor, 0), 0,
                                               ModoPatron::Adaptativo);
    EXPECT_TRUE(r.posiciones.empty());
    EXPECT_TRUE(r.completo.estaVacio());
    // Tonics run from 0 to 11. Twelve is not wrapped round to C but gives no positions.
    r = escalas::generarPosicionesEscalas(
        prueba::mastilEstandar(), escalas::NotasEscala::desdeIntervalos(kMayor, 12), 12, ModoPatron::CAGED);
    EXPECT_TRUE(r.posiciones.empty());
}

TEST(PosicionesEscala, LaPosicionDeLaTonicaSeTomaDeSuNotaMasGrave) {
    auto p = escalas::PatronCuerdasTrastes::vacio();
    auto q = escalas::PatronCuerdasTrastes::vacio();
    q.fijar(5, 1, 5);  // F on the low string
    p.fijar(4, 3, 0);  // the low string empty: the lowest note is the C on the A string
    p.fijar(0, 8, 0);
    EXPECT_EQ(escalas::notaMasGrave(p), 0);
    // Items count from 1, and 0 means that no position has the tonic as its lowest note. Here q
    // starts on F and p on C, so p, second in the list, gives 2.
    EXPECT_EQ(escalas::itemTonicaPreseleccionada({q, p}, 0), 2);
    EXPECT_EQ(escalas::itemTonicaPreseleccionada({q}, 0), 0);
    EXPECT_EQ(escalas::itemTonicaPreseleccionada({}, 0), 0);
}

TEST(PosicionesEscala, IgualdadSoloDesdeLaCejuelaYEnLasCuerdasDelInstrumento) {
    auto a = escalas::PatronCuerdasTrastes::vacio();
    auto b = escalas::PatronCuerdasTrastes::vacio();
    a.fijar(0, 5, 9);
    b.fijar(0, 5, 9);
    b.fijar(2, 2, 9);  // below a capo at 3
    b.fijar(6, 7, 2);  // on a seventh string a six-string instrument lacks
    // Each extra cell of b is hidden by one argument: the capo at 3 hides fret 2, and six strings
    // hide string 6. The next two calls change one argument each, so each brings one difference
    // into view. Comparison starts at the capo itself, not at the fret under it.
    EXPECT_TRUE(escalas::sonIgualesPosicionEscala(a, b, 6, 3));
    EXPECT_FALSE(escalas::sonIgualesPosicionEscala(a, b, 6, 0));
    EXPECT_FALSE(escalas::sonIgualesPosicionEscala(a, b, 7, 3));
}

TEST(NotasEscala, OrdenAscendenteDesdeLaTonicaYSiguiente) {
    const auto la = escalas::NotasEscala::desdeIntervalos(kPentatonicaMenor, 9);
    // The order follows the intervals and wraps at 12: 9 plus 0, 3, 5, 7 and 10 gives 9, 0, 2, 4
    // and 7. From the last note, siguiente goes back to the tonic.
    EXPECT_EQ(la.orden(), (std::vector<int>{9, 0, 2, 4, 7}));
    EXPECT_EQ(la.siguiente(7), 9);
    EXPECT_EQ(la.siguiente(0), 2);
    // Outside the scale there is no next note (7 would read as G).
    EXPECT_EQ(la.siguiente(1), -1);
    EXPECT_EQ(escalas::NotasEscala::desdeIntervalos(kMayor, -1).numeroNotas(), 0);
}

TEST(ModoPatron, CAGEDSoloDondeSeOfreceYValoresGuardadosFueraDeRango) {
    EXPECT_TRUE(escalas::cagedOfrecido(0, "standard"));
    EXPECT_FALSE(escalas::cagedOfrecido(1, "standard"));  // a tuning of the user's
    EXPECT_FALSE(escalas::cagedOfrecido(3, "drop_d"));
    struct Caso {
        int guardado;
        bool caged;
        ModoPatron modo;
    };
    // Stored values 1, 2 and 3 are CAGED, three notes per string and adaptive. Others fall back to
    // CAGED where it is offered and to adaptive where it is not, and so does a stored 1 on a
    // tuning without CAGED. A stored 2 holds either way.
    for (const Caso& c : std::vector<Caso>{{1, true, ModoPatron::CAGED},
                                           {2, true, ModoPatron::TresNotasPorCuerda},
                                           {3, true, ModoPatron::Adaptativo},
                                           {0, true, ModoPatron::CAGED},
                                           {4, true, ModoPatron::CAGED},
                                           {1, false, ModoPatron::Adaptativo},
                                           {0, false, ModoPatron::Adaptativo},
                                           {4, false, ModoPatron::Adaptativo},
                                           {2, false, ModoPatron::TresNotasPorCuerda}})
        EXPECT_EQ(escalas::normalizarModoPatron(c.guardado, c.caged), c.modo) << c.guardado << " " << c.caged;
}

}  // namespace
