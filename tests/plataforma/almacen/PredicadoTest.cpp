#include <gtest/gtest.h>

#include "plataforma/almacen/AlmacenesPrueba.h"
#include "plataforma/almacen/ContextoObjetos.h"
#include "plataforma/almacen/ControladorResultados.h"
#include "plataforma/almacen/Predicado.h"
#include "plataforma/almacen/internal/PlegadoTexto.h"

using namespace almacen;

namespace {

// Scales with names chosen for folding and for hostile search texts.
class Predicados : public ::testing::Test {
  protected:
    void SetUp() override {
        const std::vector<std::tuple<int, int, const char*, const char*>> filas = {
            {1, 1, "esta", "Griega"},  {2, 1, "Ésta es otra", "Jazz"}, {3, 2, "100% real", "Blues"},
            {4, 2, "a_b", "Española"}, {5, 3, "O'Brien", "Japonesa"},  {6, 3, "x' OR 1=1 --", "Árabe"},
            {7, 4, "Straße", "Persa"}, {8, 4, "ﾊﾝｶﾞﾘｰ 短調", "India"}, {9, 5, "\"comillas\"", "Rusa"},
        };
        for (auto [id, cat, nombre, origen] : filas)
            p.agregar("Escalas",
                      {{"identificador", id}, {"categoria", cat}, {"es", nombre}, {"origen", origen}});
        p.agregar("Escalas", {{"identificador", 10}});  // every name absent
        p.escribirBase();
        coord = std::make_unique<CoordinadorAlmacenes>(p.opciones());
        ASSERT_TRUE(coord->abrir());
        ctx = std::make_unique<ContextoObjetos>(*coord);
        ASSERT_TRUE(ctx->cargar());
    }

    // Identificadores matched, in order; {-1} when the predicate is refused.
    std::vector<int> buscar(const std::string& formato, const std::vector<Valor>& args = {}) {
        ControladorResultados<> c(*ctx, {"Escalas", {}, {{"identificador"}}, "", 0, ""});
        if (!c.establecerPredicado(formato, args) || !c.ejecutar())
            return {-1};
        std::vector<int> ids;
        for (const auto& o : c.objetos())
            ids.push_back(static_cast<int>(*o->entero("identificador")));
        return ids;
    }

    AlmacenesPrueba p;
    std::unique_ptr<CoordinadorAlmacenes> coord;
    std::unique_ptr<ContextoObjetos> ctx;
};

using Ids = std::vector<int>;

}  // namespace

TEST_F(Predicados, Gramatica) {
    struct Caso {
        std::string formato;
        std::vector<Valor> args;
        Ids esperado;
    };
    const std::vector<Caso> casos = {
        {"identificador > 7", {}, {8, 9, 10}},
        {"identificador >= 9", {}, {9, 10}},
        {"identificador < 2", {}, {1}},
        {"identificador <= 2", {}, {1, 2}},
        {"categoria = 2", {}, {3, 4}},
        {"categoria == %i", {3}, {5, 6}},
        {"categoria != 1", {}, {3, 4, 5, 6, 7, 8, 9, 10}},  // an absent category is "not 1"
        {"categoria <> 1 AND categoria != 2 AND identificador < 6", {}, {5}},
        {"categoria = 1 OR categoria = 5", {}, {1, 2, 9}},
        {"categoria = 1 || categoria = 5 && identificador > 1", {}, {1, 2, 9}},  // AND binds tighter
        {"(categoria = 1 OR categoria = 5) AND identificador > 1", {}, {2, 9}},
        {"((identificador = 1))", {}, {1}},
        {"origen = 'Griega'", {}, {1}},
        {"origen = \"Jazz\"", {}, {2}},
        {"es = 'O\\'Brien'", {}, {5}},
        {"origen = %@ AND (categoria = %@ OR categoria = %@)", {"Blues", 1, 2}, {3}},
        {"%K = %@", {"origen", "Persa"}, {7}},
        {"identificador = '4'", {}, {4}},  // a quoted number still compares as a number
        {"origen > 'Persa'", {}, {6, 9}},  // texts order by code point: "Árabe" sorts after "Z"
        {"origen > 'Z'", {}, {6}},
        {"es = nil", {}, {10}},
        {"categoria and categoria", {}, {-1}},
        {"identificador = -1", {}, {}},
        {"identificador AND", {}, {-1}},
        {"", {}, {1, 2, 3, 4, 5, 6, 7, 8, 9, 10}},  // no predicate: everything
    };
    for (const auto& c : casos)
        EXPECT_EQ(buscar(c.formato, c.args), c.esperado) << c.formato;
}

TEST_F(Predicados, FormatosRechazados) {
    const std::vector<std::pair<std::string, std::vector<Valor>>> casos = {
        {"identificador =", {}},
        {"identificador = 1 AND", {}},
        {"(identificador = 1", {}},
        {"identificador = 1)", {}},
        {"identificador = %@", {}},     // missing argument
        {"identificador = 1", {2}},     // an argument with no placeholder
        {"identificador = %i", {"1"}},  // %i wants an integer
        {"%K = 1", {2}},                // %K wants a name
        {"identificador = 'sin cerrar", {}},
        {"identificador ~ 1", {}},
        {"identificador = %x", {1}},
        {"es CONTAINS[q] 'a'", {}},
        {"identificador = 99999999999999999999999", {}},
        {"1 = identificador", {}},
        {"identificador = 1; DROP TABLE Escalas", {}},
    };
    for (const auto& [formato, args] : casos) {
        Predicado pr = Predicado::desdeFormato(formato, args);
        EXPECT_FALSE(pr.valido()) << formato;
        EXPECT_FALSE(pr.error().empty()) << formato;
    }
    EXPECT_EQ(buscar("identificador = 1; DROP TABLE Escalas"), Ids{-1});
    EXPECT_EQ(ctx->objetosEntidad("Escalas").size(), 10u);
}

TEST_F(Predicados, LongChainsAreCappedWithAMessageInsteadOfExhaustingTheStack) {
    // n conditions joined by `junta`, the last one matching identificador 3.
    const auto cadena = [](int n, const char* junta) {
        std::string f;
        for (int i = 0; i < n - 1; ++i)
            f += "identificador != 99 " + std::string(junta) + " ";
        return f + "identificador = 3";
    };
    EXPECT_EQ(buscar(cadena(1000, "AND")), Ids{3});
    EXPECT_EQ(buscar(cadena(1000, "OR")), (Ids{1, 2, 3, 4, 5, 6, 7, 8, 9, 10}));
    for (const char* junta : {"AND", "OR", "&&"}) {
        const Predicado pr = Predicado::desdeFormato(cadena(40000, junta));
        EXPECT_FALSE(pr.valido()) << junta;
        EXPECT_NE(pr.error().find("too many conditions"), std::string::npos) << pr.error();
    }
    EXPECT_EQ(buscar(cadena(1001, "OR")), Ids{-1});
}

TEST_F(Predicados, BusquedaPorNombreConPlegadoYTextoHostil) {
    const std::string q = "(%K CONTAINS[cd] %@)";
    struct Caso {
        std::vector<Valor> args;
        Ids esperado;
    };
    const std::vector<Caso> casos = {
        {{"es", "ÉSTA"}, {1, 2}},  // case and accent folded on both sides
        {{"es", "esta"}, {1, 2}},
        {{"es", "e\u0301sta"}, {1, 2}},  // decomposed accent in the search text
        {{"origen", "arabe"}, {6}},
        {{"es", "STRASSE"}, {7}},  // full case folding: ß folds to ss
        {{"es", "短調"}, {8}},
        {{"es", "x' OR 1=1 --"}, {6}},  // matches only the row holding that very text
        {{"es", "' OR '1'='1"}, {}},
        {{"es", "%"}, {3}},  // % and _ are not wildcards
        {{"es", "_"}, {4}},
        {{"es", "'"}, {5, 6}},
        {{"es", "\""}, {9}},
        {{"es", "\\"}, {}},
        {{"es", ""}, {}},  // an empty search text matches nothing
        {{"es", "zzz"}, {}},
        {{"no_such_col", "esta"}, {-1}},  // %K must name an attribute of the entity
        {{"es; DROP TABLE Escalas", "a"}, {-1}},
        {{"", "a"}, {-1}},
    };
    for (const auto& c : casos)
        EXPECT_EQ(buscar(q, c.args), c.esperado) << c.args[0].texto() << " / " << c.args[1].texto();

    // Without options CONTAINS is exact; [c] folds case only and [d] diacritics only.
    EXPECT_EQ(buscar("es CONTAINS %@", {"Ésta"}), Ids{2});
    EXPECT_EQ(buscar("es CONTAINS %@", {"ésta"}), Ids{});
    EXPECT_EQ(buscar("es CONTAINS[c] %@", {"ÉSTA"}), Ids{2});
    EXPECT_EQ(buscar("es CONTAINS[d] %@", {"Esta"}), Ids{2});
    EXPECT_EQ(buscar("es contains[CD] 'ESTA' AND categoria = 1", {}), (Ids{1, 2}));
}

TEST(PlegadoTexto, PliegaMayusculasYDiacriticos) {
    EXPECT_EQ(plegarTexto("ÉSTA", true, true), "esta");
    EXPECT_EQ(plegarTexto("ÉSTA", true, false), "ésta");
    EXPECT_EQ(plegarTexto("ÉSTA", false, true), "ESTA");
    EXPECT_EQ(plegarTexto("Ñandú", true, true), "nandu");
    EXPECT_EQ(plegarTexto("ABC", true, true), "abc");
    EXPECT_EQ(plegarTexto(std::string("a\xff"
                                      "b"),
                          true, true),
              "a\xEF\xBF\xBD"
              "b");                                            // invalid byte -> U+FFFD
    EXPECT_FALSE(contieneTexto("abc", "\u0301", true, true));  // only a mark: nothing left to look for
}
