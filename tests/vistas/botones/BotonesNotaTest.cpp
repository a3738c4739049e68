#include <gtest/gtest.h>

#include <memory>

#include "comun/RegistroPintadas.h"
#include "plataforma/animacion/AnimacionBasica.h"
#include "plataforma/animacion/ConductorAnimacionVirtual.h"
#include "vistas/PruebaWidgets.h"
#include "vistas/botones/BotonCircularView.h"
#include "vistas/botones/BotonNotaMiniView.h"
#include "vistas/botones/CBBezier.h"
#include "vistas/botones/PaletaIntervalos.h"

using vistas::BotonCircularView;
using vistas::BotonNotaMiniView;
using vistas::CBBezier;
using vistas::PaletaIntervalos;

namespace {

const QColor kRojoTonica(254, 39, 18);

std::unique_ptr<BotonCircularView> boton(const char* texto) {
    auto b = std::make_unique<BotonCircularView>();
    b->resize(40, 40);
    b->setTexto(QString::fromUtf8(texto));
    b->setSizeTexto(17);
    // Its pulse runs while it is on screen.
    b->show();
    return b;
}

}  // namespace

TEST(PaletaIntervalos, EntradasYNeutroFueraDeRango) {
    const PaletaIntervalos& p = BotonCircularView::paleta();
    EXPECT_EQ(p.color(0), kRojoTonica);
    EXPECT_EQ(p.color(7), QColor(3, 146, 206));
    EXPECT_EQ(p.color(11), QColor(207, 65, 115));
    EXPECT_EQ(p.color(12), QColor(255, 255, 255));
    EXPECT_EQ(BotonNotaMiniView::paleta().color(12), QColor(225, 225, 225));
    // The interval of a note outside the chord is -1: neutral, never a read past the table.
    for (int i : {-1, 13, 99})
        EXPECT_EQ(p.color(i), QColor(255, 255, 255)) << i;
}

TEST(BotonCircularView, AlCrearseTextoVacioEnLaEntradaCeroSinSubrayado) {
    BotonCircularView b;
    EXPECT_EQ(b.estilo(), 0);
    EXPECT_EQ(b.rotulo().colorTexto(), kRojoTonica);
    EXPECT_FALSE(b.rotulo().subrayado());
}

TEST(BotonCircularView, ElegirReComoTonica) {
    animacion::ConductorAnimacionVirtual reloj;
    auto re = boton("D"), mi = boton("E"), doB = boton("C");
    re->cambiarEstilo(10, false);  // D was the minor seventh of the previous tonic, E
    reloj.avanzar(400);
    re->cambiarEstilo(0, true);
    mi->cambiarEstilo(2, false);
    doB->cambiarEstilo(10, false);

    // The tonic turns red from its previous colour over 0.3 s and gets the pulsing underline.
    const auto* fundido = re->rotulo().animacionColor();
    ASSERT_NE(fundido, nullptr);
    EXPECT_EQ(fundido->desde().value<QColor>(), BotonCircularView::paleta().color(10));
    EXPECT_EQ(fundido->hasta().value<QColor>(), kRojoTonica);
    EXPECT_EQ(fundido->opciones().duracionMs, 300);
    reloj.avanzar(150);
    EXPECT_NE(re->rotulo().colorTextoPresentado(), kRojoTonica);
    reloj.avanzar(200);
    EXPECT_EQ(re->rotulo().colorTextoPresentado(), kRojoTonica);
    EXPECT_TRUE(re->rotulo().subrayado());
    EXPECT_EQ(mi->rotulo().colorTexto(), QColor(251, 153, 2));
    EXPECT_EQ(doB->rotulo().colorTexto(), QColor(194, 61, 235));
    EXPECT_FALSE(mi->rotulo().subrayado());

    // The underline: the text's width at its bottom edge, pulsing to white and back for ever.
    const QRectF t = re->rotulo().marcoTexto();
    const QLineF l = re->rotulo().lineaSubrayado();
    EXPECT_DOUBLE_EQ(l.y1(), std::ceil(20 + t.height() / 2));
    EXPECT_DOUBLE_EQ(l.x1(), std::floor(20 - t.width() / 2));
    EXPECT_DOUBLE_EQ(l.x2(), std::ceil(20 + t.width() / 2));
    const auto* pulso = re->rotulo().animacionSubrayado();
    ASSERT_NE(pulso, nullptr);
    EXPECT_TRUE(pulso->opciones().repetirSiempre);
    EXPECT_TRUE(pulso->opciones().invertir);
    EXPECT_EQ(pulso->hasta().value<QColor>(), QColor(Qt::white));
    reloj.avanzar(150);  // half a second after the underline appeared
    EXPECT_TRUE(prueba::parecido(re->rotulo().colorSubrayadoPresentado(), Qt::white, 8));
    reloj.avanzar(500);
    EXPECT_TRUE(prueba::parecido(re->rotulo().colorSubrayadoPresentado(), kRojoTonica, 8));
}

// The underline's pulse repaints its own line, a few pixels high, at the ten equal steps of colour a
// second its half-second fade each way needs; on a hidden screen (here its window) it stops and asks
// for nothing.
TEST(BotonCircularView, ElSubrayadoLatePintandoSoloSuLineaYSeDetieneOculto) {
    animacion::ConductorAnimacionVirtual reloj;
    QWidget pantalla;
    pantalla.resize(100, 100);
    auto* b = new BotonCircularView(&pantalla);
    b->setGeometry(10, 10, 40, 40);
    b->setTexto(QStringLiteral("F"));
    b->setSizeTexto(17);
    pantalla.show();
    b->cambiarEstilo(5, true);
    reloj.avanzar(400);  // the colour fade is over
    comun::RegistroPintadas pintadas(b);
    pintadas.vaciar();
    for (int ms = 0; ms < 1000; ms += 16) {
        reloj.avanzar(16);
        pintadas.entregar();
    }
    const QRect linea = b->rotulo().rectanguloSubrayado();
    EXPECT_LE(linea.height(), 3);
    EXPECT_TRUE(linea.contains(b->rotulo().lineaSubrayado().p1().toPoint()));
    EXPECT_FALSE(pintadas.region.isEmpty());
    EXPECT_TRUE(QRegion(linea).contains(pintadas.region.boundingRect()));
    EXPECT_GE(pintadas.veces, 9);
    EXPECT_LE(pintadas.veces, 11);

    pantalla.hide();
    EXPECT_TRUE(animacion::AnimacionPropiedad::enMarcha().empty());
    pintadas.vaciar();
    reloj.avanzar(1000);
    pintadas.entregar();
    EXPECT_EQ(pintadas.veces, 0);
    // Back on screen it pulses again.
    pantalla.show();
    EXPECT_EQ(animacion::AnimacionPropiedad::enMarcha().size(), 1u);
}

TEST(BotonCircularView, ReaplicarElMismoIndiceReconstruyeElSubrayadoYSinSeleccionLoQuita) {
    animacion::ConductorAnimacionVirtual reloj;
    auto b = boton("G");
    b->cambiarEstilo(7, true);
    reloj.avanzar(400);
    b->cambiarEstilo(7, true);
    EXPECT_EQ(b->rotulo().animacionColor()->desde().value<QColor>(),
              b->rotulo().animacionColor()->hasta().value<QColor>());
    EXPECT_NE(b->rotulo().animacionSubrayado(), nullptr);
    EXPECT_TRUE(b->rotulo().subrayado());
    b->cambiarEstilo(7, false);
    EXPECT_FALSE(b->rotulo().subrayado());
    EXPECT_EQ(b->rotulo().animacionSubrayado(), nullptr);
    // An interval of -1 (a note outside the chord) shows the neutral colour.
    b->cambiarEstilo(-1, false);
    EXPECT_EQ(b->rotulo().colorTexto(), QColor(255, 255, 255));
    EXPECT_EQ(b->estilo(), 12);
}

TEST(BotonCircularView, LaTonicaSePintaEnRojo) {
    animacion::ConductorAnimacionVirtual reloj;
    auto b = boton("A");
    b->setSizeTexto(30);
    b->cambiarEstilo(0, true);
    reloj.avanzar(400);
    const QImage img = prueba::foto(*b);
    // Some pixel of the letter is the tonic's red, none lies outside the button.
    bool rojo = false;
    for (int y = 0; y < img.height() && !rojo; ++y)
        for (int x = 0; x < img.width() && !rojo; ++x)
            rojo =
                prueba::parecido(img.pixelColor(x, y), kRojoTonica, 2) && img.pixelColor(x, y).alpha() == 255;
    EXPECT_TRUE(rojo);
}

TEST(BotonNotaMiniView, ReenviaSoloLosPanesMasVerticales) {
    BotonNotaMiniView b;
    b.resize(30, 30);
    prueba::DelegadoGrabador delegado;
    b.setPanDelegate(&delegado);
    struct Caso {
        QPointF velocidad;
        bool reenviado;
    };
    for (const Caso& c : {Caso{{0, 200}, true}, Caso{{10, -80}, true}, Caso{{200, 0}, false},
                          Caso{{100, 100}, false}, Caso{{-50, 50}, false}}) {
        delegado.estados.clear();
        prueba::PanFijo pan(c.velocidad, ui::EstadoGesto::Comenzado);
        EXPECT_EQ(b.handlePanGesture(pan), c.reenviado) << c.velocidad.x() << "," << c.velocidad.y();
        EXPECT_EQ(delegado.estados.size(), c.reenviado ? 1u : 0u);
        pan.fijar(ui::EstadoGesto::Terminado);
        b.handlePanGesture(pan);
    }
}

TEST(BotonNotaMiniView, FuenteLigeraYNeutroGris) {
    animacion::ConductorAnimacionVirtual reloj;
    BotonNotaMiniView b;
    b.resize(30, 30);
    b.setTexto(QStringLiteral("F\u266F"));
    b.cambiarEstilo(4, true);
    reloj.avanzar(400);
    EXPECT_EQ(b.rotulo().colorTexto(), QColor(254, 254, 51));
    EXPECT_TRUE(b.rotulo().subrayado());
    b.cambiarEstilo(40, false);
    EXPECT_EQ(b.rotulo().colorTexto(), QColor(225, 225, 225));
}

TEST(CBBezier, DegradadoInvertidoMientrasSePulsaYReestiloVisible) {
    CBBezier b;
    b.resize(60, 40);
    const auto arriba = [&] { return prueba::en(prueba::foto(b), {30, 4}); };
    const auto abajo = [&] { return prueba::en(prueba::foto(b), {30, 36}); };
    EXPECT_TRUE(prueba::parecido(arriba(), CBBezier::colorSuperior(0), 12));
    b.setDown(true);
    EXPECT_TRUE(prueba::parecido(arriba(), CBBezier::colorInferior(0), 12));
    EXPECT_TRUE(prueba::parecido(abajo(), CBBezier::colorSuperior(0), 12));
    b.setDown(false);
    b.cambiarEstilo(9);
    EXPECT_EQ(b.topColor(), QColor(61, 1, 164));
    EXPECT_TRUE(prueba::parecido(arriba(), QColor(61, 1, 164), 12));
    EXPECT_EQ(b.bottomColor(), QColor::fromRgbF(61 * 0.7 / 255, 1 * 0.7 / 255, 164 * 0.7 / 255));
    b.cambiarEstilo(12);  // outside its table: unchanged
    EXPECT_EQ(b.topColor(), QColor(61, 1, 164));
}

// A button the screen styles at one width and lays out at another (a narrow tablet window turned)
// centres its name and its underline in the width it shows, on one line.
TEST(BotonCircularView, OtroAnchoColocaElNombreDeNuevoEnElCentro) {
    animacion::ConductorAnimacionVirtual reloj;
    auto b = boton("ファ♯");
    b->resize(78, 40);
    b->cambiarEstilo(0, true);
    const QRectF ancho = b->rotulo().marcoTexto();
    b->resize(46, 40);
    const QRectF marco = b->rotulo().marcoTexto();
    EXPECT_TRUE(QRectF(b->rect()).contains(marco)) << marco.x() << " " << marco.width();
    EXPECT_NEAR(marco.center().x(), 23, 1);
    EXPECT_LE(marco.width(), ancho.width());
    EXPECT_NEAR(b->rotulo().lineaSubrayado().center().x(), 23, 1);
    EXPECT_LT(marco.height(), 30);
    EXPECT_EQ(b->rotulo().colorTexto(), kRojoTonica);
    EXPECT_TRUE(b->rotulo().subrayado());
}
