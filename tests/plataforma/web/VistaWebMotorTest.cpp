#include <gtest/gtest.h>

#include <QFileInfo>
#include <QLibraryInfo>
#include <QSignalSpy>
#include <QWebEnginePage>
#include <QWebEngineSettings>
#include <QWidget>

#include <vector>

#include "plataforma/web/PaginaRestringida.h"
#include "plataforma/web/VistaWebMotor.h"

// The real engine asks the page before it navigates: our own text loads; the view is never sent to
// a local file, and another site goes to the browser instead of into the view (the engine reports a
// script's move of the top frame as a followed link).
TEST(VistaWebMotor, LaPaginaSoloCargaLoSuyo) {
    const QString proceso =
        QLibraryInfo::path(QLibraryInfo::LibraryExecutablesPath) + QStringLiteral("/QtWebEngineProcess");
    if (!QFileInfo::exists(proceso) && !qEnvironmentVariableIsSet("QTWEBENGINE_PROCESS_PATH"))
        GTEST_SKIP() << "no web engine helper at " << proceso.toStdString();
    QWidget ventana;
    std::vector<QUrl> fuera;
    web::VistaWebMotor vista(&ventana, QUrl("https://reproductor.example"),
                             [&](const QUrl& u) { fuera.push_back(u); });
    auto* pagina = qobject_cast<web::PaginaRestringida*>(vista.pagina());
    ASSERT_NE(pagina, nullptr);
    QSignalSpy decisiones(pagina, &web::PaginaRestringida::navegacionDecidida);
    QSignalSpy cargada(pagina, &QWebEnginePage::loadFinished);
    vista.cargarHtml(QStringLiteral("<html><body>x</body></html>"), QUrl("https://reproductor.example"));
    ASSERT_TRUE(cargada.wait(20000));
    ASSERT_GE(decisiones.count(), 1);
    EXPECT_TRUE(decisiones.first().at(2).toBool());

    for (const char* destino : {"file:///etc/hosts", "https://otro.example/"}) {
        SCOPED_TRACE(destino);
        decisiones.clear();
        pagina->runJavaScript(QStringLiteral("window.location.href = '%1';").arg(QLatin1String(destino)));
        ASSERT_TRUE(decisiones.wait(20000) || decisiones.count() > 0);
        EXPECT_EQ(decisiones.first().at(0).toUrl(), QUrl(destino));
        EXPECT_FALSE(decisiones.first().at(2).toBool());
    }
    EXPECT_EQ(fuera, std::vector<QUrl>{QUrl("https://otro.example/")});
    EXPECT_NE(pagina->url().host(), QStringLiteral("otro.example"));
    EXPECT_NE(pagina->url().scheme(), QStringLiteral("file"));
    // The engine settings the view keeps.
    EXPECT_FALSE(pagina->settings()->testAttribute(QWebEngineSettings::LocalContentCanAccessFileUrls));
    EXPECT_FALSE(pagina->settings()->testAttribute(QWebEngineSettings::LocalContentCanAccessRemoteUrls));
}

#if defined(__SANITIZE_ADDRESS__)
// The system's web engine frees some of its own objects through a base with another size, which
// the address sanitizer reports as a mismatch inside the engine; our code is checked all the same.
extern "C" const char* __asan_default_options() {
    return "new_delete_type_mismatch=0";
}
#endif
