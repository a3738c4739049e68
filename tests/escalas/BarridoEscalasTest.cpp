#include <gtest/gtest.h>

#include <set>
#include <string>

#include "BaseEscalasPrueba.h"
#include "escalas/GeneradorPosicionesEscala.h"

namespace {

using escalas::ModoPatron;
using escalas::PatronCuerdasTrastes;

// Every stored scale type on every tonic, in every mode and with the capo at 0 and 5, on one
// built-in tuning of six or seven strings per test: every position holds only notes of the scale,
// each where the neck sounds it, all the scale's notes, nothing above the last fret or below the
// fret under the capo, and no two neighbours are alike. CAGED positions have a CAGED shape.
class BarridoAfinacion : public ::testing::TestWithParam<std::string> {};

TEST_P(BarridoAfinacion, CadaPosicionTieneLasNotasDeLaEscalaYSoloEllas) {
    const auto& base = prueba::BaseEscalas::compartida();
    ASSERT_FALSE(base.tipos.empty()) << "the base store has not been built";
    const prueba::AfinacionGuardada* afinacion = nullptr;
    for (const auto& a : base.afinaciones)
        if (a.id == GetParam())
            afinacion = &a;
    ASSERT_NE(afinacion, nullptr);
    int generadas = 0;
    for (int capo : {0, 5}) {
        escalas::Mastil mastil = afinacion->mastil;
        mastil.capo = capo;
        for (const auto& tipo : base.tipos)
            for (int tonica = 0; tonica < 12; ++tonica) {
                const auto escala = escalas::NotasEscala::desdeIntervalos(tipo.tipo.intervalos, tonica);
                for (ModoPatron modo :
                     {ModoPatron::CAGED, ModoPatron::TresNotasPorCuerda, ModoPatron::Adaptativo}) {
                    const auto r = escalas::generarPosicionesEscalas(mastil, escala, tonica, modo);
                    const std::string donde = tipo.nombre + " tonic " + std::to_string(tonica) + " capo " +
                                              std::to_string(capo) + " mode " + std::to_string(int(modo));
                    for (std::size_t i = 0; i < r.posiciones.size(); ++i) {
                        const PatronCuerdasTrastes& p = r.posiciones[i];
                        std::set<int> notas;
                        for (int s = 0; s < PatronCuerdasTrastes::kCuerdas; ++s)
                            for (int f = 0; f < PatronCuerdasTrastes::kTrastes; ++f) {
                                const int nota = p.nota(s, f);
                                if (nota == -1)
                                    continue;
                                notas.insert(nota);
                                ASSERT_EQ(nota, mastil.notaEn(s, f)) << donde << " s" << s << " f" << f;
                                ASSERT_TRUE(escala.contiene(nota)) << donde;
                                ASSERT_LE(f, 24) << donde;
                                ASSERT_GE(f, capo - 1) << donde;
                            }
                        ASSERT_EQ(static_cast<int>(notas.size()), escala.numeroNotas()) << donde << " #" << i;
                        if (modo == ModoPatron::CAGED) {
                            ASSERT_TRUE(escalas::patronEsCAGED(p, tonica)) << donde;
                        }
                        if (i > 0) {
                            ASSERT_FALSE(escalas::sonIgualesPosicionEscala(p, r.posiciones[i - 1],
                                                                           mastil.numeroCuerdas, capo))
                                << donde << " #" << i;
                        }
                    }
                    ++generadas;
                }
            }
    }
    EXPECT_EQ(generadas, 2 * 12 * 3 * static_cast<int>(base.tipos.size()));
}

// One tuning of each shape: a tuning that is another one moved up or down as a whole gives the same
// frets for every scale once all twelve tonics are swept, so the first of each shape stands for it.
std::vector<std::string> afinacionesDeSeisYSieteCuerdas() {
    std::vector<std::string> ids;
    std::set<std::vector<int>> formas;
    for (const auto& a : prueba::BaseEscalas::compartida().afinaciones) {
        const auto& m = a.mastil;
        if (m.numeroCuerdas != 6 && m.numeroCuerdas != 7)
            continue;
        std::vector<int> forma;
        for (int s = 1; s < m.numeroCuerdas; ++s)
            forma.push_back((m.alAire[s - 1] - m.alAire[s] + 12) % 12);
        if (formas.insert(forma).second)
            ids.push_back(a.id);
    }
    return ids;
}

INSTANTIATE_TEST_SUITE_P(AfinacionesIncluidas, BarridoAfinacion,
                         ::testing::ValuesIn(afinacionesDeSeisYSieteCuerdas()),
                         [](const auto& info) { return info.param; });

}  // namespace
