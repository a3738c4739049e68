/*
 * Checks text lookup over a small set of language tables while the language changes. setLanguage
 * puts a table in effect, texto answers from that table alone, and a code without a table brings
 * back the system language. The language in effect and the last accepted choice are reported
 * separately and can differ. A global counter tells code that keeps texts when to look them up
 * again, and one test reads from a second thread during the changes.
 */
#include "plataforma/idiomas/BundleLocalization.h"
#include "plataforma/idiomas/TablaFija.h"

#include "ImprimirQt.h"

#include <gtest/gtest.h>

#include <QStringList>

#include <atomic>
#include <thread>

namespace idiomas {
namespace {

// The gaps are deliberate: fr lacks Do, and SoloEs exists only in es, so a lookup that strayed
// into another table would show.
std::vector<TablaIdioma> tablasFixture() {
    return {
        {"en", std::make_shared<TablaFija>(TablaFija{{"Hola", "Hello"}, {"Do", "C"}})},
        {"es", std::make_shared<TablaFija>(TablaFija{{"Hola", "Hola"}, {"Do", "Do"}, {"SoloEs", "Sólo"}})},
        {"fr", std::make_shared<TablaFija>(TablaFija{{"Hola", "Bonjour"}})},
    };
}

struct Secuencia {
    const char* nombre;
    QStringList pasos;  // codes given to setLanguage, in order
    const char* textoHola;
    const char* language;
    // Last code that had a table, even when a later one without a table has put the system
    // language back.
    const char* selectedLanguage;
};

// GoogleTest finds this overload by argument type and prints the case by name instead of its raw
// bytes.
void PrintTo(const Secuencia& secuencia, std::ostream* salida) {
    *salida << secuencia.nombre;
}

class SecuenciasSetLanguage : public testing::TestWithParam<Secuencia> {};

// The system language is es in all cases. With {"fr", "../en"} the second code matches no table,
// so the text and language return to es while fr stays as the selection; codes are matched
// exactly, so EN is not en.
TEST_P(SecuenciasSetLanguage, AnswersFromTheTableInEffect) {
    const auto& caso = GetParam();
    BundleLocalization bundle(tablasFixture(), "es");
    for (const auto& codigo : caso.pasos) {
        bundle.setLanguage(codigo);
    }
    EXPECT_EQ(bundle.texto("Hola"), QString::fromUtf8(caso.textoHola));
    EXPECT_EQ(bundle.language(), QString::fromUtf8(caso.language));
    EXPECT_EQ(bundle.selectedLanguage(), QString::fromUtf8(caso.selectedLanguage));
}

INSTANTIATE_TEST_SUITE_P(
    SistemaEnEspanol, SecuenciasSetLanguage,
    testing::Values(Secuencia{"ninguna", {}, "Hola", "es", ""},
                    Secuencia{"ingles", {"en"}, "Hello", "en", "en"},
                    Secuencia{"inglesLuegoEspanol", {"en", "es"}, "Hola", "es", "es"},
                    // A code without a table brings the system's back; the last choice is remembered.
                    Secuencia{"inglesLuegoPortugues", {"en", "pt"}, "Hola", "es", "en"},
                    Secuencia{"rutaRelativa", {"fr", "../en"}, "Hola", "es", "fr"},
                    Secuencia{"mayusculas", {"EN"}, "Hola", "es", ""},
                    Secuencia{"vacio", {"fr", ""}, "Hola", "es", "fr"},
                    Secuencia{"portuguesLuegoFrances", {"pt", "fr"}, "Bonjour", "fr", "fr"}),
    [](const auto& info) { return std::string(info.param.nombre); });

TEST(BundleLocalization, MissingKeyGivesTheDefaultOrElseTheKey) {
    BundleLocalization bundle(tablasFixture(), "es");
    bundle.setLanguage("fr");
    EXPECT_EQ(bundle.texto("Do"), "Do");  // fr lacks it: the key, not the system's text
    EXPECT_EQ(bundle.texto("Do", "Ut"), "Ut");
    EXPECT_EQ(bundle.texto("Hola", "Ut"), "Bonjour");
    // The es text would be Sólo, so getting the key back proves that the system table is not
    // consulted.
    EXPECT_EQ(bundle.texto("SoloEs"), "SoloEs");
}

TEST(BundleLocalization, EmptyKeyGivesEmptyText) {
    BundleLocalization bundle(tablasFixture(), "es");
    const QString texto = bundle.texto("");
    // isEmpty is also true for a null QString, so the second check is needed to tell the two
    // apart.
    EXPECT_TRUE(texto.isEmpty());
    EXPECT_FALSE(texto.isNull());
}

TEST(BundleLocalization, SystemLanguageWithoutTableAnswersKeys) {
    BundleLocalization bundle(tablasFixture(), "pt");
    EXPECT_EQ(bundle.localizationBundle(), nullptr);
    EXPECT_EQ(bundle.texto("Hola"), "Hola");
    EXPECT_EQ(bundle.language(), "pt");

    bundle.setLanguage("en");
    EXPECT_EQ(bundle.texto("Hola"), "Hello");
    bundle.setLanguage("xx");
    // The en table would give C; after the unknown code the bundle is back to having no table, so
    // the key itself comes out.
    EXPECT_EQ(bundle.texto("Do"), "Do");
    EXPECT_EQ(bundle.language(), "pt");
}

// Code that keeps looked-up texts watches this count: every setLanguage moves it, of any bundle and
// whether or not the code has a table, and lookups leave it alone.
TEST(BundleLocalization, EverySetLanguageMovesTheLanguageVersion) {
    BundleLocalization bundle(tablasFixture(), "es");
    // The count is shared by the whole process and other tests move it, so only differences from
    // this value are compared.
    const std::uint64_t antes = versionIdioma();
    bundle.texto("Hola");
    EXPECT_EQ(versionIdioma(), antes);
    bundle.setLanguage("en");
    EXPECT_EQ(versionIdioma(), antes + 1);
    bundle.setLanguage("xx");
    bundle.setLanguage("en");
    // One for the first en, one for xx, which has no table, and one for choosing en again.
    EXPECT_EQ(versionIdioma(), antes + 3);
}

TEST(BundleLocalization, OnlyCodesWithATableAreOffered) {
    auto tablas = tablasFixture();
    // A code with a null table counts as having none: it is not offered, and choosing it leaves
    // the system language in effect.
    tablas.push_back({"de", nullptr});
    BundleLocalization bundle(std::move(tablas), "es");
    EXPECT_EQ(bundle.idiomasDisponibles(), (QStringList{"en", "es", "fr"}));
    bundle.setLanguage("de");
    EXPECT_EQ(bundle.language(), "es");
    EXPECT_EQ(bundle.selectedLanguage(), "");
}

TEST(BundleLocalization, LookupsFromOtherThreadsSeeWholeTables) {
    BundleLocalization bundle(tablasFixture(), "es");
    std::atomic<bool> fin{false};
    std::atomic<int> extranos{0};
    std::thread lector([&] {
        while (!fin.load()) {
            const QString t = bundle.texto("Hola");
            // The three texts a whole table can give: es, en or fr. Anything else would mean a
            // lookup caught a change halfway.
            if (t != "Hola" && t != "Hello" && t != "Bonjour") {
                ++extranos;
            }
        }
    });
    for (int i = 0; i < 2000; ++i) {
        // Cycles through en, fr and pt; pt has no table, so every third step goes back to es.
        bundle.setLanguage(i % 3 == 0 ? "en" : i % 3 == 1 ? "fr" : "pt");
    }
    fin = true;
    // The reader uses bundle and both atomics by reference, so it has to finish before they go out
    // of scope.
    lector.join();
    EXPECT_EQ(extranos.load(), 0);
}

}  // namespace
}  // namespace idiomas
