#include "afinador/pantalla/DisposicionAfinador.h"

#include <gtest/gtest.h>

namespace afinador::pantalla {

namespace {

void esperarMarco(const QRectF& r, double x, double y, double w, double h, const char* nombre) {
    EXPECT_NEAR(r.x(), x, 0.01) << nombre;
    EXPECT_NEAR(r.y(), y, 0.01) << nombre;
    EXPECT_NEAR(r.width(), w, 0.01) << nombre;
    EXPECT_NEAR(r.height(), h, 0.01) << nombre;
}

TEST(DisposicionAfinador, Factor) {
    EXPECT_DOUBLE_EQ(DisposicionAfinador::factorTamano({375, 667}), 1.0);
    EXPECT_NEAR(DisposicionAfinador::factorTamano({768, 1024}), 1.535, 0.001);
    EXPECT_NEAR(DisposicionAfinador::factorTamano({1024, 768}), 1.535, 0.001);
}

TEST(DisposicionAfinador, TelefonoVertical) {
    ui::Dispositivo d = ui::Dispositivo::telefono();
    d.limitesPantalla = {375, 667};
    d.orientacion = 1;
    d.margenesSeguros = {};  // no inset: the top margin is 20f
    const DisposicionAfinador r = DisposicionAfinador::calcular(d);
    const struct {
        const QRectF& marco;
        double x, y, w, h;
        const char* nombre;
    } casos[] = {
        {r.home, 20, 60, 20, 20, "home"},         {r.nombre, 50, 50, 285, 40, "name"},
        {r.panel, 16, 140, 343, 60, "panel"},     {r.frecuencia, 147.5, 100, 80, 20, "reference"},
        {r.nota, 0, 225, 375, 175, "note"},       {r.accesoMicrofono, 40, 265, 295, 135, "access"},
        {r.grafica, 0, 225, 375, 240, "plot"},    {r.cents, 112.5, 410, 150, 20, "cents"},
        {r.demasiado, 37.5, 440, 300, 20, "too"}, {r.mastil, 0, 500, 375, 157, "neck"},
        {r.botonAuto, 284, 470, 50, 25, "auto"},  {r.cuerdaIncorrecta, 41, 467, 233, 28, "wrong string"},
        {r.menos50, 16, 115, 40, 20, "-50"},      {r.mas50, 319, 115, 40, 20, "+50"},
        {r.bemol, 20, 19.5, 42, 21, "flat"},      {r.sostenido, 281, 19.5, 42, 21, "sharp"},
        {r.anillo, 144.5, 3, 54, 54, "ring"},     {r.circulo, 148.5, 7, 46, 46, "disc"},
    };
    for (const auto& c : casos) {
        esperarMarco(c.marco, c.x, c.y, c.w, c.h, c.nombre);
    }
    EXPECT_EQ(r.radioPanel, 30);
    // A deeper inset than 20f is taken as it is.
    d.margenesSeguros = {0, 44, 0, 34};
    EXPECT_NEAR(DisposicionAfinador::calcular(d).home.y(), 84, 0.01);
}

TEST(DisposicionAfinador, TabletaHorizontalMasBaja) {
    ui::Dispositivo d = ui::Dispositivo::tableta();
    d.limitesPantalla = {768, 1024};
    d.orientacion = 3;
    d.margenesSeguros = {};
    const DisposicionAfinador r = DisposicionAfinador::calcular(d);
    esperarMarco(r.nombre, 99.79, 15.35, 801.39, 61.41, "name");
    esperarMarco(r.panel, 15.35, 199.58, 481.30, 92.11, "panel");
    // The neck fits between its top and the wrong-string warning's row, 10f above it, in the window's
    // right half.
    esperarMarco(r.mastil, 512, 92.11, 512, 599.13, "neck");
    EXPECT_NEAR(r.escalaMastil, 599.13 / 500, 1e-4);
    esperarMarco(r.nota, 0, 299.37, 512, 268.67, "note");
    esperarMarco(r.cents, 140.86, 568.04, 230.28, 30.70, "cents");
    esperarMarco(r.botonAuto, 916.53, 46.06, 76.76, 38.38, "auto");
    esperarMarco(r.cuerdaIncorrecta, 527.35, 706.59, 481.30, 46.06, "wrong string");
    EXPECT_NEAR(r.anillo.width(), 85.97, 0.01);
    EXPECT_NEAR(r.circulo.width(), 73.69, 0.01);
    // A phone of the same size in landscape keeps the panel 50f higher.
    d.idioma = ui::IdiomaInterfaz::Telefono;
    EXPECT_NEAR(DisposicionAfinador::calcular(d).panel.y(), 199.58 - 50 * r.factor, 0.01);
}

// Sideways, a tablet's neck ends inside the window whatever the window's size, drawn at the scale its
// square allows; a phone keeps the layout's scale for its neck.
TEST(DisposicionAfinador, DeLadoElMastilDeLaTabletaCabeEnLaVentana) {
    for (const QSizeF limites :
         {QSizeF(1024, 768), QSizeF(1366, 1024), QSizeF(1280, 720), QSizeF(940, 705)}) {
        SCOPED_TRACE(testing::Message() << limites.width() << "x" << limites.height());
        ui::Dispositivo d = ui::Dispositivo::tableta();
        d.limitesPantalla = limites;
        d.orientacion = 3;
        d.margenesSeguros = {};
        const DisposicionAfinador r = DisposicionAfinador::calcular(d);
        EXPECT_LE(r.mastil.bottom(), r.alto);
        EXPECT_NEAR(r.mastil.center().x(), r.ancho * 3 / 4, 1e-9);
        EXPECT_NEAR(r.escalaMastil * 500, r.mastil.height(), 1e-9);
        EXPECT_LE(r.mastil.width(), r.ancho / 2 + 1e-9);
        EXPECT_LE(r.escalaMastil, r.factor);
        EXPECT_LT(r.botonAuto.bottom(), r.mastil.top());
    }
    ui::Dispositivo t = ui::Dispositivo::telefono();
    t.limitesPantalla = {667, 375};
    t.orientacion = 3;
    const DisposicionAfinador r = DisposicionAfinador::calcular(t);
    EXPECT_DOUBLE_EQ(r.escalaMastil, r.factor);
}

// At every window size, phone or tablet, upright or sideways, everything the tuner lays out lies
// inside the window: the neck and the waveform end above its foot (a safe-area inset kept clear) and
// the neck keeps within its sides; the neck's strings stay centred where the layout puts them.
TEST(DisposicionAfinador, TodoCabeEnLaVentana) {
    // Insets as the devices have them: a status bar, or a notch and a home indicator.
    const QMarginsF barra(0, 20, 0, 0), muesca(0, 47, 0, 34);
    const struct {
        bool tableta;
        QSizeF vertical;
        QMarginsF margenes;
    } tamanos[] = {{false, {320, 568}, barra},          {false, {360, 640}, barra},
                   {false, {375, 667}, barra},          {false, {390, 844}, muesca},
                   {false, {414, 896}, muesca},         {true, {768, 1024}, barra},
                   {true, {834, 1194}, {0, 24, 0, 20}}, {true, {1024, 1366}, {0, 24, 0, 20}}};
    for (const auto& t : tamanos) {
        for (const bool horizontal : {false, true}) {
            for (const QMarginsF margenes : {QMarginsF(), t.margenes}) {
                ui::Dispositivo d = t.tableta ? ui::Dispositivo::tableta() : ui::Dispositivo::telefono();
                d.limitesPantalla = horizontal ? t.vertical.transposed() : t.vertical;
                d.orientacion = horizontal ? 3 : 1;
                d.margenesSeguros =
                    horizontal ? QMarginsF(margenes.top(), 0, margenes.bottom(), 21) : margenes;
                SCOPED_TRACE(testing::Message()
                             << (t.tableta ? "tablet " : "phone ") << d.limitesPantalla.width() << "x"
                             << d.limitesPantalla.height() << " inset " << d.margenesSeguros.top());
                const DisposicionAfinador r = DisposicionAfinador::calcular(d);
                const QRectF ventana(QPointF(0, 0), d.limitesPantalla);
                const QRectF util = ventana.adjusted(0, 0, 0, -d.margenesSeguros.bottom());
                const struct {
                    const QRectF& marco;
                    const char* nombre;
                } marcos[] = {{r.home, "home"},
                              {r.nombre, "name"},
                              {r.panel, "panel"},
                              {r.frecuencia, "reference"},
                              {r.nota, "note"},
                              {r.grafica, "plot"},
                              {r.cents, "cents"},
                              {r.demasiado, "too"},
                              {r.mastil, "neck"},
                              {r.botonAuto, "auto"},
                              {r.menos50, "-50"},
                              {r.mas50, "+50"},
                              {r.cuerdaIncorrecta, "wrong string"}};
                for (const auto& m : marcos) {
                    EXPECT_TRUE(ventana.adjusted(-0.01, -0.01, 0.01, 0.01).contains(m.marco))
                        << m.nombre << " " << m.marco.x() << "," << m.marco.y() << " " << m.marco.width()
                        << "x" << m.marco.height();
                }
                EXPECT_LE(r.mastil.bottom(), util.bottom() - 10 * r.factor + 0.01);
                EXPECT_LE(r.grafica.bottom(), util.bottom() - 10 * r.factor + 0.01);
                EXPECT_GT(r.mastil.height(), 120 * r.factor);  // the open strings and the nut
                EXPECT_NEAR(r.mastil.center().x(), horizontal ? r.ancho * 3 / 4 : r.ancho / 2, 1e-9);
            }
        }
    }
}

}  // namespace

}  // namespace afinador::pantalla
