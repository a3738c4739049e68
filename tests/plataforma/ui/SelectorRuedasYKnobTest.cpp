#include <gtest/gtest.h>

#include <QListWidget>
#include <QPushButton>
#include <QSignalSpy>
#include <QTest>

#include <cmath>
#include <numbers>

#include "plataforma/ui/ControlKnob.h"
#include "plataforma/ui/GestoPan.h"
#include "plataforma/ui/SelectorRuedas.h"

namespace ui {
namespace {

struct Picker {
    Picker() {
        pantalla.resize(375, 667);
        s.setColumnas({{{"a", "b", "c"}, 0.5}, {{"/"}, 0.2}, {{"1", "2"}, 0.2}});
        s.setTituloBoton("Aceptar");
    }
    QWidget pantalla;
    SelectorRuedas s;
};

// A wheel turned by the user is reported; a program's choice is not; the button accepts and closes.
TEST(SelectorRuedas, InformaDeLaRuedaDelUsuarioYAceptaConElBoton) {
    Picker p;
    QSignalSpy elegidas(&p.s, &SelectorRuedas::filaElegida);
    QSignalSpy aceptados(&p.s, &SelectorRuedas::aceptado);
    p.s.seleccionarFila(0, 2);
    p.s.seleccionarFila(2, 7);  // no such row
    EXPECT_EQ(elegidas.count(), 0);
    EXPECT_EQ(p.s.filaSeleccionada(0), 2);
    EXPECT_EQ(p.s.filaSeleccionada(2), -1);
    EXPECT_EQ(p.s.filaSeleccionada(5), -1);
    p.s.presentar(&p.pantalla);
    ASSERT_TRUE(p.s.presentado());
    EXPECT_EQ(p.s.parentWidget(), &p.pantalla);
    EXPECT_EQ(p.s.marcoPanel(), QRect(0, 667 - 260, 375, 260));
    EXPECT_EQ(p.s.columna(0)->width(), 187);
    p.s.columna(2)->setCurrentRow(1);
    ASSERT_EQ(elegidas.count(), 1);
    EXPECT_EQ(elegidas[0][0].toInt(), 2);
    EXPECT_EQ(elegidas[0][1].toInt(), 1);
    p.s.botonAceptar()->click();
    EXPECT_EQ(aceptados.count(), 1);
    EXPECT_FALSE(p.s.presentado());
}

// A press outside the panel closes the picker without accepting; one on the panel does not.
TEST(SelectorRuedas, UnToqueFueraCierraSinAceptar) {
    Picker p;
    QSignalSpy aceptados(&p.s, &SelectorRuedas::aceptado);
    QSignalSpy cerrados(&p.s, &SelectorRuedas::cerrado);
    p.s.presentar(&p.pantalla);
    QTest::mousePress(&p.s, Qt::LeftButton, {}, QPoint(100, 600));
    EXPECT_TRUE(p.s.presentado());
    QTest::mousePress(&p.s, Qt::LeftButton, {}, QPoint(100, 100));
    EXPECT_FALSE(p.s.presentado());
    EXPECT_EQ(cerrados.count(), 1);
    EXPECT_EQ(aceptados.count(), 0);
}

// The knob's own drag turns it clockwise for positive angles and keeps counting past a whole turn.
TEST(ControlKnob, UnArrastreCircularAcumulaElAnguloSinEnvolver) {
    ControlKnob k;
    k.resize(200, 200);
    QSignalSpy valores(&k, &ControlKnob::valorCambiado);
    const auto punto = [&](double grados) {
        const double a = grados * std::numbers::pi / 180;
        return k.mapToGlobal(QPointF(100 + 80 * std::sin(a), 100 - 80 * std::cos(a)));
    };
    double ms = 0;
    k.gestoPan()->presionar(punto(0), ms);
    for (double g = 20; g <= 740; g += 20)
        k.gestoPan()->mover(punto(g), ms += 16);
    k.gestoPan()->soltar(punto(740), ms += 16);
    // Recognised at 20 degrees; 720 degrees follow.
    EXPECT_NEAR(k.posicion(), 4 * std::numbers::pi, 1e-4);
    EXPECT_EQ(valores.count(), 36);
    EXPECT_FLOAT_EQ(valores.last()[0].toFloat(), k.posicion());
    EXPECT_DOUBLE_EQ(k.radioKnob(), 0.475 * 200);
    k.setPosicion(0.5f);
    EXPECT_EQ(valores.count(), 36);
}

}  // namespace
}  // namespace ui
