// The positions of every stored scale type on every tonic, in every mode, with the capo at 0 and 5,
// on every stored tuning, folded per tuning, capo and type into one number beside the tests: a
// change that means to keep the walk (a speed-up, a piece shared with the arpeggios) must leave
// every list as it was, cell by cell and in order. DQ_REGENERAR_HUELLAS=1 rewrites the file.
#include <gtest/gtest.h>

#include <cstdint>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include "BaseEscalasPrueba.h"
#include "escalas/GeneradorPosicionesEscala.h"

namespace {

using escalas::ModoPatron;
using escalas::PatronCuerdasTrastes;

const std::filesystem::path kHuellas = std::filesystem::path(DQ_DATOS_ESCALAS) / "huellasPosiciones.txt";

// FNV-1a over the grids' cells, a grid's count first.
void mezclar(std::uint64_t& h, const PatronCuerdasTrastes& p) {
    for (const auto& fila : p.celda)
        for (const std::int8_t v : fila)
            h = (h ^ static_cast<std::uint8_t>(v)) * 1099511628211ull;
}

// The lines of one tuning: a line per capo and type.
std::vector<std::string> lineasDe(const prueba::AfinacionGuardada& afinacion) {
    std::vector<std::string> lineas;
    for (const int capo : {0, 5}) {
        escalas::Mastil mastil = afinacion.mastil;
        mastil.capo = capo;
        for (const auto& tipo : prueba::BaseEscalas::compartida().tipos) {
            std::uint64_t h = 1469598103934665603ull;
            std::size_t posiciones = 0;
            for (int tonica = 0; tonica < 12; ++tonica) {
                const auto escala = escalas::NotasEscala::desdeIntervalos(tipo.tipo.intervalos, tonica);
                for (const ModoPatron modo :
                     {ModoPatron::CAGED, ModoPatron::TresNotasPorCuerda, ModoPatron::Adaptativo}) {
                    const auto r = escalas::generarPosicionesEscalas(mastil, escala, tonica, modo);
                    h = (h ^ r.posiciones.size()) * 1099511628211ull;
                    mezclar(h, r.completo);
                    for (const auto& p : r.posiciones)
                        mezclar(h, p);
                    posiciones += r.posiciones.size();
                }
            }
            lineas.push_back(afinacion.id + " capo " + std::to_string(capo) + " | " + tipo.nombre + " | " +
                             std::to_string(posiciones) + " positions | " + std::to_string(h));
        }
    }
    return lineas;
}

// A test per stored tuning, so that the suite runs them side by side.
class HuellaPosicionesEscala : public ::testing::TestWithParam<std::size_t> {};

TEST_P(HuellaPosicionesEscala, CadaListaComoLaDabaElGenerador) {
    const auto& base = prueba::BaseEscalas::compartida();
    ASSERT_FALSE(base.tipos.empty()) << "the base store has not been built";
    ASSERT_LT(GetParam(), base.afinaciones.size());
    if (std::getenv("DQ_REGENERAR_HUELLAS")) {
        if (GetParam() != 0)
            GTEST_SKIP() << "the first tuning's test rewrites the whole file";
        std::ofstream f(kHuellas);
        for (const auto& afinacion : base.afinaciones)
            for (const auto& l : lineasDe(afinacion))
                f << l << "\n";
        GTEST_SKIP() << "rewritten: " << kHuellas;
    }
    const auto& afinacion = base.afinaciones[GetParam()];
    std::ifstream f(kHuellas);
    ASSERT_TRUE(f) << "missing " << kHuellas;
    std::vector<std::string> esperadas;
    const std::string suyas = afinacion.id + " capo ";
    for (std::string l; std::getline(f, l);)
        if (l.rfind(suyas, 0) == 0)
            esperadas.push_back(l);
    const auto lineas = lineasDe(afinacion);
    ASSERT_EQ(lineas.size(), esperadas.size()) << afinacion.id;
    for (std::size_t i = 0, fallos = 0; i < lineas.size() && fallos < 20; ++i)
        if (lineas[i] != esperadas[i]) {
            ADD_FAILURE() << "was:  " << esperadas[i] << "\nnow:  " << lineas[i];
            ++fallos;
        }
}

INSTANTIATE_TEST_SUITE_P(AfinacionesGuardadas, HuellaPosicionesEscala,
                         ::testing::Range<std::size_t>(0,
                                                       prueba::BaseEscalas::compartida().afinaciones.size()));

}  // namespace
