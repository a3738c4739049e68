#include <gtest/gtest.h>

#include <algorithm>
#include <sstream>
#include <string>
#include <vector>

#include "EscalasAlmacenPrueba.h"
#include "comun/NotasIngles.h"
#include "modelo/Escalas.h"
#include "modelo/Localizador.h"
#include "modelo/SeleccionIdiomas.h"

using modelo::Notas;

using modelo::Escalas;

namespace {

struct Grado {
    int slot;
    const char* simbolo;
    const char* nota;  // accidental the symbol gives its note
};

// A scale row from its degree symbols ("1 2 ♭3 ..."), with slots and note accidentals derived the
// way the base-store rows are written.
EscalasAlmacenPrueba::Fila filaDeGrados(int id, const std::vector<Grado>& grados) {
    const std::string n = std::to_string(id);
    EscalasAlmacenPrueba::Fila f{
        {"identificador", id},    {"categoria", 1},       {"origen", id == 1 ? "Griega" : ""},
        {"en", "name " + n},      {"en_alt", "alt " + n}, {"ja", "ja " + n},
        {"ja_alt", "ja alt " + n}};
    for (int i = 0; i < 12; ++i)
        f["intervalo" + std::to_string(i)] = 0;
    for (const auto& g : grados) {
        const std::string base = "intervalo" + std::to_string(g.slot);
        f[base] = 1;
        f[base + "_simbolo"] = g.simbolo;
        f[base + "_simbolo_nota"] = g.nota;
    }
    return f;
}

const std::vector<Grado> kMayor = {{0, "1", ""}, {2, "2", ""}, {4, "3", ""}, {5, "4", ""},
                                   {7, "5", ""}, {9, "6", ""}, {11, "7", ""}};
const std::vector<Grado> kMenorNatural = {{0, "1", ""}, {2, "2", ""},   {3, "♭3", "♭"}, {5, "4", ""},
                                          {7, "5", ""}, {8, "♭6", "♭"}, {10, "♭7", "♭"}};
const std::vector<Grado> kBebopDominante = {{0, "1", ""}, {2, "2", ""}, {4, "3", ""},    {5, "4", ""},
                                            {7, "5", ""}, {9, "6", ""}, {10, "♭7", "♭"}, {11, "7", ""}};
const std::vector<Grado> kEnigmatica = {{0, "1", ""},   {1, "♭2", "♭"},  {4, "3", ""}, {6, "♯4", "♯"},
                                        {8, "♯5", "♯"}, {10, "♯6", "♯"}, {11, "7", ""}};
const std::vector<Grado> kLocrio = {{0, "1", ""},   {1, "♭2", "♭"}, {3, "♭3", "♭"}, {5, "4", ""},
                                    {6, "♭5", "♭"}, {8, "♭6", "♭"}, {10, "♭7", "♭"}};
// The p = 10 branch of the neighbour rule: slot 10 carries no accidental text, so the scale's
// other notes decide between A♯ and B♭.
const std::vector<Grado> kDiezConNueve = {{0, "1", ""}, {9, "6", ""}, {10, "", ""}};
const std::vector<Grado> kDiezConOchoBemol = {
    {0, "1", ""}, {8, "♭6", "♭"}, {9, "6", ""}, {10, "", ""}, {11, "7", ""}};
const std::vector<Grado> kDiezConOchoSinTexto = {
    {0, "1", ""}, {8, "", ""}, {9, "6", ""}, {10, "", ""}, {11, "7", ""}};
const std::vector<Grado> kDiezSinOcho = {{0, "1", ""}, {9, "6", ""}, {10, "", ""}, {11, "7", ""}};

// One store for the whole suite: every test places the scales it reads right before reading them,
// as the shared objects require.
class EscalasTest : public ::testing::Test {
  protected:
    static void SetUpTestSuite() {
        const std::vector<std::vector<Grado>> filas = {
            kMayor,        kMenorNatural,     kBebopDominante,      kEnigmatica, kLocrio,
            kDiezConNueve, kDiezConOchoBemol, kDiezConOchoSinTexto, kDiezSinOcho};
        almacen = new EscalasAlmacenPrueba;
        for (std::size_t i = 0; i < filas.size(); ++i)
            almacen->agregar("Escalas", filaDeGrados(static_cast<int>(i + 1), filas[i]));
        ASSERT_TRUE(almacen->abrir());
        escalas = almacen->objetos<Escalas>("Escalas");
        ASSERT_EQ(escalas.size(), filas.size());
    }
    static void TearDownTestSuite() {
        escalas.clear();
        delete almacen;
        almacen = nullptr;
    }

    static Escalas& escala(int id) { return *escalas.at(id - 1); }

    // The spelled notes in scale order, "C D E♭ ...".
    static std::string deletreo(const Escalas& e) {
        std::ostringstream s;
        for (int k = 0; k < e.numeroNotas(); ++k) {
            const int h = e.getArrayNotasEnOrdenEscala()[k];
            s << (k ? " " : "") << e.arrayNombresNotasEnTipoDeEscalaSegunSeleccion()[h]
              << e.arraySimbolosNotasEnTipoDeEscalaSegunSeleccion()[h];
        }
        return s.str();
    }

    const modelo::ListaNombresNotas notas = comun::notasIngles();
    static inline EscalasAlmacenPrueba* almacen = nullptr;
    static inline std::vector<std::shared_ptr<Escalas>> escalas;
};

struct CasoDeletreo {
    int escala;
    int tonica;
    int sostenido;
    const char* esperado;
};

TEST_F(EscalasTest, DeletreaSegunTonicaPreferenciaYVecinos) {
    const CasoDeletreo casos[] = {
        {1, 0, 1, "C D E F G A B"},
        {1, 0, 0, "C D E F G A B"},
        {1, 2, 1, "D E F♯ G A B C♯"},     // the scale lacks F and C
        {1, 5, 1, "F G A B♭ C D E"},      // holds A and not B, although sharps are preferred
        {1, 7, 0, "G A B C D E F♯"},      // holds G: the flat flag only binds black roots
        {1, 3, 0, "E♭ F G A♭ B♭ C D"},    // black root, flats: every black key takes its upper letter
        {1, 1, 1, "C♯ D♯ F G♭ G♯ A♯ C"},  // no E♯/B♯: naturals keep their own letter
        {1, 10, 1,
         "A♯ C D E♭ F G A"},  // black root read from its sharp spelling; D then E♭ by the neighbours
        {2, 0, 1, "C D E♭ F G A♭ B♭"},  // "♭" texts on a natural root take the upper letter
        {2, 9, 1, "A B C D E F G"},
        {2, 4, 1, "E F♯ G A B C D"},
        {2, 6, 1, "F♯ G♯ A B C♯ D E"},
        {2, 1, 0, "D♭ E♭ E G♭ A♭ A B"},  // naturals are never respelled (E, not F♭)
        {3, 0, 1, "C D E F G A B♭ B"},
        {4, 3, 0, "E♭ E G A B C♯ D"},  // the scale's "♯" wins over the flat root and flag
        {4, 0, 0, "C D♭ E F♯ G♯ A♯ B"},
        {5, 11, 1, "B C D E F G A"},
        {5, 4, 0, "E F G A B♭ C D"},
        {6, 0, 1, "C A B♭"},       // 9 held, 11 not
        {7, 0, 1, "C A♭ A B♭ B"},  // 8, 9, 11 held, slot 8 "♭"
        {8, 0, 1, "C G♯ A A♯ B"},  // the same with no text at slot 8
        {9, 0, 1, "C A A♯ B"},     // 9 and 11 held, 8 not
    };
    for (const auto& c : casos) {
        Escalas& e = escala(c.escala);
        e.obtenerNotasEscala(c.tonica, notas, c.sostenido);
        EXPECT_EQ(deletreo(e), c.esperado)
            << "scale " << c.escala << " root " << c.tonica << " flag " << c.sostenido;
    }
}

TEST_F(EscalasTest, ColocacionMiembrosOrdenYSiguiente) {
    Escalas& mayor = escala(1);
    mayor.obtenerNotasEscala(0, notas, 1);
    EXPECT_EQ(mayor.numeroNotas(), 7);
    const std::vector<int> orden(mayor.getArrayNotasEnOrdenEscala().begin(),
                                 mayor.getArrayNotasEnOrdenEscala().begin() + 7);
    EXPECT_EQ(orden, (std::vector<int>{0, 2, 4, 5, 7, 9, 11}));
    const Escalas::Enteros12 miembros{1, 0, 1, 0, 1, 1, 0, 1, 0, 1, 0, 1};
    EXPECT_EQ(mayor.getArrayNotasEscala(), miembros);
    const Escalas::Enteros12 letras{0, 0, 1, 0, 2, 3, 0, 4, 0, 5, 0, 6};
    for (int p : orden)
        EXPECT_EQ(mayor.getArrayNotasNaturalesDeNotasEnTipoDeEscala()[p], letras[p]);
    EXPECT_EQ(mayor.obtenerSiguienteNotaEnOrdenALaRecibida(11), 0);
    EXPECT_EQ(mayor.obtenerSiguienteNotaEnOrdenALaRecibida(4), 5);
    // Outside the scale: the root, never a read past the members.
    EXPECT_EQ(mayor.obtenerSiguienteNotaEnOrdenALaRecibida(1), 0);
    EXPECT_EQ(mayor.obtenerSiguienteNotaEnOrdenALaRecibida(-1), 0);

    // On D the order starts at the root and wraps through C.
    mayor.obtenerNotasEscala(2, notas, 1);
    EXPECT_EQ(mayor.getArrayNotasEnOrdenEscala()[0], 2);
    EXPECT_EQ(mayor.getArrayNotasEnOrdenEscala()[6], 1);
    EXPECT_EQ(mayor.obtenerSiguienteNotaEnOrdenALaRecibida(1), 2);
    EXPECT_EQ(mayor.notaExisteEnEscala(6), 1);
    EXPECT_EQ(mayor.notaExisteEnEscala(5), 0);
    EXPECT_EQ(mayor.notaExisteEnEscala(12), 0);
    EXPECT_EQ(mayor.notaExisteEnEscala(-1), 0);
}

TEST_F(EscalasTest, ListasCompartidasReflejanLaUltimaColocacion) {
    Escalas& mayor = escala(1);
    mayor.obtenerNotasEscala(0, notas, 1);
    const auto& miembros = mayor.getArrayNotasEscala();
    const auto& nombres = mayor.arrayNombresNotasEnTipoDeEscalaSegunSeleccion();
    EXPECT_EQ(miembros[6], 0);
    mayor.obtenerNotasEscala(7, notas, 1);  // G major holds F♯, not F
    EXPECT_EQ(miembros[6], 1);
    EXPECT_EQ(miembros[5], 0);
    // Every text list is rebuilt: pitch classes outside the scale are empty again.
    EXPECT_EQ(nombres[5], "");
    EXPECT_EQ(nombres[6], "F");
    for (int p : {1, 3, 5, 8, 10}) {
        EXPECT_EQ(nombres[p], "") << p;
        EXPECT_EQ(mayor.arraySimbolosNotasEnTipoDeEscalaSegunSeleccion()[p], "") << p;
        EXPECT_EQ(mayor.arraySimbolosNotasEnTipoDeEscalaSegunSeleccionParaPentagrama()[p], "") << p;
    }
}

// A copy keeps the scale and the placement it was made with; neither side follows the other.
TEST_F(EscalasTest, UnaCopiaEsDeQuienLaGuarda) {
    Escalas& mayor = escala(1);
    mayor.obtenerNotasEscala(2, notas, 1);
    const auto c = mayor.copia();
    EXPECT_EQ(deletreo(*c), "D E F♯ G A B C♯");
    EXPECT_EQ(c->nombreEscalaEnIdioma("en"), mayor.nombreEscalaEnIdioma("en"));
    EXPECT_EQ(c->arrayIntervalosEnTipoDeEscala(), mayor.arrayIntervalosEnTipoDeEscala());
    mayor.obtenerNotasEscala(5, notas, 0);
    EXPECT_EQ(deletreo(*c), "D E F♯ G A B C♯");
    EXPECT_EQ(c->notaExisteEnEscala(6), 1);
    EXPECT_EQ(mayor.notaExisteEnEscala(6), 0);
}

TEST_F(EscalasTest, BecuadroSoloEnElPentagrama) {
    Escalas& bebop = escala(3);
    bebop.obtenerNotasEscala(0, notas, 1);
    EXPECT_EQ(bebop.arraySimbolosNotasEnTipoDeEscalaSegunSeleccion()[10], "♭");
    EXPECT_EQ(bebop.arraySimbolosNotasEnTipoDeEscalaSegunSeleccionParaPentagrama()[10], "♭");
    EXPECT_EQ(bebop.arraySimbolosNotasEnTipoDeEscalaSegunSeleccion()[11], "");
    EXPECT_EQ(bebop.arraySimbolosNotasEnTipoDeEscalaSegunSeleccionParaPentagrama()[11], "♮");
    // A♭ then A in the fixture with slots 8 and 9: the same rule one step lower.
    Escalas& e = escala(7);
    e.obtenerNotasEscala(0, notas, 1);
    EXPECT_EQ(e.arraySimbolosNotasEnTipoDeEscalaSegunSeleccionParaPentagrama()[9], "♮");
    // B (11) followed by C (0) is no step up as plain numbers: C gets no sign from a B♭.
    Escalas& menor = escala(2);
    menor.obtenerNotasEscala(2, notas, 0);  // D minor: D E F G A B♭ C
    EXPECT_EQ(menor.arraySimbolosNotasEnTipoDeEscalaSegunSeleccionParaPentagrama()[0], "");
}

TEST_F(EscalasTest, AritmeticaDeIntervalosSinCasoParaMenosUno) {
    const Escalas& e = escala(1);
    EXPECT_EQ(e.obtenerIntervaloDeNota(-1, 0), 11);  // no -1 case for scales
    EXPECT_EQ(e.obtenerIntervaloDeNota(2, 7), 7);
    EXPECT_EQ(e.obtenerIntervaloDeNota(7, 7), 0);
    EXPECT_EQ(e.obtenerIntervaloDeNota(-30, 5), 1);  // still a valid index
}

TEST_F(EscalasTest, ReglasSueltas) {
    EXPECT_EQ(Escalas::esNotaNatural(0), 1);
    EXPECT_EQ(Escalas::esNotaNatural(10), 0);
    EXPECT_EQ(Escalas::esNotaNatural(12), 0);
    EXPECT_EQ(Escalas::esNotaNatural(-1), 0);
    EXPECT_EQ(Escalas::obtenberSimboloNota(3, 4), "♭");
    EXPECT_EQ(Escalas::obtenberSimboloNota(11, 0), "♭");  // interval 11 on the root's own letter
    EXPECT_EQ(Escalas::obtenberSimboloNota(6, 5), "♯");
    EXPECT_EQ(Escalas::obtenberSimboloNota(4, 4), "");
    EXPECT_EQ(Escalas::obtenberSimboloNota(9, 7), "");  // a second away: not expressible, left bare
    const Escalas& e = escala(1);
    EXPECT_EQ(e.obtenerNotaNaturalDeNota(0, "", 1, 0), 0);
    EXPECT_EQ(e.obtenerNotaNaturalDeNota(11, "", 1, 0), 6);
    EXPECT_EQ(e.obtenerNotaNaturalDeNota(12, "", 1, 0), 0);
    EXPECT_EQ(e.obtenerNotaNaturalDeNota(-3, "", 1, 0), 0);
}

TEST_F(EscalasTest, ListasDerivadasAlCargar) {
    const Escalas& menor = escala(2);
    const Escalas::Enteros12 slots{1, 0, 1, 1, 0, 1, 0, 1, 1, 0, 1, 0};
    EXPECT_EQ(menor.arrayIntervalosEnTipoDeEscala(), slots);
    EXPECT_EQ(menor.arraySimbolosIntervalosEnTipoDeEscala()[3], "♭3");
    EXPECT_EQ(menor.arraySimbolosIntervalosEnTipoDeEscala()[4], "");
    EXPECT_EQ(menor.arraySimbolosNotasIntervalosEnTipoDeEscala()[8], "♭");
    // Slot 0 shows the localized tonic symbol, never the row's own text, and follows a language
    // change once refreshed.
    EXPECT_EQ(menor.arraySimbolosIntervalosEnTipoDeEscala()[0], "SimboloTonica");
    {
        modelo::LocalizadorTemporal localizador(
            [](const std::string& clave) { return clave == "SimboloTonica" ? std::string("T") : clave; });
        escala(2).actualizarSimboloTonica();
        EXPECT_EQ(menor.arraySimbolosIntervalosEnTipoDeEscala()[0], "T");
        EXPECT_EQ(escala(1).arraySimbolosIntervalosEnTipoDeEscala()[0], "SimboloTonica");
        // One call after a language change refreshes every loaded scale type.
        Escalas::actualizarSimbolosTonica(almacen->contexto());
        for (const auto& e : escalas)
            EXPECT_EQ(e->arraySimbolosIntervalosEnTipoDeEscala()[0], "T");
    }
    Escalas::actualizarSimbolosTonica(almacen->contexto());
    for (const auto& e : escalas)
        EXPECT_EQ(e->arraySimbolosIntervalosEnTipoDeEscala()[0], "SimboloTonica");
}

TEST_F(EscalasTest, ConLasNotasGuardadas) {
    // The stored notes, shuffled: they are placed by identificador, not by position.
    auto guardadas = almacen->objetos<Notas>("Notas");
    ASSERT_EQ(guardadas.size(), 12u);
    std::reverse(guardadas.begin(), guardadas.end());
    Escalas& mayor = escala(1);
    mayor.obtenerNotasEscala(*guardadas[12 - 1 - 2], guardadas, 1);  // D
    EXPECT_EQ(deletreo(mayor), "D E F♯ G A B C♯");
}

TEST_F(EscalasTest, NombresSegunElIdiomaDeNombres) {
    Escalas& mayor = escala(1);
    modelo::SeleccionIdiomasTemporal seleccion({"es", "en", 0});
    EXPECT_EQ(mayor.nombreEscala(), "name 1");
    EXPECT_EQ(mayor.nombreEscalaAlt(), "alt 1");
    modelo::seleccionIdiomas().idiomaNombresAcordesEscalasSeleccionado = "ja";
    EXPECT_EQ(mayor.nombreEscala(), "ja 1");
    EXPECT_EQ(mayor.nombreEscalaAlt(), "ja alt 1");
    EXPECT_EQ(mayor.nombreEscalaEnIdioma("pt"), "name 1");
    EXPECT_EQ(mayor.nombreEscalaAltEnIdioma("zh-Hant"), "alt 1");  // empty: the English one
    EXPECT_EQ(mayor.origen(), "Griega");
}

TEST_F(EscalasTest, EntradasFueraDeRangoNoLeenFueraDeLasTablas) {
    Escalas& mayor = escala(1);
    mayor.obtenerNotasEscala(12, notas, 1);
    EXPECT_EQ(mayor.numeroNotas(), 0);
    EXPECT_EQ(mayor.obtenerSiguienteNotaEnOrdenALaRecibida(0), -1);
    mayor.obtenerNotasEscala(-1, notas, 1);
    EXPECT_EQ(mayor.numeroNotas(), 0);
    mayor.obtenerNotasEscala(0, notas, 1);
    mayor.setNumeroNotas(40);  // never more than the members placed
    EXPECT_EQ(mayor.numeroNotas(), 7);
    mayor.setNumeroNotas(-2);
    EXPECT_EQ(mayor.numeroNotas(), 0);
}

}  // namespace
