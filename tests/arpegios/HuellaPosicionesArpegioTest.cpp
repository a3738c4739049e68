// The arpeggio positions of every stored chord type on every root, with the capo at 0 and 5, on
// every stored tuning: one number per tuning, capo and type, kept in a file beside the tests. A
// change that means to keep the walk must leave each list as it was, cell by cell and in order;
// DQ_REGENERAR_HUELLAS=1 rewrites the file.
#include <gtest/gtest.h>

#include <cstdint>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <map>
#include <string>
#include <vector>

#include "BaseArpegiosPrueba.h"
#include "arpegios/GeneradorPosicionesArpegio.h"

namespace {

using arpegios::PatronCuerdasTrastes;

const std::filesystem::path kArchivo = std::filesystem::path(DQ_DATOS_ARPEGIOS) / "huellasPosiciones.txt";

// FNV-1a, one byte a step.
struct Huella {
    std::uint64_t valor = 1469598103934665603ull;
    void operator()(std::uint64_t byte) { valor = (valor ^ byte) * 1099511628211ull; }
    void operator()(const PatronCuerdasTrastes& p) {
        for (const auto& fila : p.celda)
            for (const std::int8_t v : fila)
                (*this)(static_cast<std::uint8_t>(v));
    }
};

std::vector<std::string> lineasDeAfinacion(const std::string& id, const escalas::Mastil& afinacion) {
    std::vector<std::string> lineas;
    for (const int capo : {0, 5}) {
        escalas::Mastil mastil = afinacion;
        mastil.capo = capo;
        for (const auto& [tipo, intervalos] : prueba::BaseArpegios::compartida().tipos) {
            Huella h;
            std::size_t cuantas = 0;
            for (int raiz = 0; raiz < 12; ++raiz) {
                const auto r = arpegios::generarPosicionesArpegios(
                    mastil, arpegios::NotasArpegio::desdeIntervalos(intervalos, raiz));
                h(r.posiciones.size());
                h(r.completo);
                for (const auto& p : r.posiciones)
                    h(p);
                cuantas += r.posiciones.size();
            }
            lineas.push_back(id + " capo " + std::to_string(capo) + " | " + tipo + " | " +
                             std::to_string(cuantas) + " positions | " + std::to_string(h.valor));
        }
    }
    return lineas;
}

// Each tuning's lines of the file, by tuning.
std::map<std::string, std::vector<std::string>> leidas() {
    std::map<std::string, std::vector<std::string>> porAfinacion;
    std::ifstream f(kArchivo);
    for (std::string l; std::getline(f, l);)
        porAfinacion[l.substr(0, l.find(" capo "))].push_back(l);
    return porAfinacion;
}

class HuellaPosicionesArpegio : public ::testing::TestWithParam<std::size_t> {};

TEST_P(HuellaPosicionesArpegio, CadaListaComoLaDabaElGenerador) {
    const auto& base = prueba::BaseArpegios::compartida();
    ASSERT_FALSE(base.tipos.empty()) << "the base store has not been built";
    ASSERT_LT(GetParam(), base.afinaciones.size());
    if (std::getenv("DQ_REGENERAR_HUELLAS") != nullptr) {
        if (GetParam() > 0)
            GTEST_SKIP() << "the first tuning's test rewrites the whole file";
        std::ofstream f(kArchivo);
        for (const auto& [id, mastil] : base.afinaciones)
            for (const auto& l : lineasDeAfinacion(id, mastil))
                f << l << '\n';
        GTEST_SKIP() << "rewritten: " << kArchivo;
    }
    const auto& [id, mastil] = base.afinaciones[GetParam()];
    const auto esperadas = leidas()[id];
    const auto lineas = lineasDeAfinacion(id, mastil);
    ASSERT_EQ(esperadas.size(), lineas.size()) << id << " in " << kArchivo;
    int distintas = 0;
    for (std::size_t i = 0; i < lineas.size() && distintas < 20; ++i) {
        EXPECT_EQ(esperadas[i], lineas[i]);
        distintas += esperadas[i] != lineas[i] ? 1 : 0;
    }
}

INSTANTIATE_TEST_SUITE_P(
    AfinacionesGuardadas, HuellaPosicionesArpegio,
    ::testing::Range<std::size_t>(0, prueba::BaseArpegios::compartida().afinaciones.size()));

}  // namespace
