#include <gtest/gtest.h>

#include <QKeyEvent>
#include <QLabel>
#include <QPushButton>
#include <QTest>
#include <QTimer>
#include <QToolButton>

#include "EntornoAplicacion.h"
#include "aplicacion/BaseContentViewController.h"
#include "aplicacion/ControlSegmentado.h"
#include "aplicacion/HomeViewController.h"
#include "aplicacion/TutorialViewController.h"
#include "comun/ClicReal.h"
#include "guitarra/Dudavura.h"
#include "plataforma/preferencias/ClavesPreferencias.h"
#include "plataforma/ui/TabBarController.h"

using aplicacion::TutorialViewController;
namespace pc = preferencias::claves;

namespace {

TutorialViewController* abrirGuia(prueba::EntornoAplicacion& e) {
    e.registrarPantallasReales();
    e.delegado->applicationDidFinishLaunching();
    e.delegado->mostrarGuia();
    return e.delegado->window()->findChild<TutorialViewController*>();
}

}  // namespace

TEST(Guia, ElModoDeLaSegundaPagina) {
    prueba::EntornoAplicacion e;
    e.preferencias.escribirTexto(pc::configIdAfinacion, "drop_d");
    auto* guia = abrirGuia(e);
    ASSERT_NE(guia, nullptr);
    EXPECT_EQ(e.delegado->tabBarController(), nullptr);
    auto* modo = guia->findChild<aplicacion::ControlSegmentado*>("controlSegmentadoModo");
    EXPECT_EQ(modo->selectedSegmentIndex(), 0);  // the launch stored basic mode

    e.preferencias.eliminar(pc::configModo);
    guia->viewDidLoad();
    EXPECT_EQ(modo->selectedSegmentIndex(), 1);  // nothing stored: advanced

    // The segment already selected, tapped again, is no choice.
    guitarra::Dudavura* antes = e.delegado->guitarra();
    EXPECT_EQ(antes->afinacion()->id_afinacion(), "drop_d");
    QTest::mouseClick(modo->boton(1), Qt::LeftButton);
    EXPECT_FALSE(e.preferencias.contiene(pc::configModo));
    // Basic, then advanced: only basic rebuilds the instrument, in standard tuning.
    QTest::mouseClick(modo->boton(0), Qt::LeftButton);
    EXPECT_TRUE(e.preferencias.boolParaClave(pc::configModo));
    guitarra::Dudavura* estandar = e.delegado->guitarra();
    EXPECT_EQ(estandar->afinacion()->id_afinacion(), "standard");
    EXPECT_EQ(e.preferencias.textoParaClave(pc::configIdAfinacion), "drop_d");  // not rewritten
    QTest::mouseClick(modo->boton(1), Qt::LeftButton);
    EXPECT_FALSE(e.preferencias.boolParaClave(pc::configModo));
    EXPECT_TRUE(e.preferencias.contiene(pc::configModo));
    EXPECT_EQ(e.delegado->guitarra(), estandar);
}

TEST(Guia, PaginasYSalidaALaAplicacion) {
    prueba::EntornoAplicacion e;
    auto* guia = abrirGuia(e);
    ASSERT_NE(guia, nullptr);
    EXPECT_EQ(guia->presentationCount(), 4);
    // Texts come with their bold runs applied, markers gone.
    const QString cabecera =
        guia->findChild<QWidget*>("Page1VC")->findChild<QLabel*>("cabeceraLabel")->text();
    EXPECT_FALSE(cabecera.contains("&lt;b&gt;"));
    EXPECT_TRUE(cabecera.contains("font-weight:700"));

    QTest::keyClick(guia, Qt::Key_Left);
    EXPECT_EQ(guia->paginaActual(), 0);
    for (int i = 0; i < 5; ++i)
        QTest::keyClick(guia, Qt::Key_Right);
    EXPECT_EQ(guia->paginaActual(), 3);
    QTest::mouseClick(guia->findChild<QPushButton*>("punto1"), Qt::LeftButton);
    EXPECT_EQ(guia->paginaActual(), 1);
    // A drag to the left turns the page forward.
    QTest::mousePress(guia, Qt::LeftButton, {}, QPoint(300, 300));
    QTest::mouseRelease(guia, Qt::LeftButton, {}, QPoint(200, 300));
    EXPECT_EQ(guia->paginaActual(), 2);

    QTest::mouseClick(guia->findChild<QPushButton*>("botonIrAApp"), Qt::LeftButton);
    EXPECT_TRUE(e.preferencias.boolParaClave(pc::tutorialInicialMostrado));
    ASSERT_NE(e.delegado->tabBarController(), nullptr);
    EXPECT_EQ(e.delegado->tabBarController()->selectedIndex(), 0);
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    EXPECT_EQ(e.delegado->window()->findChild<TutorialViewController*>(), nullptr);
    EXPECT_NE(e.delegado->window()->findChild<aplicacion::HomeViewController*>(), nullptr);
}

// Each page's own buttons turn it, as a finger reaches them: forward from the first two pages, back
// from the last three; a drag that starts over a page's text turns it as a drag elsewhere does.
TEST(Guia, BotonesDeCadaPaginaYArrastreSobreElTexto) {
    prueba::EntornoAplicacion e;
    auto* guia = abrirGuia(e);
    ASSERT_NE(guia, nullptr);
    guia->window()->show();
    auto boton = [&](const char* nombre) {
        QWidget* pagina = guia->findChild<QWidget*>(QString::fromLatin1(
            TutorialViewController::contentPageRestorationIDs[std::size_t(guia->paginaActual())]));
        return pagina->findChild<QWidget*>(QString::fromLatin1(nombre));
    };
    struct Paso {
        int desde;
        const char* boton;  // none: the page has no such button
        bool adelante;
    };
    for (const Paso& p :
         {Paso{0, nullptr, false}, Paso{0, "botonSiguiente", true}, Paso{1, "botonAnterior", false},
          Paso{0, "botonSiguiente", true}, Paso{1, "botonSiguiente", true}, Paso{2, nullptr, true},
          Paso{2, "botonAnterior", false}}) {
        SCOPED_TRACE(std::to_string(p.desde) + (p.adelante ? " forward" : " back"));
        ASSERT_EQ(guia->paginaActual(), p.desde);
        const char* otro = p.adelante ? "botonSiguiente" : "botonAnterior";
        if (!p.boton) {
            EXPECT_EQ(boton(otro), nullptr);
            continue;
        }
        QWidget* b = boton(p.boton);
        ASSERT_NE(b, nullptr);
        EXPECT_TRUE(comun::alcanzable(b));
        comun::clicEnCentro(b);
        EXPECT_EQ(guia->paginaActual(), p.desde + (p.adelante ? 1 : -1));
    }
    guia->goToNextContentViewController();
    guia->goToNextContentViewController();
    ASSERT_EQ(guia->paginaActual(), 3);
    EXPECT_EQ(boton("botonSiguiente"), nullptr);
    comun::clicEnCentro(boton("botonAnterior"));
    EXPECT_EQ(guia->paginaActual(), 2);

    // A drag over the text, delivered where the window would deliver it.
    QWidget* texto = guia->findChild<QWidget*>("Page3VC")->findChild<QLabel*>("textoLabel");
    QWidget* ventana = guia->window();
    const QPoint inicio = texto->mapTo(ventana, texto->rect().center());
    QWidget* debajo = ventana->childAt(inicio);
    ASSERT_NE(debajo, nullptr);
    QTest::mousePress(debajo, Qt::LeftButton, {}, debajo->mapFrom(ventana, inicio));
    QTest::mouseRelease(debajo, Qt::LeftButton, {}, debajo->mapFrom(ventana, inicio - QPoint(100, 0)));
    EXPECT_EQ(guia->paginaActual(), 3);
}

TEST(Aplicacion, ArrancaYTerminaLimpiamente) {
    prueba::EntornoAplicacion e;
    e.registrarPantallasReales();
    ASSERT_TRUE(e.delegado->applicationDidFinishLaunching());
    e.delegado->observarCicloDeVida();
    bool terminada = false;
    QObject::connect(qApp, &QCoreApplication::aboutToQuit, e.delegado.get(), [&] {
        terminada = true;
        e.delegado->applicationWillTerminate();
    });
    // Every tab once, the settings over home, then quit from the run loop.
    for (int i = 6; i >= 0; --i)
        e.delegado->tabBarController()->setSelectedIndex(i);
    QTest::mouseClick(e.delegado->window()->findChild<QWidget*>("botonSeccionConfiguracion"), Qt::LeftButton);
    QTimer::singleShot(0, qApp, &QCoreApplication::quit);
    QCoreApplication::exec();
    EXPECT_TRUE(terminada);
    EXPECT_TRUE(e.avisos.empty());
}

// The four pages are guide pages that know their guide; their texts lose the markers and keep their
// bold runs at the page's size.
TEST(Guia, LasPaginasConocenSuGuiaYEscribenSusNegritas) {
    prueba::EntornoAplicacion e;
    auto* guia = abrirGuia(e);
    ASSERT_NE(guia, nullptr);
    const auto paginas = guia->findChildren<aplicacion::BaseContentViewController*>();
    ASSERT_EQ(paginas.size(), 4);
    for (auto* p : paginas)
        EXPECT_EQ(p->tutorialViewController(), guia);
    const QString t =
        aplicacion::BaseContentViewController::convertText(QStringLiteral("a <b>b</b> & c"), 17);
    EXPECT_FALSE(t.contains(QStringLiteral("<b>")));
    EXPECT_TRUE(t.contains(QStringLiteral("font-weight:700; font-size:17px\">b<")));
    EXPECT_TRUE(t.contains(QStringLiteral("&amp;")));
}
