#include <QApplication>
#include <QPointingDevice>
#include <QPushButton>
#include <QScroller>
#include <QSignalSpy>
#include <QTest>
#include <QWheelEvent>

#include <gtest/gtest.h>

#include "plataforma/animacion/ConductorAnimacionVirtual.h"
#include "plataforma/ui/ScrollView.h"

using namespace ui;

namespace {

TEST(ScrollView, UnToqueSeDaEnCoordenadasDelContenidoYUnBotonGuardaSuPulsacion) {
    ScrollView v;
    v.resize(300, 100);
    v.setTamanoContenido({900, 100});
    auto* b = new QPushButton(QStringLiteral("b"), v.vistaContenido());
    b->setGeometry(650, 10, 40, 40);
    int pulsaciones = 0;
    QObject::connect(b, &QPushButton::clicked, [&] { ++pulsaciones; });
    v.show();
    v.setOffsetContenido({600, 0});
    EXPECT_EQ(b->mapTo(&v, QPoint(0, 0)), QPoint(50, 10));

    QSignalSpy toques(&v, &ScrollView::toque);
    QTest::mouseClick(&v, Qt::LeftButton, {}, QPoint(200, 50));
    ASSERT_EQ(toques.size(), 1);
    EXPECT_EQ(toques[0][0].toPointF(), QPointF(800, 50));

    QTest::mouseClick(b, Qt::LeftButton);
    EXPECT_EQ(pulsaciones, 1);
    EXPECT_EQ(toques.size(), 1);
}

// The scroller moves the content on its own clock; what is ours to get right is that a drag reaches
// it, is no tap, and takes the press away from the button it started on.
TEST(ScrollView, UnArrastreSobreUnBotonLlegaAlDesplazadorYNoPulsaNada) {
    ScrollView v;
    v.resize(300, 100);
    v.setTamanoContenido({300, 1000});
    auto* b = new QPushButton(QStringLiteral("b"), v.vistaContenido());
    b->setGeometry(100, 40, 100, 60);
    int pulsaciones = 0;
    QObject::connect(b, &QPushButton::clicked, [&] { ++pulsaciones; });
    v.show();
    QSignalSpy toques(&v, &ScrollView::toque);

    QTest::mousePress(b, Qt::LeftButton, {}, QPoint(50, 50));
    EXPECT_TRUE(b->isDown());
    for (int y = 45; y >= -20; y -= 5)
        QTest::mouseMove(b, QPoint(50, y), 5);
    EXPECT_EQ(QScroller::scroller(&v)->state(), QScroller::Dragging);
    EXPECT_FALSE(b->isDown());
    QTest::mouseRelease(b, Qt::LeftButton, {}, QPoint(50, -20), 5);
    EXPECT_EQ(pulsaciones, 0);
    EXPECT_TRUE(toques.isEmpty());
    QScroller::scroller(&v)->stop();

    // Scrolling switched off: the same drag leaves the scroller alone and the button works.
    v.setDesplazamientoHabilitado(false);
    QTest::mousePress(b, Qt::LeftButton, {}, QPoint(50, 50));
    QTest::mouseMove(b, QPoint(50, 45), 5);
    QTest::mouseRelease(b, Qt::LeftButton, {}, QPoint(50, 45), 5);
    EXPECT_EQ(QScroller::scroller(&v)->state(), QScroller::Inactive);
    EXPECT_EQ(pulsaciones, 1);
}

TEST(ScrollView, UnCambioAnimadoLlegaEnTresDecimasYNoSeLimitaALosBordes) {
    animacion::ConductorAnimacionVirtual reloj;
    ScrollView v;
    v.resize(300, 100);
    v.setTamanoContenido({300, 1000});
    QSignalSpy terminados(&v, &ScrollView::desplazamientoTerminado);
    v.setOffsetContenido({0, 400}, true);
    EXPECT_TRUE(v.desplazando());
    reloj.avanzar(150);
    EXPECT_GT(v.offsetContenido().y(), 0);
    EXPECT_LT(v.offsetContenido().y(), 400);
    reloj.avanzar(200);
    EXPECT_EQ(v.offsetContenido(), QPointF(0, 400));
    EXPECT_FALSE(v.desplazando());
    EXPECT_EQ(terminados.size(), 1);
    EXPECT_EQ(v.vistaContenido()->pos(), QPoint(0, -400));

    // One point past the top and back, as a screen nudges its grid to refresh it.
    v.setOffsetContenido({0, 0});
    v.setOffsetContenido({0, -1});
    v.setOffsetContenido({0, 0});
    EXPECT_EQ(v.offsetContenido(), QPointF(0, 0));
    EXPECT_EQ(v.offsetMaximo(), QPointF(0, 900));
}

TEST(ScrollView, MostrarUnRectanguloMueveLoMinimo) {
    ScrollView v;
    v.resize(100, 100);
    v.setTamanoContenido({100, 1000});
    v.setOffsetContenido({0, 300});
    v.mostrarRectangulo(QRectF(0, 350, 100, 20), false);  // already whole
    EXPECT_EQ(v.offsetContenido().y(), 300);
    v.mostrarRectangulo(QRectF(0, 420, 100, 30), false);  // below: its bottom at the bottom edge
    EXPECT_EQ(v.offsetContenido().y(), 350);
    v.mostrarRectangulo(QRectF(0, 100, 100, 30), false);  // above: its top at the top edge
    EXPECT_EQ(v.offsetContenido().y(), 100);
    v.mostrarRectangulo(QRectF(0, 500, 100, 300), false);  // taller than the view: its top
    EXPECT_EQ(v.offsetContenido().y(), 500);
}

// While an animated change runs, a rectangle is brought into view from where that change will end:
// one that is in view there leaves it running (animated) or jumps to its end (not animated); one
// that is not is brought in from there.
TEST(ScrollView, MostrarUnRectanguloDecideDesdeDondeTerminaElDesplazamiento) {
    animacion::ConductorAnimacionVirtual reloj;
    ScrollView v;
    v.resize(100, 100);
    v.setTamanoContenido({100, 1000});
    v.setOffsetContenido({0, 600});
    v.setOffsetContenido({0, 0}, true);
    reloj.avanzar(30);
    EXPECT_EQ(v.offsetFinal(), QPointF(0, 0));
    v.mostrarRectangulo(QRectF(0, 650, 100, 20), true);  // in view now, not at the end
    reloj.avanzar(400);
    EXPECT_EQ(v.offsetContenido().y(), 570);

    v.setOffsetContenido({0, 0}, true);
    reloj.avanzar(30);
    v.mostrarRectangulo(QRectF(0, 40, 100, 20), true);  // in view at the end: the change carries on
    EXPECT_TRUE(v.desplazando());
    reloj.avanzar(400);
    EXPECT_EQ(v.offsetContenido().y(), 0);

    v.setOffsetContenido({0, 500}, true);
    reloj.avanzar(30);
    v.mostrarRectangulo(QRectF(0, 520, 100, 20), false);
    EXPECT_FALSE(v.desplazando());
    EXPECT_EQ(v.offsetContenido().y(), 500);
    EXPECT_EQ(v.offsetFinal(), v.offsetContenido());
}

TEST(ScrollView, LaRuedaMueveDentroDeLosBordesYUnaFilaHorizontalLaTomaDeLado) {
    auto rueda = [](QWidget& w, QPoint angulo) {
        QWheelEvent e(QPointF(50, 50), w.mapToGlobal(QPointF(50, 50)), QPoint(), angulo, Qt::NoButton,
                      Qt::NoModifier, Qt::NoScrollPhase, false);
        QCoreApplication::sendEvent(&w, &e);
    };
    ScrollView lista;
    lista.resize(300, 100);
    lista.setTamanoContenido({300, 1000});
    QSignalSpy reposos(&lista, &ScrollView::desplazamientoTerminado);
    rueda(lista, QPoint(0, -240));  // two notches down
    EXPECT_EQ(lista.offsetContenido(), QPointF(0, 120));
    rueda(lista, QPoint(0, 600));  // five up: held at the top
    EXPECT_EQ(lista.offsetContenido(), QPointF(0, 0));
    EXPECT_EQ(reposos.size(), 2);

    ScrollView fila;
    fila.resize(300, 40);
    fila.setTamanoContenido({900, 40});
    rueda(fila, QPoint(0, -120));
    EXPECT_EQ(fila.offsetContenido(), QPointF(60, 0));
}

// A notch of a mouse wheel moves the content as a desktop list does, the system's lines a notch
// (three unless set) of 20 points each, also when the system reports the wheel's raw steps as pixels
// beside it; a touchpad's fingers move it by the pixels they travel.
TEST(ScrollView, UnaMuescaMueveTresLineasYUnPanelTactilSusPixeles) {
    const QPointingDevice panel(QStringLiteral("touchpad"), 42, QInputDevice::DeviceType::TouchPad,
                                QPointingDevice::PointerType::Finger, QInputDevice::Capability::Scroll, 2, 0);
    auto rueda = [](QWidget& w, QPoint pixeles, QPoint angulo, Qt::ScrollPhase fase,
                    const QPointingDevice* dispositivo) {
        QWheelEvent e(QPointF(50, 50), w.mapToGlobal(QPointF(50, 50)), pixeles, angulo, Qt::NoButton,
                      Qt::NoModifier, fase, false, Qt::MouseEventNotSynthesized, dispositivo);
        QCoreApplication::sendEvent(&w, &e);
    };
    ScrollView lista;
    lista.resize(300, 300);
    lista.setTamanoContenido({300, 5000});
    const QPointingDevice* raton = QPointingDevice::primaryPointingDevice();
    const double muesca = QApplication::wheelScrollLines() * ScrollView::kAltoLineaRueda;
    EXPECT_EQ(muesca, 60);
    const struct {
        QPoint pixeles, angulo;
        Qt::ScrollPhase fase;
        const QPointingDevice* dispositivo;
        double bajada;
    } casos[] = {
        {{}, {0, -120}, Qt::NoScrollPhase, raton, muesca},
        {{0, -20}, {0, -120}, Qt::NoScrollPhase, raton, muesca},  // raw steps reported as pixels
        {{}, {0, -360}, Qt::NoScrollPhase, raton, 3 * muesca},
        {{}, {0, -40}, Qt::NoScrollPhase, raton, muesca / 3},  // a fine-stepped wheel: a third notch
        {{0, -7}, {0, -56}, Qt::NoScrollPhase, &panel, 7},
        {{0, -9}, {0, -72}, Qt::ScrollUpdate, raton, 9},  // a phase: fingers on a pad
    };
    for (const auto& caso : casos) {
        SCOPED_TRACE(caso.bajada);
        lista.setOffsetContenido({0, 1000});
        rueda(lista, caso.pixeles, caso.angulo, caso.fase, caso.dispositivo);
        EXPECT_DOUBLE_EQ(lista.offsetContenido().y(), 1000 + caso.bajada);
    }
}

}  // namespace
