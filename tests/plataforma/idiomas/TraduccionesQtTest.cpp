/*
 * Switches one bundle between languages and reads Qt's own "Cancel" after each change, then once
 * more when the bundle is gone. The application object is created first and outlives the bundle,
 * because Qt keeps installed translators in it.
 */
#include "plataforma/idiomas/BundleLocalization.h"
#include "plataforma/idiomas/TablaFija.h"

#include "ImprimirQt.h"

#include <gtest/gtest.h>

#include <QCoreApplication>
#include <QFileInfo>
#include <QLibraryInfo>

namespace idiomas {
namespace {

// Qt's own texts (standard buttons) follow the chosen language, "zh-Hans" through Qt's "zh_CN".
TEST(TraduccionesQt, FollowTheLanguageInEffect) {
    const QString carpeta = QLibraryInfo::path(QLibraryInfo::TranslationsPath);
    if (!QFileInfo::exists(carpeta + "/qtbase_de.qm") || !QFileInfo::exists(carpeta + "/qtbase_zh_CN.qm")) {
        GTEST_SKIP() << "Qt's translations are not installed";
    }
    int argc = 1;
    char nombre[] = "tests_idiomas";
    char* argv[] = {nombre, nullptr};
    QCoreApplication aplicacion(argc, argv);

    // One table serves the three languages, since only Qt's texts are checked here.
    auto tabla = std::make_shared<TablaFija>(TablaFija{{"x", "x"}});
    {
        BundleLocalization bundle({{"en", tabla}, {"de", tabla}, {"zh-Hans", tabla}}, "en", true);
        const auto cancelar = [] { return QCoreApplication::translate("QPlatformTheme", "Cancel"); };
        bundle.setLanguage("de");
        EXPECT_EQ(cancelar(), "Abbrechen");
        bundle.setLanguage("zh-Hans");
        EXPECT_EQ(cancelar(), QString::fromUtf8("取消"));
        // "pt" has no table here, so the bundle must drop the Chinese translation and Qt's
        // untranslated source text shows again.
        bundle.setLanguage("pt");
        EXPECT_EQ(cancelar(), "Cancel");
    }
    // A bundle that goes away takes its translations with it.
    EXPECT_EQ(QCoreApplication::translate("QPlatformTheme", "Cancel"), "Cancel");
}

}  // namespace
}  // namespace idiomas
