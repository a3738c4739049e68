#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "BaseEscalasPrueba.h"
#include "PruebaEscalas.h"
#include "escalas/BusquedaEscalas.h"

namespace {

using escalas::TipoEscalaBuscable;

std::array<int, 12> tocadas(std::initializer_list<int> notas) {
    std::array<int, 12> v{};
    for (int n : notas)
        v[n] = 1;
    return v;
}

std::vector<std::string> nombres(const escalas::ResultadoBusquedaEscalas& r) {
    const auto& base = prueba::BaseEscalas::compartida();
    std::vector<std::string> v;
    for (const auto& t : r.resultados)
        v.push_back(base.tipos[t.indice].nombre);
    return v;
}

bool contiene(const std::vector<std::string>& v, const std::string& s) {
    return std::find(v.begin(), v.end(), s) != v.end();
}

TEST(BusquedaEscalas, DoMiSolEstaEnLasMayoresYNoEnLasMenores) {
    const auto& base = prueba::BaseEscalas::compartida();
    ASSERT_FALSE(base.tipos.empty()) << "the base store has not been built";
    const auto r =
        escalas::buscarTiposDeEscalaParaNotasSeleccionadas(base.buscables(), tocadas({0, 4, 7}), 0);
    EXPECT_EQ(r.tonica, 0);
    const auto v = nombres(r);
    for (const char* s : {"Ionian", "Lydian", "Mixolydian", "Major pentatonic", "Major"})
        EXPECT_TRUE(contiene(v, s)) << s;
    for (const char* s : {"Dorian", "Aeolian", "Minor pentatonic", "Natural minor"})
        EXPECT_FALSE(contiene(v, s)) << s;
    // Exactly the stored types whose intervals hold 0, 4 and 7, by plain set arithmetic.
    int esperados = 0;
    for (const auto& t : base.tipos)
        esperados +=
            t.tipo.contieneIntervalo(0) && t.tipo.contieneIntervalo(4) && t.tipo.contieneIntervalo(7);
    EXPECT_EQ(static_cast<int>(r.resultados.size()), esperados);
}

TEST(BusquedaEscalas, OrdenPorSimilitudLuegoCategoriaLuegoIdentificador) {
    const auto& base = prueba::BaseEscalas::compartida();
    // C D E G A: the major pentatonic holds them all and comes first, whole.
    const auto r =
        escalas::buscarTiposDeEscalaParaNotasSeleccionadas(base.buscables(), tocadas({0, 2, 4, 7, 9}), 0);
    ASSERT_FALSE(r.resultados.empty());
    EXPECT_EQ(base.tipos[r.resultados.front().indice].nombre, "Major pentatonic");
    EXPECT_DOUBLE_EQ(r.resultados.front().porcentajeSimilitud(), 1.0);
    EXPECT_TRUE(r.resultados.front().coincidenciaCompleta());
    for (std::size_t i = 1; i < r.resultados.size(); ++i) {
        const auto& a = r.resultados[i - 1];
        const auto& b = r.resultados[i];
        EXPECT_GE(a.porcentajeSimilitud(), b.porcentajeSimilitud());
        if (a.numeroNotas == b.numeroNotas) {
            EXPECT_TRUE(a.categoriaParaOrdenBusqueda < b.categoriaParaOrdenBusqueda ||
                        (a.categoriaParaOrdenBusqueda == b.categoriaParaOrdenBusqueda &&
                         a.identificadorParaOrdenBusqueda < b.identificadorParaOrdenBusqueda))
                << i;
        }
    }
}

TEST(BusquedaEscalas, EmpatesPorCategoriaEIdentificadorAunqueLleguenDesordenados) {
    // Three seven-note types listed out of order, and a pentatonic: the shorter scale first, then
    // category, then identifier.
    const auto mayor = prueba::kMayor;
    std::vector<TipoEscalaBuscable> tipos{
        {0, 9, 2, mayor}, {1, 1, 1, mayor}, {2, 3, 2, mayor}, {3, 5, 6, prueba::intervalos({0, 2, 4, 7, 9})}};
    const auto r = escalas::buscarTiposDeEscalaParaNotasSeleccionadas(tipos, tocadas({0, 4, 7}), 0);
    std::vector<int> orden;
    for (const auto& t : r.resultados)
        orden.push_back(t.indice);
    EXPECT_EQ(orden, (std::vector<int>{3, 1, 2, 0}));
    EXPECT_DOUBLE_EQ(r.resultados.front().porcentajeSimilitud(), 3.0 / 5.0);
}

TEST(BusquedaEscalas, LaTonicaDeBusquedaCambiaLosIntervalosYSinTocarNoHayNada) {
    const auto& base = prueba::BaseEscalas::compartida();
    const auto tipos = base.buscables();
    // On E, C E G is a minor sixth, the root and a minor third: E Phrygian and Aeolian hold it.
    auto r = escalas::buscarTiposDeEscalaParaNotasSeleccionadas(tipos, tocadas({0, 4, 7}), 4);
    EXPECT_EQ(r.tonica, 4);
    EXPECT_TRUE(contiene(nombres(r), "Phrygian"));
    EXPECT_TRUE(contiene(nombres(r), "Aeolian"));
    EXPECT_FALSE(contiene(nombres(r), "Ionian"));
    // A tonic that is not tapped gives way to the lowest tapped note.
    r = escalas::buscarTiposDeEscalaParaNotasSeleccionadas(tipos, tocadas({4, 7, 11}), 2);
    EXPECT_EQ(r.tonica, 4);
    EXPECT_TRUE(contiene(nombres(r), "Aeolian"));
    // Nothing tapped (and flags other than 1 are not taps).
    std::array<int, 12> nada{};
    nada[3] = 2;
    r = escalas::buscarTiposDeEscalaParaNotasSeleccionadas(tipos, nada, 0);
    EXPECT_EQ(r.tonica, -1);
    EXPECT_EQ(r.notasTocadas, 0);
    EXPECT_TRUE(r.resultados.empty());
    // All twelve: only the chromatic scale holds them.
    std::array<int, 12> todas;
    todas.fill(1);
    r = escalas::buscarTiposDeEscalaParaNotasSeleccionadas(tipos, todas, 0);
    EXPECT_EQ(nombres(r), std::vector<std::string>{"Chromatic"});
}

TEST(EscalasCompatibles, LasNotasDelAcordeSobreLaTonicaDeLaEscala) {
    const auto& base = prueba::BaseEscalas::compartida();
    const auto& jonico = base.porNombre("Ionian")->tipo;
    const auto& dorico = base.porNombre("Dorian")->tipo;
    const auto& eolico = base.porNombre("Aeolian")->tipo;
    auto doMayor = tocadas({0, 4, 7});
    // On C the chord needs 0, 4 and 7; on A it needs 3, 7 and 10.
    EXPECT_TRUE(escalas::escalaContieneAcorde(jonico, doMayor, 0));
    EXPECT_FALSE(escalas::escalaContieneAcorde(dorico, doMayor, 0));
    EXPECT_TRUE(escalas::escalaContieneAcorde(eolico, doMayor, 9));
    EXPECT_FALSE(escalas::escalaContieneAcorde(jonico, doMayor, 9));
    // A tone an octave higher (2) is not required: C major with a sharp eleventh still fits Ionian.
    doMayor[6] = 2;
    EXPECT_TRUE(escalas::escalaContieneAcorde(jonico, doMayor, 0));
    EXPECT_FALSE(escalas::escalaContieneAcorde(jonico, doMayor, -1));
}

}  // namespace
