#include <gtest/gtest.h>

#include <QAbstractScrollArea>
#include <QApplication>
#include <QCheckBox>
#include <QLabel>
#include <QScrollBar>
#include <QTest>
#include <QWheelEvent>

#include "acordes/OpcionesPosicionesAcordeViewController.h"
#include "plataforma/ui/Interruptor.h"
#include "plataforma/ui/ScrollView.h"

namespace {

using acordes::OpcionesPosicionesAcordeViewController;

struct Receptor : acordes::OpcionesPosicionesAcordeViewDelegate {
    void ActualizarOpcionesPosicionesAcorde(const motorAcordes::OpcionesPosicionesAcorde& o) override {
        recibidas.push_back(o);
    }
    std::vector<motorAcordes::OpcionesPosicionesAcorde> recibidas;
};

// The sheet at the size a phone upright gives it, shown, its rows at the top.
struct Hoja {
    explicit Hoja(QSize tamano = {225, 150}) {
        hoja.setDelegado(&receptor);
        hoja.resize(tamano);
        hoja.cargarVistaSiHaceFalta();
        hoja.show();
        QApplication::processEvents();
        filas = hoja.findChild<ui::ScrollView*>(QStringLiteral("filasOpciones"));
    }
    // Whether a finger reaches the switch: what lies under its middle is the switch.
    bool alAlcance(int i) const {
        QAbstractButton* s = hoja.interruptor(i);
        const QPoint centro = s->mapTo(&hoja, s->rect().center());
        return hoja.childAt(centro) == s && filas->geometry().contains(centro);
    }
    OpcionesPosicionesAcordeViewController hoja;
    Receptor receptor;
    ui::ScrollView* filas = nullptr;
};

}  // namespace

// The sheet's options are the application's own switches, with no desktop check box and no desktop
// scroll bar: on a phone upright only some rows show, and the rest are reached by the wheel or a drag
// on the rows, as on the settings screen.
TEST(OpcionesPosicionesAcorde, InterruptoresPropiosYFilasQueSeDesplazanSinBarra) {
    Hoja h;
    ASSERT_NE(h.filas, nullptr);
    EXPECT_TRUE(h.hoja.findChildren<QCheckBox*>().isEmpty());
    for (auto* barra : h.hoja.findChildren<QScrollBar*>())
        EXPECT_FALSE(barra->isVisible()) << barra->objectName().toStdString();
    EXPECT_TRUE(h.hoja.findChildren<QAbstractScrollArea*>().isEmpty());
    for (int i = 0; i < 6; ++i) {
        SCOPED_TRACE(i);
        EXPECT_NE(qobject_cast<ui::Interruptor*>(h.hoja.interruptor(i)), nullptr);
        // Each row's label ends short of its switch.
        auto* s = h.hoja.interruptor(i);
        for (auto* l : s->parentWidget()->findChildren<QLabel*>())
            if (l->geometry().intersects(QRect(0, s->y(), s->x(), s->height()))) {
                EXPECT_LT(l->geometry().right(), s->x());
            }
    }
    EXPECT_TRUE(h.alAlcance(0));
    ASSERT_FALSE(h.alAlcance(5));

    // A wheel over the rows brings the last option up.
    for (int n = 0; n < 6 && !h.alAlcance(5); ++n) {
        const QPointF p(h.filas->width() / 2.0, h.filas->height() / 2.0);
        QWheelEvent rueda(p, h.filas->mapToGlobal(p), {}, QPoint(0, -120), Qt::NoButton, Qt::NoModifier,
                          Qt::NoScrollPhase, false);
        QApplication::sendEvent(h.filas, &rueda);
        QApplication::processEvents();
    }
    EXPECT_TRUE(h.alAlcance(5));

    // A drag down on a row's label takes the first option back into view, and toggles nothing.
    h.filas->setOffsetContenido(h.filas->offsetMaximo());
    QApplication::processEvents();
    ASSERT_FALSE(h.alAlcance(0));
    QWidget* etiqueta = h.hoja.findChild<QLabel*>(QStringLiteral("UsoPulgarLabel"));
    ASSERT_NE(etiqueta, nullptr);
    QPoint p = etiqueta->rect().center();
    QTest::mousePress(etiqueta, Qt::LeftButton, {}, p);
    for (int paso = 0; paso < 30; ++paso) {
        p += QPoint(0, 10);
        QMouseEvent mover(QEvent::MouseMove, p, etiqueta->mapToGlobal(p), Qt::NoButton, Qt::LeftButton,
                          Qt::NoModifier);
        QApplication::sendEvent(etiqueta, &mover);
        QTest::qWait(5);
    }
    QTest::mouseRelease(etiqueta, Qt::LeftButton, {}, p);
    QTest::qWait(400);
    EXPECT_TRUE(h.alAlcance(0));
    for (int i = 0; i < 6; ++i)
        EXPECT_FALSE(h.hoja.interruptor(i)->isChecked()) << i;
}

// A tap on a switch turns its option, and the sheet reports all six when it goes; options set before
// it shows are what the switches show.
TEST(OpcionesPosicionesAcorde, UnToqueCambiaLaOpcionYLaHojaLaInforma) {
    Hoja h;
    motorAcordes::OpcionesPosicionesAcorde o;
    o.configPosicionSonoridadDisonante = true;
    h.hoja.setOpciones(o);
    EXPECT_TRUE(h.hoja.interruptor(4)->isChecked());
    QAbstractButton* cuerdas = h.hoja.interruptor(1);
    QTest::mouseClick(cuerdas, Qt::LeftButton, {}, cuerdas->rect().center());
    EXPECT_TRUE(cuerdas->isChecked());
    h.hoja.viewWillDisappear(false);
    ASSERT_EQ(h.receptor.recibidas.size(), 1u);
    EXPECT_TRUE(h.receptor.recibidas[0].configPosicionCuerdasEnMedioSinUsar);
    EXPECT_TRUE(h.receptor.recibidas[0].configPosicionSonoridadDisonante);
    EXPECT_FALSE(h.receptor.recibidas[0].configPosicionUsoPulgar);
}
