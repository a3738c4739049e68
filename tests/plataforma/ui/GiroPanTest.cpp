#include <QWidget>

#include <gtest/gtest.h>

#include <cmath>
#include <numbers>

#include "plataforma/ui/GestoPan.h"
#include "plataforma/ui/GiroPan.h"
#include "plataforma/ui/PanDelegate.h"
#include "plataforma/ui/ReenviadorPan.h"

namespace {

using ui::GiroPan;
constexpr double pi = std::numbers::pi;

TEST(GiroPan, LaDiferenciaVaPorElCaminoCorto) {
    struct Caso {
        double desde, hasta, d;
    } casos[] = {
        {0, 0.5, 0.5},
        {0.5, 0, -0.5},
        {pi - 0.1, -pi + 0.1, 0.2},  // across the -x axis, clockwise
        {-pi + 0.1, pi - 0.1, -0.2},
        {0, pi, pi},
        {0, -pi, pi},  // half a turn counts as +pi
        {0.2, 0.2 + 4 * pi, 0},
    };
    for (const Caso& c : casos)
        EXPECT_NEAR(GiroPan::diferencia(c.desde, c.hasta), c.d, 1e-12) << c.desde << " -> " << c.hasta;
}

// A knob that turns by the angle the finger sweeps around its centre, for its own pans and for the
// ones its neighbours forward.
class Perilla : public QWidget, public ui::PanDelegate {
  public:
    Perilla() {
        resize(100, 100);
        connect(&pan, &ui::GestoPan::accion, this, [this](ui::GestoPan* g) { procesarPanGesture(*g); });
    }
    void procesarPanGesture(ui::GestoPan& g) override { giro += seguidor.procesar(g, this, {50, 50}); }
    ui::GestoPan pan{this};
    GiroPan seguidor;
    double giro = 0;
};

// Three quarters of a turn clockwise around a point, starting on its left: it crosses the -x axis.
void girar(ui::GestoPan& p, QPointF centro) {
    for (int i = 0; i <= 30; ++i) {
        const double a = pi - 0.3 + (1.5 * pi) * i / 30.0;  // from just above the left, clockwise
        const QPointF punto = centro + 40 * QPointF(std::cos(a), std::sin(a));
        if (i == 0)
            p.presionar(punto, 0);
        else
            p.mover(punto, 10.0 * i);
    }
    p.soltar(centro + 40 * QPointF(std::cos(pi - 0.3 + 1.5 * pi), std::sin(pi - 0.3 + 1.5 * pi)), 310);
}

TEST(GiroPan, UnaPanReenviadaGiraComoUnaPropia) {
    Perilla propia;
    propia.show();
    const QPointF centro = propia.mapToGlobal(QPointF(50, 50));
    girar(propia.pan, centro);
    // The recogniser starts 10 points in, so a little of the sweep is before it begins.
    EXPECT_GT(propia.giro, 1.3 * pi);
    EXPECT_LT(propia.giro, 1.5 * pi + 1e-9);
    EXPECT_FALSE(propia.seguidor.enCurso());

    // The same finger path over a button beside the knob, forwarded: measured around the knob's
    // centre, it turns the knob by the same angle.
    Perilla otra;
    QWidget boton;
    boton.resize(40, 40);
    otra.show();
    boton.show();
    ui::GestoPan panBoton(&boton);
    ui::ReenviadorPan reenviador;  // a button forwards mostly vertical motion
    reenviador.setPanDelegate(&otra);
    QObject::connect(&panBoton, &ui::GestoPan::accion,
                     [&](ui::GestoPan* g) { reenviador.procesar(*g, &boton); });
    // Down the left side first, so the first move is mostly vertical and the pan goes on.
    girar(panBoton, otra.mapToGlobal(QPointF(50, 50)));
    EXPECT_NEAR(otra.giro, propia.giro, 0.02);
}

TEST(GiroPan, UnPuntoEnElCentroNoTieneDireccion) {
    Perilla p;
    p.show();
    const QPointF c = p.mapToGlobal(QPointF(50, 50));
    p.pan.presionar(c + QPointF(0, 0), 0);
    p.pan.mover(c + QPointF(0, 12), 10);   // begins 12 below the centre
    p.pan.mover(c + QPointF(0.2, 0), 20);  // through the centre: skipped
    p.pan.mover(c + QPointF(-12, 0), 30);  // a quarter turn clockwise from straight down
    EXPECT_NEAR(p.giro, pi / 2, 1e-9);
    EXPECT_TRUE(std::isfinite(p.giro));
}

}  // namespace
