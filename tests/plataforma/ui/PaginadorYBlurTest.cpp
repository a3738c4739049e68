#include <QSignalSpy>
#include <QTest>

#include <gtest/gtest.h>

#include "plataforma/animacion/ConductorAnimacionVirtual.h"
#include "plataforma/ui/BlurView.h"
#include "plataforma/ui/PaginadorView.h"

using namespace ui;

namespace {

TEST(PaginadorView, PaginasDelAnchoDeLaVistaYUnaEleccionDelProgramaSeAvisaComoLaDelUsuario) {
    animacion::ConductorAnimacionVirtual reloj;
    PaginadorView p;
    p.resize(300, 200);
    p.setNumeroPaginas(5);
    p.show();
    QSignalSpy cambios(&p, &PaginadorView::paginaCambiada);
    EXPECT_EQ(p.tamanoContenido(), QSizeF(1500, 200));
    EXPECT_EQ(p.marcoPagina(2), QRectF(600, 0, 300, 200));

    p.irAPagina(3, false);
    p.irAPagina(3, false);  // the same page is reported again
    EXPECT_EQ(p.offsetContenido(), QPointF(900, 0));
    ASSERT_EQ(cambios.size(), 2);
    EXPECT_EQ(cambios[1][0].toInt(), 3);

    p.irAPagina(9, true);  // past the end: the last page, reported once, not again on arrival
    reloj.avanzar(400);
    EXPECT_EQ(p.offsetContenido(), QPointF(1200, 0));
    ASSERT_EQ(cambios.size(), 3);
    EXPECT_EQ(cambios[2][0].toInt(), 4);

    p.resize(400, 200);  // a rotation keeps the page at rest
    EXPECT_EQ(p.offsetContenido(), QPointF(1600, 0));
    EXPECT_EQ(p.paginaActual(), 4);
}

TEST(PaginadorView, ElementosEstrechosCentradosYElQueQuedaEnMedioAlPararse) {
    PaginadorView p;
    p.resize(300, 30);
    p.setAnchoPagina(25);
    p.setCentrarPaginas(true);
    p.setNumeroPaginas(84);
    p.show();
    EXPECT_EQ(p.marcoPagina(0), QRectF(137.5, 0, 25, 30));
    EXPECT_EQ(p.tamanoContenido().width(), 2 * 137.5 + 84 * 25);

    QSignalSpy cambios(&p, &PaginadorView::paginaCambiada);
    // A drag that stopped between items: the nearest one comes under the middle.
    p.setOffsetContenido({61, 0});
    emit p.desplazamientoTerminado();
    EXPECT_EQ(p.offsetContenido(), QPointF(50, 0));
    ASSERT_EQ(cambios.size(), 1);
    EXPECT_EQ(cambios[0][0].toInt(), 2);
    EXPECT_EQ(p.marcoPagina(2).center().x() - p.offsetContenido().x(), 150);

    QSignalSpy pulsadas(&p, &PaginadorView::paginaPulsada);
    QTest::mouseClick(&p, Qt::LeftButton, {}, QPoint(150 + 25 * 2, 15));  // two items right of the middle
    ASSERT_EQ(pulsadas.size(), 1);
    EXPECT_EQ(pulsadas[0][0].toInt(), 4);
    QTest::mouseClick(&p, Qt::LeftButton, {}, QPoint(10, 15));  // the margin before item 0
    EXPECT_EQ(pulsadas.size(), 1);
}

TEST(BlurView, DesenfocarSuavizaUnBordeYDejaLoUniforme) {
    QImage img(200, 100, QImage::Format_ARGB32_Premultiplied);
    img.fill(Qt::black);
    for (int y = 0; y < 100; ++y)
        for (int x = 100; x < 200; ++x)
            img.setPixel(x, y, qRgb(255, 255, 255));
    const QImage b = BlurView::desenfocar(img, BlurView::kRadio);
    ASSERT_EQ(b.size(), img.size());
    const int borde = qRed(b.pixel(100, 50));
    EXPECT_GT(borde, 60);
    EXPECT_LT(borde, 200);
    EXPECT_LT(qRed(b.pixel(20, 50)), 8);
    EXPECT_GT(qRed(b.pixel(180, 50)), 247);
    EXPECT_TRUE(BlurView::desenfocar(QImage(), 5).isNull());
}

TEST(BlurView, CubreASuPadreDebajoDelBotonYSigueSuTamano) {
    QWidget pantalla;
    pantalla.resize(300, 200);
    pantalla.setAutoFillBackground(true);
    pantalla.setPalette(QPalette(QColor(200, 40, 40)));
    auto* boton = new QWidget(&pantalla);
    boton->setAutoFillBackground(true);
    boton->setPalette(QPalette(QColor(0, 200, 0)));
    boton->setGeometry(250, 10, 40, 30);
    auto* otro = new QWidget(&pantalla);  // above the button in the stacking order
    otro->setGeometry(0, 190, 10, 10);
    pantalla.show();

    auto* blur = new BlurView(BlurView::Estilo::Oscuro, &pantalla, boton);
    blur->setOpacidad(0.9);
    const auto hijos = pantalla.children();
    EXPECT_EQ(hijos.indexOf(blur), hijos.indexOf(boton) - 1);
    EXPECT_EQ(blur->geometry(), pantalla.rect());

    const QImage img = pantalla.grab().toImage();
    const QColor fondo = img.pixelColor(100, 100);
    EXPECT_LT(fondo.red(), 120) << "darkened";
    EXPECT_GT(fondo.red(), fondo.green()) << "still the red beneath";
    EXPECT_EQ(img.pixelColor(270, 25), QColor(0, 200, 0)) << "the button stays sharp above it";

    pantalla.resize(500, 400);
    EXPECT_EQ(blur->geometry(), QRect(0, 0, 500, 400));
    EXPECT_EQ(blur->imagen().size(), pantalla.grab(QRect(0, 0, 500, 400)).toImage().size());
}

}  // namespace

// A blur over a screen that is hidden and resized meanwhile (a tab not on view when the window
// turns) takes its picture once when the screen shows again: grabbing a hidden widget hands it its
// pending resize, which must not start another picture.
TEST(BlurView, UnPadreOcultoRedimensionadoSeMuestraSinRecursion) {
    QWidget ventana;
    ventana.resize(200, 300);
    auto* padre = new QWidget(&ventana);
    padre->resize(200, 300);
    ventana.show();
    auto* blur = new BlurView(BlurView::Estilo::Oscuro, padre);
    padre->hide();
    padre->resize(300, 200);
    padre->show();
    EXPECT_EQ(blur->geometry(), padre->rect());
    blur->capturar();
    EXPECT_EQ(blur->geometry(), padre->rect());
}
