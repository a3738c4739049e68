#include <QTest>

#include <gtest/gtest.h>

#include "vistas/PruebaWidgets.h"
#include "vistas/fondos/FondoView.h"
#include "vistas/fondos/SombraCeldaView.h"
#include "vistas/fondos/SombraExteriorView.h"
#include "vistas/fondos/SombraPanelAfinadorView.h"
#include "vistas/fondos/SombraView.h"
#include "vistas/fondos/internal/SombraInterior.h"
#include "vistas/fondos/testFondo.h"

namespace {

using namespace vistas;
using prueba::en;
using prueba::foto;

bool parecidoNegro(const QColor& c) {
    return c.red() < 10 && c.green() < 10 && c.blue() < 10;
}

TEST(Fondos, ElFondoReenviaSegunSuModo) {
    struct Caso {
        int modo;
        QPointF velocidad;
        bool reenviada;
    } casos[] = {
        {0, {10, 50}, true},  {0, {50, 10}, false}, {0, {30, 30}, false},
        {1, {10, 50}, false}, {1, {50, 10}, true},  {1, {30, 30}, false},
        {2, {10, 50}, false}, {2, {50, 10}, false}, {255, {0, 90}, false},
    };
    for (const Caso& c : casos) {
        FondoView fondo;
        prueba::DelegadoGrabador delegado;
        fondo.setPanDelegate(&delegado);
        fondo.setModoPanDelegate(static_cast<std::uint8_t>(c.modo));
        prueba::PanFijo pan(c.velocidad);
        EXPECT_EQ(fondo.handlePanGesture(pan), c.reenviada) << c.modo << " " << c.velocidad.x();
        EXPECT_EQ(delegado.estados.size(), c.reenviada ? 1u : 0u);
    }
    // No delegate: nothing happens.
    FondoView solo;
    prueba::PanFijo pan({0, 50});
    EXPECT_FALSE(solo.handlePanGesture(pan));
    EXPECT_EQ(solo.modoPanDelegate(), 0);
    EXPECT_EQ(en(foto(solo), {5, 5}), QColor(34, 34, 36));
}

TEST(Fondos, LaSombraInteriorOscureceSobreTodoElBordeDeArriba) {
    SombraView sombra;
    sombra.resize(100, 60);
    const QImage img = foto(sombra);
    const int arriba = en(img, {50, 0.5}).alpha();
    const int abajo = en(img, {50, 59.5}).alpha();
    const int izquierda = en(img, {0.5, 30}).alpha();
    EXPECT_GT(arriba, 100);
    EXPECT_GT(arriba, abajo);
    EXPECT_GT(izquierda, abajo);
    EXPECT_EQ(en(img, {50, 30}).alpha(), 0);  // the middle stays clear
    EXPECT_EQ(qAlpha(img.pixel(0, 0)), 0);    // outside the rounded corner
    EXPECT_TRUE(parecidoNegro(en(img, {50, 0.5})));
}

// A large panel's shadow is drawn from its edge bands only; it must be the picture blurred whole, on
// wide, tall, capsule, fractional and scaled panels, and on ones too small to have a middle.
TEST(Fondos, LaSombraInteriorPorBandasEsLaSombraEntera) {
    struct Caso {
        QSizeF tamano;
        double radio;
        double escala;
    };
    const Caso casos[] = {{{400, 240}, 4, 1},     {{400, 240}, 4, 2},   {{333.5, 201.25}, 4, 1.5},
                          {{600, 18}, 4, 2},      {{16, 300}, 4, 1},    {{160, 40}, 20, 2},
                          {{40, 160}, 20, 1},     {{30, 30}, 4, 2},     {{1, 1}, 4, 3},
                          {{250.75, 90.5}, 0, 1}, {{1000, 700}, 12, 2}, {{37, 500}, 4, 1.25}};
    for (const Caso& c : casos) {
        const QImage bandas = internal::sombraInterior(c.tamano, c.radio, c.escala);
        const QImage entera = internal::sombraInteriorEntera(c.tamano, c.radio, c.escala);
        EXPECT_TRUE(bandas == entera) << c.tamano.width() << "x" << c.tamano.height() << " @" << c.escala;
    }
}

TEST(Fondos, ElPanelDelAfinadorEsUnaCapsula) {
    SombraPanelAfinadorView capsula;
    capsula.resize(160, 40);
    EXPECT_DOUBLE_EQ(capsula.radioEsquinas(), 20);
    EXPECT_FALSE(capsula.contorno().contains(QPointF(4, 4)));  // the end is a semicircle
    EXPECT_TRUE(capsula.contorno().contains(QPointF(20, 2)));
    SombraView rectangulo;
    rectangulo.resize(160, 40);
    EXPECT_TRUE(rectangulo.contorno().contains(QPointF(4, 4)));
    SombraPanelAfinadorView plano;  // no size: nothing to draw, nothing to crash on
    plano.resize(0, 0);
    EXPECT_TRUE(plano.contorno().isEmpty());
}

TEST(Fondos, LaSombraDeCeldaGuardaSuPrimerTamano) {
    SombraCeldaView s;
    s.resize(50, 20);
    s.show();
    s.resize(200, 80);
    EXPECT_EQ(s.tamanoGradiente(), QSizeF(50, 20));
    const QImage img = foto(s);
    EXPECT_TRUE(prueba::parecido(en(img, {10, 0.2}), QColor(102, 102, 102)));
    EXPECT_TRUE(prueba::parecido(en(img, {10, 19.8}), QColor(220, 220, 225), 4));
    EXPECT_EQ(en(img, {100, 40}).alpha(), 0);
}

TEST(Fondos, LaSombraExteriorCaeFueraDeLaVista) {
    QWidget padre;
    padre.resize(100, 100);
    padre.setAutoFillBackground(true);
    padre.setPalette(QPalette(Qt::white));
    // The shadow is of the bounds, whatever the view paints: none without a background...
    auto* s = new SombraExteriorView(&padre);
    s->setGeometry(20, 20, 40, 40);
    // ...and the background it is given covers the shadow beneath it.
    auto* conFondo = new SombraExteriorView(&padre);
    conFondo->setGeometry(20, 70, 20, 20);
    conFondo->setAutoFillBackground(true);
    conFondo->setPalette(QPalette(Qt::red));
    padre.show();
    const QImage img = foto(padre, 1);
    const auto gris = [&](int x, int y) { return img.pixelColor(x, y).value(); };
    EXPECT_LT(gris(61, 50), 235);  // just right of the view
    EXPECT_LT(gris(40, 61), 235);  // just below it
    EXPECT_EQ(gris(40, 16), 255);  // nothing above: the offset is (1, 1)
    EXPECT_EQ(gris(16, 40), 255);
    EXPECT_EQ(gris(90, 90), 255);
    EXPECT_EQ(img.pixelColor(30, 80), QColor(Qt::red));
    EXPECT_LT(gris(41, 80), 235);
}

TEST(Fondos, LaRejillaDePruebaTieneCincoPorCincoCuadros) {
    testFondo t;
    t.resize(100, 80);
    const QImage img = foto(t, 1);
    int lineas = 0;
    for (int x = 0; x < 100; ++x)
        lineas += qAlpha(img.pixel(x, 40)) > 0 && (x == 0 || qAlpha(img.pixel(x - 1, 40)) == 0);
    EXPECT_EQ(lineas, 6);
}

}  // namespace
