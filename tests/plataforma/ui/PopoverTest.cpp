/*
 * Checks popovers at two levels. The first test feeds plain rectangles to the layout function and
 * compares arrow side, body and tip, with no widget involved. The fixture tests then present real
 * popovers over a 400 by 300 window with a button near its bottom, and follow them through
 * filling, clicks, moves of the anchor and closing. Positions in the widget tests follow from the
 * same arithmetic as the table: a 13-point arrow between anchor and body, and a 10-point margin at
 * the window edges.
 */
#include <QCoreApplication>
#include <QLabel>
#include <QPointer>
#include <QPushButton>
#include <QSignalSpy>
#include <QTest>

#include <gtest/gtest.h>

#include "plataforma/ui/DisposicionPopover.h"
#include "plataforma/ui/PopoverView.h"

using namespace ui;

namespace {

using D = DireccionFlecha;

// The anchor is in window coordinates and may have no size, which makes it a point. The arrow
// names the way it points, so the body lies on the opposite side: an arrow pointing up has its
// body below the anchor.
struct Caso {
    const char* nombre;
    QRectF ancla;
    QSizeF contenido;
    DireccionesFlecha permitidas;
    D flecha;
    QRectF cuerpo;
    QPointF punta;
};

// A 400 × 300 window; the popover keeps 10 points from its edges and its arrow is 13 high.
TEST(DisposicionPopover, DireccionCuerpoYPunta) {
    // In the first row the body starts at 40 + 13 = 53 and is centred at 200 - 60 = 140. In the
    // shrunk row, 40 - 13 leaves the bottom at 27, and the margin at 10 leaves 17 of the 80 points
    // of height. At the left edge, centring would give 5 - 60 = -55, so the body is held at 10 and
    // the tip moves to 33, away from the anchor's own x.
    const Caso casos[] = {
        {"below a point near the top",
         {200, 40, 0, 0},
         {120, 80},
         kCualquierDireccion,
         D::Arriba,
         {140, 53, 120, 80},
         {200, 40}},
        {"no room below: above",
         {200, 280, 0, 0},
         {120, 80},
         kCualquierDireccion,
         D::Abajo,
         {140, 187, 120, 80},
         {200, 280}},
        {"a button's top edge, pointing down",
         {180, 250, 40, 30},
         {150, 100},
         D::Abajo,
         D::Abajo,
         {125, 137, 150, 100},
         {200, 250}},
        {"only above allowed and no room: shrunk",
         {200, 40, 0, 0},
         {120, 80},
         D::Abajo,
         D::Abajo,
         {140, 10, 120, 17},
         {200, 40}},
        {"at the left edge: body held in, arrow off its corner",
         {5, 150, 0, 0},
         {120, 80},
         D::Arriba,
         D::Arriba,
         {10, 163, 120, 80},
         {33, 150}},
        {"to the right of the anchor",
         {50, 150, 0, 0},
         {100, 60},
         D::Izquierda,
         D::Izquierda,
         {63, 120, 100, 60},
         {50, 150}},
        {"wider than the window",
         {200, 40, 0, 0},
         {600, 80},
         D::Arriba,
         D::Arriba,
         {10, 53, 380, 80},
         {200, 40}},
        {"no direction given counts as any",
         {200, 40, 0, 0},
         {120, 80},
         {},
         D::Arriba,
         {140, 53, 120, 80},
         {200, 40}},
    };
    for (const Caso& c : casos) {
        SCOPED_TRACE(c.nombre);
        const auto d = disponerPopover(c.ancla, c.contenido, c.permitidas, QRectF(0, 0, 400, 300));
        EXPECT_EQ(d.flecha, c.flecha);
        EXPECT_EQ(d.cuerpo, c.cuerpo);
        EXPECT_EQ(d.punta, c.punta);
    }
}

struct VentanaConBoton : ::testing::Test {
    QWidget ventana;
    // The window must be declared first, because this initialiser uses it as parent; the window
    // then owns the button.
    QPushButton* ayuda = new QPushButton(&ventana);
    void SetUp() override {
        ventana.resize(400, 300);
        ayuda->setGeometry(180, 250, 40, 30);
        ventana.show();
    }
};

TEST_F(VentanaConBoton, SePresentaApuntandoAlBotonYSeRellenaConSuTamano) {
    // The guarded pointer turns null when the popover is deleted, which the end of the test relies
    // on.
    QPointer<PopoverView> p = new PopoverView;
    p->setColorFondo(QColor(46, 104, 143));
    p->setVistaOrigen(ayuda, QRectF(20, 0, 0, 0));  // middle of the top edge
    p->setTamanoContenido({150, 100});
    p->setDireccionesPermitidas(D::Abajo);
    double ancho = 0, alto = 0, flecha = 0;
    // The filler receives the body's size and the arrow's height. It runs before presentar
    // returns, so the captured locals can be read straight afterwards.
    p->presentar(ayuda, true, [&](PopoverView& pv, double w, double h, double f) {
        ancho = w, alto = h, flecha = f;
        auto* b = new QPushButton(pv.vista());
        b->setObjectName(QStringLiteral("siguiente"));
        b->setGeometry(int(w) - 60, int(h) - 30, 50, 20);
        b->show();
    });
    ASSERT_TRUE(p->presentado());
    EXPECT_EQ(ancho, 150);
    EXPECT_EQ(alto, 100);
    EXPECT_EQ(flecha, 13);
    EXPECT_EQ(p->geometry(), ventana.rect());
    // The tip is at (180 + 20, 250), so the body starts at 200 - 75 = 125 and 250 - 13 - 100 =
    // 137.
    EXPECT_EQ(p->vista()->geometry(), QRect(125, 137, 150, 100));
    // The arrow is painted in the popover's colour between the body and the button.
    const QImage img = ventana.grab().toImage();
    // Row 243 lies between the body's bottom at 237 and the button at 250: x 200 is inside the
    // arrow, x 150 is beside it.
    EXPECT_EQ(img.pixelColor(200, 243), QColor(46, 104, 143));
    EXPECT_NE(img.pixelColor(150, 243), QColor(46, 104, 143));

    // A button inside works and leaves the popover up; so does a press on the bubble itself.
    auto* siguiente = p->vista()->findChild<QPushButton*>(QStringLiteral("siguiente"));
    QSignalSpy pulsado(siguiente, &QPushButton::clicked);
    QTest::mouseClick(siguiente, Qt::LeftButton);
    QTest::mouseClick(p, Qt::LeftButton, {}, QPoint(200, 245));  // the arrow
    EXPECT_EQ(pulsado.size(), 1);
    EXPECT_TRUE(p->presentado());

    QSignalSpy cerrado(p.data(), &PopoverView::cerrado);
    QTest::mouseClick(p, Qt::LeftButton, {}, QPoint(20, 20));
    EXPECT_EQ(cerrado.size(), 1);
    EXPECT_FALSE(p->isVisible());
    // Deferred deletion waits for an event loop, which the test does not run, so the pending
    // deletes are delivered by hand.
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    EXPECT_TRUE(p.isNull());
}

TEST_F(VentanaConBoton, SigueAlBotonCuandoLaVentanaCambiaYCerrarDosVecesNoHaceNada) {
    QPointer<PopoverView> p = new PopoverView;
    p->setVistaOrigen(ayuda, QRectF(20, 0, 0, 0));
    p->setTamanoContenido({150, 100});
    p->setDireccionesPermitidas(D::Abajo);
    p->presentar(ayuda, false);
    ventana.resize(600, 400);
    ayuda->move(280, 350);
    p->recolocar();
    EXPECT_EQ(p->geometry(), QRect(0, 0, 600, 400));
    // The origin rectangle is relative to the button, so the tip moves with it: 280 + 20 = 300, at
    // the button's new top, 350.
    EXPECT_EQ(p->disposicion().punta, QPointF(300, 350));

    QSignalSpy cerrado(p.data(), &PopoverView::cerrado);
    p->cerrar(true);
    p->cerrar(true);
    EXPECT_EQ(cerrado.size(), 1);
}

}  // namespace

namespace {

// A content that wraps, narrowed to fit beside its anchor, gets the height its lines then need
// instead of the height asked for at its full width, which cut its last lines.
TEST_F(VentanaConBoton, UnContenidoEstrechadoCreceHastaSusLineas) {
    QPointer<PopoverView> p = new PopoverView;
    auto* texto =
        new QLabel(QStringLiteral("A help step long enough to wrap onto several lines once it "
                                  "is narrowed to the room left of its anchor"));
    texto->setWordWrap(true);
    // The font is set before measuring, because the height for a given width depends on it.
    texto->setFont(ventana.font());
    const int anchoPedido = 300;
    p->setVistaOrigen(ayuda, QRectF(0, 15, 0, 0));  // the button's left edge: 180 points to its left
    p->setTamanoContenido({anchoPedido, double(texto->heightForWidth(anchoPedido))});
    // A left-pointing arrow puts the body to the right of the anchor: from 180 + 13 = 193 to the
    // margin at 390 there are 197 points, fewer than the 300 asked for.
    p->setDireccionesPermitidas(D::Izquierda);
    p->setContenido(texto);
    p->presentar(ayuda, false);
    ASSERT_TRUE(p->presentado());
    // Without real narrowing the height check below would prove nothing.
    ASSERT_LT(texto->width(), anchoPedido);
    EXPECT_GE(texto->height(), texto->heightForWidth(texto->width()));
    p->cerrar(false);
}

}  // namespace
