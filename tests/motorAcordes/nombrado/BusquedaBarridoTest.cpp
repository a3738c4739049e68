#include <gtest/gtest.h>

#include <algorithm>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <sstream>

#include "BusquedaPrueba.h"

namespace motorAcordes {

// Every non-empty pitch-class set, named by both searches. Each search must leave a consistent,
// non-empty list; the first reading of every set is compared with a reviewed golden file, so any
// change in naming or ranking shows up as a diff. DQ_REGENERAR_BARRIDO=1 rewrites the file.
namespace {

using motorAcordes::BusquedaTiposAcorde;
using motorAcordes::EstadoBusqueda;
using motorAcordes::Omision;
using motorAcordes::TipoAcordeBusqueda;

const std::filesystem::path kGolden = std::filesystem::path(DQ_DATOS_PRUEBA) / "barridoBusqueda.txt";

std::string nombreNota(int p) {
    static const char* n[12] = {"C", "C#", "D", "Eb", "E", "F", "F#", "G", "Ab", "A", "Bb", "B"};
    return n[p];
}

std::string linea(const std::string& clave, const TipoAcordeBusqueda& t) {
    std::ostringstream o;
    o << clave << " | " << busquedaPrueba::nombre(t, t.tonica()) << " " << t.raizTipoAcorde() << " | "
      << t.simbolo_corto_principal() << " | " << t.simbolo_largo_principal() << " | " << t.nombreAcorde()
      << " | E" << t.numeroNotasExtra() << " A" << t.numeroAlteraciones();
    return o.str();
}

// Each omission and the interval of the note it leaves out.
const std::array<std::pair<Omision, int>, 7> kOmitidas{{{Omision::No2, 2},
                                                        {Omision::NoB3, 3},
                                                        {Omision::No3, 4},
                                                        {Omision::No4, 5},
                                                        {Omision::NoB5, 6},
                                                        {Omision::No5, 7},
                                                        {Omision::NoS5, 8}}};

// What every search result must satisfy, whatever the notes.
void comprobar(const BusquedaTiposAcorde& b, EstadoBusqueda estado, const std::array<int, 12>& sel, int n,
               const std::string& que) {
    const auto& lista = b.arrayTiposAcordeParaPosicionAcordeEnModoBusqueda;
    ASSERT_EQ(estado, EstadoBusqueda::ConResultados) << que;
    ASSERT_FALSE(lista.empty()) << que;
    ASSERT_EQ(b.tipoAcordeSeleccionadoEnModoBusqueda, lista[0]) << que;
    for (const auto& t : lista) {
        ASSERT_TRUE(t->tonica() >= 0 && t->tonica() < 12) << que;
        EXPECT_EQ(sel[t->tonica()], 1) << que;
        EXPECT_EQ(t->numeroNotas(), n) << que;
        EXPECT_EQ(t->numeroTotalNotasExtraYAlteraciones(), t->numeroNotasExtra() + t->numeroAlteraciones())
            << que;
        for (int p = 0; p < 12; ++p) {
            if (sel[p] != 1)
                continue;
            const int i = (p - t->tonica() + 12) % 12;
            // Every chosen note is a member of the type and is named.
            EXPECT_NE(t->arrayIntervalosEnTipoDeAcorde()[i], 0) << que << " interval " << i;
            EXPECT_FALSE(t->arraySimbolosIntervalosEnTipoDeAcorde()[i].empty()) << que;
            EXPECT_FALSE(t->arrayNombresNotasEnTipoDeAcordeSegunSeleccion()[p].empty()) << que;
        }
        // The type holds nothing but what sounds, what its symbol says is left out, and what its
        // family implies as optional; a note said to be left out never sounds.
        const auto suena = [&](int i) { return sel[(t->tonica() + i) % 12] == 1; };
        for (const auto& [o, i] : kOmitidas) {
            if (!t->omision(o))
                continue;
            EXPECT_FALSE(suena(i)) << que << " omits interval " << i << ": " << busquedaPrueba::describir(*t);
            EXPECT_NE(t->intervalo(i), 0) << que << " interval " << i;
        }
        for (int i = 0; i < 12; ++i) {
            if (t->intervalo(i) == 0 || suena(i) || t->intervalo_es_opcional(i))
                continue;
            const bool omitida = std::any_of(kOmitidas.begin(), kOmitidas.end(), [&](const auto& par) {
                return par.second == i && t->omision(par.first);
            });
            EXPECT_TRUE(omitida) << que << " needs silent interval " << i << ": "
                                 << busquedaPrueba::describir(*t);
        }
        const std::string& nombre = t->nombreAcorde();
        if (!nombre.empty()) {
            EXPECT_NE(nombre.front(), ' ') << que;
            EXPECT_NE(nombre.back(), ' ') << que;
        }
    }
}

// Lines one set adds to the golden file: its arpeggio reading and, for sets of at most five notes,
// one reading per bass note.
int lineasDelConjunto(int mascara) {
    const int n = __builtin_popcount(static_cast<unsigned>(mascara));
    return 1 + (n <= 5 ? n : 0);
}

// Names one set with both searches, checks every result and appends the set's golden lines.
void barrerConjunto(BusquedaTiposAcorde& b, const modelo::ListaNombresNotas& notas, int mascara,
                    std::vector<std::string>& lineas) {
    std::array<int, 12> sel{};
    std::int32_t crudo[12];
    std::vector<int> miembros;
    for (int p = 0; p < 12; ++p) {
        sel[p] = (mascara >> p) & 1;
        crudo[p] = sel[p];
        if (sel[p])
            miembros.push_back(p);
    }
    const int n = static_cast<int>(miembros.size());
    std::string clave;
    for (int p : miembros)
        clave += (clave.empty() ? "" : " ") + nombreNota(p);

    const EstadoBusqueda e = b.buscarTiposDeAcordeEnModoArpegioParaNotasSeleccionadas(crudo, notas);
    comprobar(b, e, sel, n, "arpeggio " + clave);
    if (::testing::Test::HasFatalFailure())
        return;
    lineas.push_back(linea(clave, *b.arrayTiposAcordeParaPosicionAcordeEnModoBusqueda[0]));

    // The fretted search with each note in the bass, the others rising from it; an instrument
    // sounds at most seven strings, so at most seven notes.
    for (int k = 0; k < n && n <= 7; ++k) {
        std::array<int, 12> desdeElBajo{};
        for (int j = 0; j < n; ++j)
            desdeElBajo[j] = miembros[(k + j) % n];
        const EstadoBusqueda ea = b.buscarTiposDeAcordeParaNotas(desdeElBajo, n, notas);
        const std::string que = "bass " + nombreNota(miembros[k]) + ": " + clave;
        comprobar(b, ea, sel, n, que);
        if (::testing::Test::HasFatalFailure())
            return;
        if (n <= 5)
            lineas.push_back(linea(que, *b.arrayTiposAcordeParaPosicionAcordeEnModoBusqueda[0]));
    }
}

// The 4095 sets are dealt into parts by their mask modulo kPartes, so that the parts take about as
// long each and the suite runs them side by side; each part compares its sets' lines with their
// place in the one golden file.
constexpr int kPartes = 16;

class BusquedaBarrido : public ::testing::TestWithParam<int> {};

TEST_P(BusquedaBarrido, TodosLosConjuntosEnAmbasBusquedas) {
    const int parte = GetParam();
    const auto notas = busquedaPrueba::notasIngles();
    BusquedaTiposAcorde b;

    if (std::getenv("DQ_REGENERAR_BARRIDO")) {
        if (parte != 0)
            GTEST_SKIP() << "the first part rewrites the whole golden file";
        std::vector<std::string> lineas;
        for (int mascara = 1; mascara < 4096; ++mascara) {
            barrerConjunto(b, notas, mascara, lineas);
            if (HasFatalFailure())
                return;
        }
        std::ofstream f(kGolden);
        for (const auto& l : lineas)
            f << l << "\n";
        GTEST_SKIP() << "golden file rewritten: " << kGolden;
    }

    std::ifstream f(kGolden);
    ASSERT_TRUE(f) << "missing " << kGolden;
    std::vector<std::string> esperadas;
    for (std::string l; std::getline(f, l);)
        esperadas.push_back(l);
    std::array<std::size_t, 4096> inicio{};
    std::size_t total = 0;
    for (int mascara = 1; mascara < 4096; ++mascara) {
        inicio[mascara] = total;
        total += lineasDelConjunto(mascara);
    }
    ASSERT_EQ(esperadas.size(), total);

    int diferencias = 0;
    for (int mascara = parte == 0 ? kPartes : parte; mascara < 4096; mascara += kPartes) {
        std::vector<std::string> lineas;
        barrerConjunto(b, notas, mascara, lineas);
        if (HasFatalFailure())
            return;
        ASSERT_EQ(lineas.size(), static_cast<std::size_t>(lineasDelConjunto(mascara))) << "mask " << mascara;
        for (std::size_t i = 0; i < lineas.size() && diferencias < 20; ++i)
            if (lineas[i] != esperadas[inicio[mascara] + i]) {
                ADD_FAILURE() << "was:  " << esperadas[inicio[mascara] + i] << "\nnow:  " << lineas[i];
                ++diferencias;
            }
    }
}

INSTANTIATE_TEST_SUITE_P(Partes, BusquedaBarrido, ::testing::Range(0, kPartes));

}  // namespace

}  // namespace motorAcordes
