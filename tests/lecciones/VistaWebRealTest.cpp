#include <gtest/gtest.h>

#include <QFileInfo>
#include <QLabel>
#include <QLibraryInfo>
#include <QSignalSpy>
#include <QTest>
#include <QWebEnginePage>

#include "PruebaLecciones.h"
#include "lecciones/LeccionViewController.h"
#include "plataforma/web/VistaWebMotor.h"

// The lesson page over the real web engine, offscreen, with the probe answered by hand. The engine
// runs its pages in a helper program; a machine without it cannot run the engine at all.
class VistaWebReal : public ::testing::Test {
  protected:
    void SetUp() override {
        const QString proceso =
            QLibraryInfo::path(QLibraryInfo::LibraryExecutablesPath) + QStringLiteral("/QtWebEngineProcess");
        if (!QFileInfo::exists(proceso) && !qEnvironmentVariableIsSet("QTWEBENGINE_PROCESS_PATH"))
            GTEST_SKIP() << "no web engine helper at " << proceso.toStdString();
        falsos.textos = {{"error conexion", "No connection"}, {"Leccion", "Lesson"}};
        auto s = falsos.servicios();
        s.crearVistaWeb =
            [this](QWidget* padre, const QUrl& reproductor,
                   lecciones::ServiciosLeccion::AbrirFuera abrir) -> std::unique_ptr<web::VistaWeb> {
            auto v = std::make_unique<web::VistaWebMotor>(padre, reproductor, std::move(abrir));
            motor = v.get();
            return v;
        };
        vc = std::make_unique<lecciones::LeccionViewController>(std::move(s));
        vc->setLeccionId(QStringLiteral("pentatonic"));
        vc->resize(375, 667);
        vc->cargarVistaSiHaceFalta();
        vc->viewWillAppear(false);
        vc->show();
        vc->viewDidAppear(false);
        ASSERT_NE(motor, nullptr);
    }

    // The DOM the engine built, serialised, once the page has loaded.
    QString htmlCargado() {
        QString html;
        bool listo = false;
        motor->pagina()->toHtml([&](const QString& h) {
            html = h;
            listo = true;
        });
        EXPECT_TRUE(QTest::qWaitFor([&] { return listo; }, 20000));
        return html;
    }

    prueba::DispositivoPrueba dispositivo{ui::Dispositivo::telefono()};
    prueba::ServiciosFalsos falsos;
    web::VistaWebMotor* motor = nullptr;
    std::unique_ptr<lecciones::LeccionViewController> vc;
};

TEST_F(VistaWebReal, CargaLaPaginaDelVideo) {
    QSignalSpy cargada(motor->pagina(), &QWebEnginePage::loadFinished);
    ASSERT_TRUE(falsos.sonda->responder(true));
    ASSERT_TRUE(cargada.count() > 0 || cargada.wait(20000));
    EXPECT_TRUE(cargada.first().first().toBool());
    const QString html = htmlCargado();
    EXPECT_TRUE(html.contains(QStringLiteral(
        "<iframe class=\"resp-iframe\" src=\"https://reproductor.example/video/345223041?h=f21a6c8e04\" "
        "width=\"355.000000\" height=\"199.687500\" frameborder=\"0\"")))
        << html.toStdString();
    EXPECT_TRUE(html.contains(QStringLiteral("<body style=\"margin:0\"><div class=\"resp-container\">")));
    EXPECT_EQ(vc->findChild<QLabel*>("leccionesLabel")->text(), "Lesson");
}

TEST_F(VistaWebReal, SinConexionMuestraElErrorDelanteYNoCargaNada) {
    ASSERT_TRUE(falsos.sonda->responder(false));
    QLabel* error = vc->findChild<QLabel*>("errorConexion");
    EXPECT_EQ(error->text(), "No connection");
    const QObjectList& h = vc->children();
    EXPECT_GT(h.indexOf(error), h.indexOf(motor->widget()));
    EXPECT_TRUE(error->isVisible());
    EXPECT_EQ(error->geometry(), motor->widget()->geometry());
    EXPECT_FALSE(htmlCargado().contains(QStringLiteral("iframe")));
}

#if defined(__SANITIZE_ADDRESS__)
// The system's web engine frees some of its own objects through a base with another size, which
// the address sanitizer reports as a mismatch inside the engine; our code is checked all the same.
extern "C" const char* __asan_default_options() {
    return "new_delete_type_mismatch=0";
}
#endif
