#include <gtest/gtest.h>

#include <QApplication>
#include <QListWidget>
#include <QPushButton>
#include <QSignalSpy>
#include <QTest>
#include <QWheelEvent>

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
    const int alto = int(SelectorRuedas::kAltoBarra + SelectorRuedas::kAltoRuedas);
    EXPECT_EQ(alto, 44 + 7 * 36);
    EXPECT_EQ(p.s.marcoPanel(), QRect(0, 667 - alto, 375, alto));
    EXPECT_EQ(p.s.columna(0)->width(), 187);
    p.s.columna(2)->setCurrentRow(1);
    ASSERT_EQ(elegidas.count(), 1);
    EXPECT_EQ(elegidas[0][0].toInt(), 2);
    EXPECT_EQ(elegidas[0][1].toInt(), 1);
    p.s.botonAceptar()->click();
    EXPECT_EQ(aceptados.count(), 1);
    EXPECT_FALSE(p.s.presentado());
}

// The selected rows of every wheel stand on one line across the picker, the middle of the wheels,
// whatever row each holds (the first, the last, the only one).
TEST(SelectorRuedas, LasFilasElegidasQuedanEnUnaLinea) {
    Picker p;
    p.s.presentar(&p.pantalla);
    for (auto [a, c] : {std::pair{0, 0}, {2, 1}, {1, 0}}) {
        p.s.seleccionarFila(0, a);
        p.s.seleccionarFila(1, 0);
        p.s.seleccionarFila(2, c);
        const int medio =
            p.s.marcoPanel().y() + int(SelectorRuedas::kAltoBarra + SelectorRuedas::kAltoRuedas / 2);
        for (int col = 0; col < 3; ++col) {
            QListWidget* l = p.s.columna(col);
            const QRect r = l->visualItemRect(l->currentItem());
            const QPoint centro = l->viewport()->mapTo(&p.pantalla, r.center());
            EXPECT_NEAR(centro.y(), medio, 1) << a << " " << c << " column " << col;
            // What stands on that line is the selected row.
            EXPECT_EQ(l->indexAt(l->viewport()->mapFrom(&p.pantalla, QPoint(centro.x(), medio))).row(),
                      l->currentRow());
        }
    }
}

// The mouse wheel turns a wheel row by row, choosing as it goes (as a drag does), and keeps the
// choice on the middle line; it stops at either end.
TEST(SelectorRuedas, LaRuedaDelRatonElige) {
    Picker p;
    p.s.presentar(&p.pantalla);
    p.s.seleccionarFila(0, 0);
    QSignalSpy elegidas(&p.s, &SelectorRuedas::filaElegida);
    QListWidget* l = p.s.columna(0);
    auto girar = [&](int delta) {
        const QPointF pos = l->viewport()->rect().center();
        QWheelEvent e(pos, l->viewport()->mapToGlobal(pos), QPoint(), QPoint(0, delta), Qt::NoButton,
                      Qt::NoModifier, Qt::NoScrollPhase, false);
        QApplication::sendEvent(l->viewport(), &e);
    };
    girar(-120);
    EXPECT_EQ(p.s.filaSeleccionada(0), 1);
    ASSERT_EQ(elegidas.count(), 1);
    EXPECT_EQ(elegidas[0][1].toInt(), 1);
    girar(-240);
    EXPECT_EQ(p.s.filaSeleccionada(0), 2);
    girar(120);
    EXPECT_EQ(p.s.filaSeleccionada(0), 1);
    const int medio =
        p.s.marcoPanel().y() + int(SelectorRuedas::kAltoBarra + SelectorRuedas::kAltoRuedas / 2);
    const QRect r = l->visualItemRect(l->currentItem());
    EXPECT_NEAR(l->viewport()->mapTo(&p.pantalla, r.center()).y(), medio, 1);
}

// A drag turns a wheel and chooses the row that stops on the middle line; a tap chooses the row
// tapped.
TEST(SelectorRuedas, UnArrastreOUnToqueEligen) {
    Picker p;
    p.s.setColumnas({{{"a", "b", "c", "d", "e"}, 0.5}});
    p.s.presentar(&p.pantalla);
    p.s.seleccionarFila(0, 0);
    QSignalSpy elegidas(&p.s, &SelectorRuedas::filaElegida);
    QWidget* v = p.s.columna(0)->viewport();
    const QPoint inicio = v->mapToGlobal(p.s.columna(0)->visualItemRect(p.s.columna(0)->item(0)).center());
    QTest::mousePress(v, Qt::LeftButton, {}, v->mapFromGlobal(inicio));
    for (int dy = 10; dy <= 75; dy += 13)  // two rows and a bit upwards
        QTest::mouseMove(v, v->mapFromGlobal(inicio - QPoint(0, dy)));
    QTest::mouseRelease(v, Qt::LeftButton, {}, v->mapFromGlobal(inicio - QPoint(0, 75)));
    EXPECT_EQ(p.s.filaSeleccionada(0), 2);
    ASSERT_EQ(elegidas.count(), 1);
    EXPECT_EQ(elegidas[0][1].toInt(), 2);

    QListWidget* l = p.s.columna(0);
    QTest::mouseClick(v, Qt::LeftButton, {}, l->visualItemRect(l->item(4)).center());
    EXPECT_EQ(p.s.filaSeleccionada(0), 4);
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
