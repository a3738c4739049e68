/*
 * Checks how localized names are chosen: a language code becomes a column name, the column picks a
 * text from a stored row, and note names go through a string table instead. The tests build loose
 * rows with crearObjetoSuelto, install a selection or a string table through a scoped guard, and
 * read the names while it is in force. A selection lists the interface language, the name language
 * and the note naming flag, in that order. Names are resolved at call time from this shared state,
 * so the guard has to be alive when the name is read.
 */
#include <gtest/gtest.h>

#include <map>

#include "modelo/CategoriasAcordes.h"
#include "modelo/CategoriasAfinaciones.h"
#include "modelo/CategoriasEscalas.h"
#include "modelo/Localizador.h"
#include "modelo/Notas.h"
#include "modelo/SeleccionIdiomas.h"
#include "modelo/TraductorColumnasDB.h"
#include "modelo/internal/NombresIdioma.h"
#include "plataforma/almacen/ObjetoSuelto.h"

using modelo::CategoriasAcordes;
using modelo::CategoriasAfinaciones;
using modelo::CategoriasEscalas;
using modelo::Notas;
using modelo::TraductorColumnasDB;

using almacen::crearObjetoSuelto;
using almacen::Valor;

namespace {

// A small string table: Spanish note names, English letters under the "En" keys.
modelo::FuncionLocalizacion tablaEspanol() {
    // Static, so the lambda below can use it without a capture and it stays valid after this
    // function returns.
    static const std::map<std::string, std::string> t = {{"Do", "Do"},  {"DoEn", "C"}, {"Si", "Si"},
                                                         {"SiEn", "B"}, {"La", "La"},  {"LaEn", "A"}};
    return [](const std::string& k) {
        // A missing key gives an empty string, which is what makes localizado fall back to the
        // key.
        auto it = t.find(k);
        return it == t.end() ? std::string() : it->second;
    };
}

// Each column holds its own name after the prefix, so a result tells which column was read: "alt-"
// with suffix "_alt" stores "alt-ja" under "ja_alt".
std::map<std::string, Valor> nueveNombres(const std::string& prefijo, const std::string& sufijo = "") {
    std::map<std::string, Valor> v;
    for (const auto& c : almacen::EsquemaModelo::columnasIdioma())
        v[c + sufijo] = prefijo + c;
    return v;
}

}  // namespace

// Codes match whole and with case. The two Chinese codes swap the hyphen for an underscore; a code
// outside the table gives "en", even "zh_Hans", which is a column name and not a code.
TEST(NombresIdioma, CodigoAColumnaEnElOrdenDeLaTabla) {
    const std::vector<std::pair<std::string, std::string>> casos = {
        {"en", "en"},           {"es", "es"},        {"fr", "fr"},
        {"de", "de"},           {"it", "it"},        {"zh-Hans", "zh_Hans"},
        {"zh-Hant", "zh_Hant"}, {"ja", "ja"},        {"ko", "ko"},
        {"pt", "en"},           {"", "en"},          {"zh_Hans", "en"},
        {"ES", "en"},           {"zh-Hans-CN", "en"}};
    for (const auto& [codigo, columna] : casos) {
        EXPECT_EQ(modelo::columnaIdioma(codigo), columna) << codigo;
        // The interface language stays "en" while the second field varies, so a translator that
        // read the wrong field would fail on "es".
        modelo::SeleccionIdiomasTemporal s({"en", codigo, 0});
        EXPECT_EQ(TraductorColumnasDB().nombreColumnaParaIdiomaSeleccionado(), columna) << codigo;
    }
}

TEST(NombresIdioma, LosNombresSiguenCadaSeleccionAlLlamar) {
    auto categoria = crearObjetoSuelto<CategoriasAcordes>("CategoriasAcordes", nueveNombres("cat-"));
    auto escalas = crearObjetoSuelto<CategoriasEscalas>("CategoriasEscalas", nueveNombres("esc-"));
    auto afin = crearObjetoSuelto<CategoriasAfinaciones>("CategoriasAfinaciones", nueveNombres("afi-"));
    auto tipo = crearObjetoSuelto("Acordes", nueveNombres("tipo-"));
    auto escala = crearObjetoSuelto("Escalas", [] {
        auto v = nueveNombres("e-");
        // The suffix keeps the two key sets apart. merge leaves behind entries whose key already
        // exists, so without it the "alt-" texts would be lost.
        v.merge(nueveNombres("alt-", "_alt"));
        return v;
    }());
    ASSERT_TRUE(categoria && escalas && afin && tipo && escala);

    struct Caso {
        modelo::SeleccionIdiomas seleccion;
        std::string categoria, tipo, alt;
    };
    const std::vector<Caso> casos = {
        // A category follows the interface language, the types in it follow the name language.
        {{"es", "en", 0}, "cat-es", "tipo-en", "alt-en"},
        {{"en", "zh-Hant", 0}, "cat-en", "tipo-zh_Hant", "alt-zh_Hant"},
        {{"zh-Hans", "ja", 0}, "cat-zh_Hans", "tipo-ja", "alt-ja"},
        {{"pt", "pt", 0}, "cat-en", "tipo-en", "alt-en"},
        {{"ko", "de", 1}, "cat-ko", "tipo-de", "alt-de"},
    };
    for (const auto& c : casos) {
        modelo::SeleccionIdiomasTemporal s(c.seleccion);  // no cache: the next call sees the change
        EXPECT_EQ(categoria->nombreCategoriaAcorde(), c.categoria);
        // Dropping the four characters of "cat-" leaves the expected column: "cat-zh_Hans" becomes
        // "esc-zh_Hans" here.
        EXPECT_EQ(escalas->nombreCategoriaEscala(), "esc-" + c.categoria.substr(4));
        EXPECT_EQ(afin->nombreCategoriaAfinacion(), "afi-" + c.categoria.substr(4));
        EXPECT_EQ(modelo::nombreEnIdiomaNombres(*tipo), c.tipo);
        EXPECT_EQ(modelo::nombreEnIdiomaNombres(*escala, "_alt"), c.alt);
    }
}

TEST(NombresIdioma, UnNombreVacioCaeAlIngles) {
    auto categoria = crearObjetoSuelto<CategoriasAcordes>(
        "CategoriasAcordes", {{"identificador", 3}, {"en", "Seventh"}, {"es", ""}, {"fr", "Septième"}});
    ASSERT_TRUE(categoria);
    EXPECT_EQ(categoria->identificador(), 3);
    // Three ways to reach English: "es" has an empty text, "de" has no value in this row, and "xx"
    // is an unknown code that already maps to the "en" column.
    for (const char* idioma : {"es", "de", "xx"}) {
        modelo::SeleccionIdiomasTemporal s({idioma, "en", 0});
        EXPECT_EQ(categoria->nombreCategoriaAcorde(), "Seventh") << idioma;
    }
    modelo::SeleccionIdiomasTemporal s({"fr", "en", 0});
    EXPECT_EQ(categoria->nombreCategoriaAcorde(), "Septième");
    // With no values at all the English fallback is empty too, and a missing identifier reads as
    // -1 rather than 0.
    auto sinNada = crearObjetoSuelto<CategoriasAcordes>("CategoriasAcordes", {});
    EXPECT_EQ(sinNada->nombreCategoriaAcorde(), "");
    EXPECT_EQ(sinNada->identificador(), -1);
}

TEST(Notas, NombreSegunElSistemaDeNombresDeNotas) {
    // Has to outlive the name calls below, since notes look up their stored name as a key on each
    // call.
    modelo::LocalizadorTemporal l(tablaEspanol());
    auto si = crearObjetoSuelto<Notas>("Notas", {{"identificador", 10},
                                                 {"nombre", "La"},
                                                 {"simbolo", "♯"},
                                                 {"nombre_alt", "Si"},
                                                 {"simbolo_alt", "♭"}});
    auto re =
        crearObjetoSuelto<Notas>("Notas", {{"identificador", 2}, {"nombre", "Re"}, {"nombre_alt", "Re"}});
    auto vacia = crearObjetoSuelto<Notas>("Notas", {{"identificador", 5}});
    ASSERT_TRUE(si && re && vacia);
    struct Caso {
        std::uint8_t idiomaNotas;
        std::string sostenido, bemol, re;
    };
    // "Re"/"ReEn" are missing from the table, so the key itself shows.
    for (const auto& c : std::vector<Caso>{{0, "La", "Si", "Re"}, {1, "A", "B", "ReEn"}}) {
        // With flag 0 the stored name is the key; with 1 "En" is appended first, so "La" looks up
        // "LaEn" and gives "A".
        modelo::SeleccionIdiomasTemporal s({"es", "es", c.idiomaNotas});
        EXPECT_EQ(si->nombreNota(), c.sostenido);
        EXPECT_EQ(si->nombreNotaAlt(), c.bemol);
        EXPECT_EQ(si->nombreNotaAlt() + si->simbolo_alt(), c.bemol + "♭");  // flat name of pitch class 10
        EXPECT_EQ(re->nombreNota(), c.re);
        EXPECT_EQ(vacia->nombreNota(), "");  // no key: no stray "En"
    }
    EXPECT_EQ(si->identificador(), 10);
    EXPECT_EQ(si->simbolo(), "♯");
    EXPECT_EQ(re->simbolo(), "");
}

TEST(Localizador, SinTablaOConEntradaVaciaDevuelveLaClave) {
    EXPECT_EQ(modelo::localizado("SimboloTonica"), "SimboloTonica");
    {
        // The lambda answers "" for other keys, so "Falta" tests an empty entry, while the checks
        // outside this block test having no table.
        modelo::LocalizadorTemporal l([](const std::string& k) { return k == "SimboloTonica" ? "T" : ""; });
        EXPECT_EQ(modelo::localizado("SimboloTonica"), "T");
        EXPECT_EQ(modelo::localizado("Falta"), "Falta");
        EXPECT_EQ(modelo::localizado(""), "");
    }
    EXPECT_EQ(modelo::localizado("SimboloTonica"), "SimboloTonica");  // restored
}
