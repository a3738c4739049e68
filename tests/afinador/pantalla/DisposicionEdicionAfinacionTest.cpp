#include "afinador/pantalla/DisposicionEdicionAfinacion.h"

#include <gtest/gtest.h>

namespace afinador::pantalla {

namespace {

struct Caso {
    const QRectF& marco;
    double x, y, w, h;
    const char* nombre;
};

void esperarMarcos(std::initializer_list<Caso> casos) {
    for (const Caso& c : casos) {
        EXPECT_NEAR(c.marco.x(), c.x, 0.01) << c.nombre;
        EXPECT_NEAR(c.marco.y(), c.y, 0.01) << c.nombre;
        EXPECT_NEAR(c.marco.width(), c.w, 0.01) << c.nombre;
        EXPECT_NEAR(c.marco.height(), c.h, 0.01) << c.nombre;
    }
}

ui::Dispositivo dispositivo(bool tableta, bool horizontal, QMarginsF margenes) {
    ui::Dispositivo d = tableta ? ui::Dispositivo::tableta() : ui::Dispositivo::telefono();
    d.orientacion = horizontal ? 3 : 1;
    d.margenesSeguros = margenes;
    return d;
}

// A phone with a status bar: the bar grows by the inset and the buttons sit below it; the controls
// keep their plain points.
TEST(DisposicionEdicionAfinacion, TelefonoVertical) {
    const auto r = DisposicionEdicionAfinacion::calcular(dispositivo(false, false, {0, 20, 0, 0}));
    EXPECT_DOUBLE_EQ(r.factor, 1.0);
    EXPECT_EQ(r.bajada, 0.0);
    EXPECT_EQ(r.contenido, QSizeF(375, 650));
    esperarMarcos({
        {r.fondoArriba, 0, 0, 375, 70, "top bar"},
        {r.scroll, 0, 70, 375, 597, "scroll"},
        {r.botonVolver, 0, 40, 70, 30, "back"},
        {r.botonBorrar, 305, 40, 70, 30, "delete"},
        {r.botonGuardar, 137.5, 40, 100, 30, "save"},
        {r.nombreLabel, 37.5, 5, 300, 30, "label"},
        {r.campoNombre, 37.5, 40, 300, 30, "field"},
        {r.numeroCuerdas, 87.5, 80, 200, 25, "6/7"},
        {r.selectorNotas, 37.5, 115, 300, 30, "strip"},
        {r.mastil, 37.5, 155, 300, 450, "neck"},
    });
}

// Landscape with side insets: the bar and the scroll view start at the left inset; delete is placed
// from the bar's width alone, as the screen always has.
TEST(DisposicionEdicionAfinacion, TelefonoHorizontalConMargenes) {
    const auto r = DisposicionEdicionAfinacion::calcular(dispositivo(false, true, {44, 0, 44, 21}));
    EXPECT_EQ(r.ancho, 579);
    EXPECT_EQ(r.alto, 375);
    EXPECT_EQ(r.bajada, 0.0);
    EXPECT_EQ(r.contenido, QSizeF(375, 650));  // H wide: the content scrolls only vertically
    esperarMarcos({
        {r.fondoArriba, 44, 0, 579, 50, "top bar"},
        {r.scroll, 44, 50, 579, 325, "scroll"},
        {r.botonVolver, 44, 20, 70, 30, "back"},
        {r.botonBorrar, 509, 20, 70, 30, "delete"},
        {r.botonGuardar, 283.5, 20, 100, 30, "save"},
        {r.nombreLabel, 139.5, 5, 300, 30, "label"},
        {r.numeroCuerdas, 189.5, 80, 200, 25, "6/7"},
        {r.mastil, 139.5, 155, 300, 450, "neck"},
    });
}

// A tablet taller than 800 points sets the controls 60k lower; on its side it is not that tall.
TEST(DisposicionEdicionAfinacion, Tableta) {
    const auto v = DisposicionEdicionAfinacion::calcular(dispositivo(true, false, {}));
    EXPECT_NEAR(v.factor, 1.5352, 0.0001);
    EXPECT_NEAR(v.bajada, 92.11, 0.01);
    esperarMarcos({
        {v.fondoArriba, 0, 0, 768, 50, "top bar"},
        {v.scroll, 0, 50, 768, 974, "scroll"},
        {v.botonGuardar, 334, 20, 100, 30, "save"},
        {v.nombreLabel, 234, 97.11, 300, 30, "label"},
        {v.campoNombre, 234, 132.11, 300, 30, "field"},
        {v.numeroCuerdas, 284, 172.11, 200, 25, "6/7"},
        {v.selectorNotas, 234, 207.11, 300, 30, "strip"},
        {v.mastil, 234, 247.11, 300, 450, "neck"},
    });

    const auto h = DisposicionEdicionAfinacion::calcular(dispositivo(true, true, {}));
    EXPECT_EQ(h.bajada, 0.0);
    EXPECT_EQ(h.contenido, QSizeF(768, 650));
    esperarMarcos({
        {h.fondoArriba, 0, 0, 1024, 50, "top bar"},
        {h.scroll, 0, 50, 1024, 718, "scroll"},
        {h.botonBorrar, 954, 20, 70, 30, "delete"},
        {h.botonGuardar, 462, 20, 100, 30, "save"},
        {h.nombreLabel, 362, 5, 300, 30, "label"},
        {h.mastil, 362, 155, 300, 450, "neck"},
    });

    // A large tablet is taller than 800 on its side too.
    ui::Dispositivo grande = dispositivo(true, true, {});
    grande.limitesPantalla = {1366, 1024};
    EXPECT_NEAR(DisposicionEdicionAfinacion::calcular(grande).bajada, 60 * 1366 / 667.0, 0.01);
}

}  // namespace

}  // namespace afinador::pantalla
