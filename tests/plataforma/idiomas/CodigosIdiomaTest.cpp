/*
 * Checks how a user's list of preferred locales is turned into one of the languages served. The
 * list is walked in order and the first entry that maps to an available language wins, with en
 * when none does. Further checks cover the locale names used for Qt's own translations and the
 * exact spelling required of a language code.
 */
#include "plataforma/idiomas/fuentes/CodigosIdioma.h"

#include "ImprimirQt.h"

#include <gtest/gtest.h>

#include <QRegularExpression>

namespace idiomas {
namespace {

struct CasoPreferido {
    QStringList preferidos;
    const char* esperado;
};

void PrintTo(const CasoPreferido& caso, std::ostream* salida) {
    // Hands over to the overload for string lists, so a failing case shows its preferences.
    PrintTo(caso.preferidos, salida);
}

class LocalizacionPreferida : public testing::TestWithParam<CasoPreferido> {};

TEST_P(LocalizacionPreferida, PicksTheFirstServedLanguage) {
    EXPECT_EQ(localizacionPreferida(GetParam().preferidos, codigosIdioma()), GetParam().esperado);
}

// Region and encoding are dropped, so es_ES.UTF-8 gives es, and an unserved language is passed
// over, so pt-BR then it-IT gives it. Chinese is decided by script: CN, SG and plain zh give
// zh-Hans, TW and HK give zh-Hant, and the case of the script does not matter.
INSTANTIATE_TEST_SUITE_P(
    Casos, LocalizacionPreferida,
    testing::Values(CasoPreferido{{"es-ES", "es"}, "es"}, CasoPreferido{{"de_DE"}, "de"},
                    CasoPreferido{{"fr-CA"}, "fr"}, CasoPreferido{{"pt-BR", "it-IT"}, "it"},
                    CasoPreferido{{"pt-BR"}, "en"}, CasoPreferido{{}, "en"}, CasoPreferido{{"C"}, "en"},
                    CasoPreferido{{"ja-JP"}, "ja"}, CasoPreferido{{"ko"}, "ko"},
                    CasoPreferido{{"zh-CN"}, "zh-Hans"}, CasoPreferido{{"zh-Hans-CN"}, "zh-Hans"},
                    CasoPreferido{{"zh"}, "zh-Hans"}, CasoPreferido{{"zh-SG"}, "zh-Hans"},
                    CasoPreferido{{"zh-TW"}, "zh-Hant"}, CasoPreferido{{"zh_HK"}, "zh-Hant"},
                    CasoPreferido{{"zh-Hant"}, "zh-Hant"}, CasoPreferido{{"zh-hant-tw"}, "zh-Hant"},
                    CasoPreferido{{"es_ES.UTF-8"}, "es"}),
    [](const auto& info) {
        // GoogleTest accepts only letters, digits and underscores in these names and needs them
        // unique; de_DE with de becomes de_DE_de.
        QString nombre = info.param.preferidos.join("_") + "_" + info.param.esperado;
        nombre.replace(QRegularExpression("[^A-Za-z0-9_]"), "_");
        return nombre.toStdString();
    });

TEST(LocalizacionPreferida, OnlyAmongTheAvailableTables) {
    // zh-TW needs zh-Hant, which is not available; zh-Hans does not stand in for it, so the next
    // preference is taken.
    EXPECT_EQ(localizacionPreferida({"zh-TW", "fr"}, {"en", "fr", "zh-Hans"}), "fr");
    // The fallback is en even when the available list does not contain it.
    EXPECT_EQ(localizacionPreferida({"de"}, {"es"}), "en");
}

TEST(CodigosIdioma, QtTranslationLocales) {
    EXPECT_EQ(localeTraduccionesQt("zh-Hans"), "zh_CN");
    EXPECT_EQ(localeTraduccionesQt("zh-Hant"), "zh_TW");
    EXPECT_EQ(localeTraduccionesQt("ko"), "ko");
    EXPECT_TRUE(esCodigoIdioma("zh-Hant"));
    // Hyphens are required here, although localizacionPreferida also takes locales written with
    // underscores.
    EXPECT_FALSE(esCodigoIdioma("zh_Hant"));
    EXPECT_FALSE(esCodigoIdioma("../es"));
}

}  // namespace
}  // namespace idiomas
