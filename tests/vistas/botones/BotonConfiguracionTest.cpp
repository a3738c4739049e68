#include <gtest/gtest.h>

#include <cmath>

#include "comun/DispositivoTemporal.h"
#include "comun/FixturaMastil.h"
#include "comun/NotasIngles.h"
#include "vistas/PruebaWidgets.h"
#include "vistas/botones/BotonConfiguracionView.h"
#include "vistas/botones/DisposicionBotonConfiguracion.h"

namespace {

using namespace vistas;
namespace disposicion = disposicionBotonConfiguracion;

TEST(DisposicionBotonConfiguracion, MarcosDeLasPiezas) {
    EXPECT_EQ(disposicion::engranajeAlCrear({200, 40}, true), QRectF(95, 4, 12, 12));
    EXPECT_EQ(disposicion::engranajeAlCrear({201, 40}, true), QRectF(95, 4, 12, 12));
    EXPECT_EQ(disposicion::engranajeAlCrear({30, 30}, false), QRectF(9, 9, 12, 12));
    const QRectF afin = disposicion::afinacion({180.4, 40}, {180.4, 17}, 4);
    EXPECT_EQ(afin, QRectF(0, 19, 180.4, 17));
    const QRectF gear = disposicion::engranaje(afin, 4);
    EXPECT_EQ(gear, QRectF(168, 4, 12, 12));  // above the text's last 12 points
    const QRectF capo = disposicion::capo(afin, {40, 13}, 4);
    EXPECT_EQ(capo, QRectF(0, 4, 40, 13));
    // Centred in the gap between the capo text's right edge (40) and the gear (168).
    EXPECT_EQ(disposicion::zurdo(capo, gear, {60, 13}, 4), QRectF(74, 4, 60, 13));
    // A gap narrower than the text: it overlaps both sides evenly rather than running off.
    EXPECT_EQ(disposicion::zurdo(capo, QRectF(50, 4, 12, 12), {60, 13}, 4).x(), 15);
}

TEST(BotonConfiguracion, TextoDelCapo) {
    struct Caso {
        int capo;
        const char* texto;
    } casos[] = {{0, "No capo"}, {-1, "No capo"}, {-100, "No capo"},
                 {1, "Capo 1"},  {3, "Capo 3"},   {24, "Capo 24"}};
    for (const Caso& c : casos)
        EXPECT_EQ(BotonConfiguracionView::textoCapo(c.capo), QString::fromUtf8(c.texto)) << c.capo;
}

TEST(BotonConfiguracion, EnTabletaResumeAfinacionCapoYMano) {
    comun::DispositivoTemporal tableta(ui::Dispositivo::tableta());
    BotonConfiguracionView b;
    b.setObjectName("botonConfiguracion");
    b.resize(200, 40);
    ASSERT_TRUE(b.esTableta());
    EXPECT_EQ(b.margenVertical(), 4);
    EXPECT_EQ(b.configCapa(), QRectF(95, 4, 12, 12));
    // The order the section screens use: tuning, width from it, gear, capo, hand.
    const auto afinacion = comun::afinacionEstandar(6);
    const double ancho = b.actualizarNotasAfinacionCapa(afinacion.get(), comun::notasIngles());
    const auto& afin = *b.textoNotasAfinacionCapa();
    EXPECT_EQ(afin.texto, "Tuning :: E A D G B E");
    EXPECT_EQ(ancho, afin.marco.width());
    EXPECT_GT(ancho, 100);
    b.resize(static_cast<int>(std::ceil(ancho)), 40);
    b.actualizarConfigCapa();
    b.actualizarCapoCapa(3);
    b.actualizarModoZurdoCapa(false);
    EXPECT_EQ(b.configCapa().x(), std::floor(ancho - 12));
    EXPECT_NEAR(b.configCapa().right(), b.width(), 1.0);  // flush with the right edge
    EXPECT_EQ(b.textoCapoCapa()->texto, "Capo 3");
    EXPECT_EQ(b.textoCapoCapa()->marco.topLeft(), QPointF(0, 4));
    EXPECT_EQ(afin.marco.bottom(), 36);  // bottom left, 4 above the edge
    // Left-handed off: laid out as usual, and hidden.
    const auto& zurdo = *b.textoModoZurdoCapa();
    EXPECT_TRUE(zurdo.oculta);
    EXPECT_EQ(zurdo.texto, "Left-handed");
    EXPECT_GT(zurdo.marco.width(), 0);
    for (const QRectF& m : {afin.marco, b.textoCapoCapa()->marco, zurdo.marco, b.configCapa()})
        EXPECT_TRUE(QRectF(b.rect()).contains(m))
            << m.x() << "," << m.y() << " " << m.width() << "x" << m.height();
    const QImage sinMano = prueba::foto(b);
    b.actualizarModoZurdoCapa(true);
    EXPECT_FALSE(b.textoModoZurdoCapa()->oculta);
    EXPECT_NE(prueba::foto(b), sinMano);
    // The tuning text in green, the gear in white.
    const QImage img = prueba::foto(b);
    bool verde = false;
    for (int x = 0; x < img.width() && !verde; ++x)
        verde = prueba::parecido(img.pixelColor(x, 60), QColor(49, 221, 94), 40) &&
                img.pixelColor(x, 60).alpha() > 100;
    EXPECT_TRUE(verde);
    EXPECT_TRUE(prueba::parecido(prueba::en(img, b.configCapa().center() - QPointF(0, 3)), Qt::white, 10));
}

TEST(BotonConfiguracion, EnTelefonoSoloElEngranaje) {
    comun::DispositivoTemporal telefono(ui::Dispositivo::telefono());
    BotonConfiguracionView b;
    b.resize(30, 30);
    EXPECT_FALSE(b.esTableta());
    EXPECT_EQ(b.margenVertical(), 0);
    EXPECT_FALSE(b.textoNotasAfinacionCapa().has_value());
    EXPECT_FALSE(b.textoCapoCapa().has_value());
    EXPECT_FALSE(b.textoModoZurdoCapa().has_value());
    // Stray updates of the tablet's texts are harmless; the note names are still measured.
    const auto afinacion = comun::afinacionEstandar(7);
    EXPECT_GT(b.actualizarNotasAfinacionCapa(afinacion.get(), comun::notasIngles()), 20);
    b.actualizarCapoCapa(5);
    b.actualizarModoZurdoCapa(true);
    b.resize(44, 44);
    b.actualizarConfigCapa();
    EXPECT_EQ(b.configCapa(), QRectF(16, 16, 12, 12));
    const QImage img = prueba::foto(b);
    EXPECT_TRUE(prueba::parecido(prueba::en(img, {22, 19}), Qt::white, 10));
    EXPECT_TRUE(prueba::limpioFuera(img, QRect(30, 30, 26, 26)));
}

TEST(BotonConfiguracion, SinAfinacionNiOrdenNoDibujaFuera) {
    comun::DispositivoTemporal tableta(ui::Dispositivo::tableta());
    BotonConfiguracionView b;
    b.resize(60, 40);
    // The gear before any tuning text (x would be -12) and a capo without a tuning.
    b.actualizarConfigCapa();
    b.actualizarCapoCapa(2);
    const double ancho = b.actualizarNotasAfinacionCapa(nullptr, comun::notasIngles());
    EXPECT_EQ(ancho, b.textoNotasAfinacionCapa()->marco.width());
    EXPECT_EQ(b.textoNotasAfinacionCapa()->texto, "Tuning :: ");
    QImage img(QSize(180, 120) * 2, QImage::Format_ARGB32_Premultiplied);
    img.setDevicePixelRatio(2);
    img.fill(Qt::transparent);
    QPainter p(&img);
    p.translate(60, 40);
    b.pintar(p);
    p.end();
    EXPECT_TRUE(prueba::limpioFuera(img, QRect(120, 80, 120, 80)));
    EXPECT_FALSE(prueba::limpioFuera(img, {}));  // the gear shows, pulled inside
}

}  // namespace
