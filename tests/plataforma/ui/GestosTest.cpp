/*
 * Drives the pan and tap recognizers and checks the states they report and the points they
 * measure. Some tests call presionar, mover and soltar with explicit times in milliseconds, which
 * makes velocities exact; others send mouse events through a widget to cover that path too.
 * Reported states are collected in vectors from the recognizer's signal, and the last test passes
 * them through a forwarder to a delegate.
 */
#include <QTest>
#include <QTransform>
#include <QWidget>

#include <gtest/gtest.h>

#include <vector>

#include "plataforma/ui/GestoPan.h"
#include "plataforma/ui/GestoToque.h"
#include "plataforma/ui/PanDelegate.h"
#include "plataforma/ui/ReenviadorPan.h"
#include "plataforma/ui/SistemaCoordenadas.h"

using namespace ui;

namespace {

// A widget whose own system is mirrored and scrolled by 100, as a left-handed neck.
struct VistaEspejo : QWidget, SistemaCoordenadas {
    // With width 300, a widget x of 150 becomes 300 - 150 + 100 = 250.
    QPointF mapearDesdeWidget(QPointF p) const override { return {width() - p.x() + 100, p.y()}; }
    // Vectors only change sign: the width and the scroll offset move positions, not differences
    // between them.
    QPointF mapearVectorDesdeWidget(QPointF v) const override { return {-v.x(), v.y()}; }
};

struct Grabador : PanDelegate {
    std::vector<EstadoGesto> estados;
    // The state is copied at each call, since the same gesture object goes on to change it.
    void procesarPanGesture(GestoPan& g) override { estados.push_back(g.estado()); }
};

TEST(GestoPan, ComienzaTrasDiezPuntosYMideEnCadaSistema) {
    VistaEspejo v;
    v.resize(300, 100);
    GestoPan pan(&v);
    std::vector<EstadoGesto> vistos;
    QObject::connect(&pan, &GestoPan::accion, [&](GestoPan* g) { vistos.push_back(g->estado()); });

    const QPointF origen = v.mapToGlobal(QPointF(50, 50));
    pan.presionar(origen, 0);
    // Five points is still short of the distance needed to begin, so nothing is reported.
    pan.mover(origen + QPointF(5, 0), 5);
    EXPECT_TRUE(vistos.empty());
    // Constant 1 point per millisecond to the right: 1000 points per second.
    for (int ms = 10; ms <= 100; ms += 10)
        pan.mover(origen + QPointF(ms, 0), ms);
    ASSERT_FALSE(vistos.empty());
    EXPECT_EQ(vistos.front(), EstadoGesto::Comenzado);
    EXPECT_EQ(vistos.back(), EstadoGesto::Cambiado);
    EXPECT_NEAR(pan.velocidadGlobal().x(), 1000, 1e-6);
    EXPECT_NEAR(pan.velocidadEn(&v).x(), -1000, 1e-6);  // mirrored system
    // Translation counts from the press, not from where the pan began, and is mirrored like the
    // velocity.
    EXPECT_NEAR(pan.traslacionEn(&v).x(), -(pan.ubicacionGlobal() - origen).x(), 1e-9);
    const QPointF local = v.mapFromGlobal(pan.ubicacionGlobal());
    EXPECT_NEAR(pan.ubicacionEn(&v).x(), 300 - local.x() + 100, 1e-9);

    pan.soltar(pan.ubicacionGlobal(), 110);
    EXPECT_EQ(vistos.back(), EstadoGesto::Terminado);
}

TEST(GestoPan, UnDedoQueSeParaAntesDeLevantarseNoDejaVelocidad) {
    GestoPan pan;
    pan.presionar({0, 0}, 0);
    for (int ms = 10; ms <= 50; ms += 10)
        pan.mover({ms * 2.0, 0}, ms);
    // The finger moved at 2 points per millisecond until 50, then stayed at x = 100 for 350 ms.
    // The release time alone must bring the velocity to zero.
    pan.soltar({100, 0}, 400);
    EXPECT_EQ(pan.estado(), EstadoGesto::Terminado);
    EXPECT_NEAR(pan.velocidadGlobal().x(), 0, 1e-9);
}

TEST(GestoPan, EventosDeRatonDelWidget) {
    QWidget w;
    w.resize(200, 200);
    GestoPan pan(&w);
    std::vector<EstadoGesto> vistos;
    QObject::connect(&pan, &GestoPan::accion, [&](GestoPan* g) { vistos.push_back(g->estado()); });
    QTest::mousePress(&w, Qt::LeftButton, {}, QPoint(20, 20));
    QTest::mouseMove(&w, QPoint(20, 60));
    QTest::mouseMove(&w, QPoint(20, 90));
    QTest::mouseRelease(&w, Qt::LeftButton, {}, QPoint(20, 90));
    // The press reports nothing; the two moves and the release give one state each, as the first
    // move of 40 points is already enough to begin.
    ASSERT_EQ(vistos.size(), 3u);
    EXPECT_EQ(vistos[0], EstadoGesto::Comenzado);
    EXPECT_EQ(vistos[2], EstadoGesto::Terminado);
    // From y = 20 to y = 90, still readable after the end.
    EXPECT_EQ(pan.traslacionEn(&w), QPointF(0, 70));
}

TEST(GestoPan, OcultarLaVistaCancelaLaPanEnCurso) {
    QWidget w;
    w.resize(200, 200);
    w.show();
    GestoPan pan(&w);
    std::vector<EstadoGesto> vistos;
    QObject::connect(&pan, &GestoPan::accion, [&](GestoPan* g) { vistos.push_back(g->estado()); });
    pan.presionar(w.mapToGlobal(QPointF(10, 10)), 0);
    pan.mover(w.mapToGlobal(QPointF(10, 40)), 10);
    // The 30-point move has begun the pan, so hiding must close it with a second and last state;
    // no release is sent.
    w.hide();
    ASSERT_EQ(vistos.size(), 2u);
    EXPECT_EQ(vistos.back(), EstadoGesto::Cancelado);
}

TEST(GestoToque, UnToqueQuietoSeReconoceYUnArrastreNo) {
    QWidget w;
    w.resize(200, 200);
    GestoToque toque(&w);
    std::vector<QPointF> puntos;
    QObject::connect(&toque, &GestoToque::reconocido,
                     [&](GestoToque* t) { puntos.push_back(t->ubicacionEn(&w)); });
    QTest::mouseClick(&w, Qt::LeftButton, {}, QPoint(30, 40));
    ASSERT_EQ(puntos.size(), 1u);
    EXPECT_EQ(puntos[0], QPointF(30, 40));
    QTest::mousePress(&w, Qt::LeftButton, {}, QPoint(30, 40));
    QTest::mouseMove(&w, QPoint(30, 60));
    QTest::mouseRelease(&w, Qt::LeftButton, {}, QPoint(30, 60));
    // Still the one from the click: the 20-point drag adds no tap.
    EXPECT_EQ(puntos.size(), 1u);
}

TEST(ReenviadorPan, UnaPanReenviadaRecibeSuFinAunqueAcabeQuieta) {
    Grabador receptor;
    ReenviadorPan r(ReenviadorPan::Direccion::Vertical);
    r.setPanDelegate(&receptor);
    GestoPan pan;
    // The forwarder sees each state the pan reports, in order, and decides which reach the
    // receiver.
    QObject::connect(&pan, &GestoPan::accion, [&](GestoPan* g) { r.procesar(*g, nullptr); });
    pan.presionar({0, 0}, 0);
    for (int ms = 10; ms <= 60; ms += 10)
        pan.mover({0, ms * 1.0}, ms);  // vertical: forwarded
    // The end arrives with zero velocity, so direction can't be judged from it; the receiver must
    // still get it because it was given the beginning.
    pan.soltar({0, 60}, 500);          // rested: no velocity
    ASSERT_GE(receptor.estados.size(), 2u);
    EXPECT_EQ(receptor.estados.front(), EstadoGesto::Comenzado);
    EXPECT_EQ(receptor.estados.back(), EstadoGesto::Terminado);

    // A horizontal pan never goes on, nor does its end.
    receptor.estados.clear();
    // The same pan and forwarder are reused, with times going on from 1000, so the vertical choice
    // made before must not carry over.
    pan.presionar({0, 0}, 1000);
    for (int ms = 10; ms <= 60; ms += 10)
        pan.mover({ms * 1.0, 0}, 1000 + ms);
    pan.soltar({60, 0}, 1070);
    EXPECT_TRUE(receptor.estados.empty());
}

}  // namespace
