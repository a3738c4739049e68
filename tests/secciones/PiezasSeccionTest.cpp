/*
 * Checks the small helpers that section screens are built from: rounding fractional frames to
 * pixels, placing the bottom bar's buttons and choosing the next first-visit hint. The frame and
 * bar checks are pure arithmetic on given sizes, while the hints keep their progress in the
 * preferences.
 */
#include <gtest/gtest.h>

#include <QWidget>

#include "plataforma/preferencias/PreferenciasMemoria.h"
#include "secciones/AplicadorMarcos.h"
#include "secciones/BarraSecciones.h"
#include "secciones/IndicadoresPrimeraVisita.h"

using namespace secciones;

namespace {

TEST(AplicadorMarcos, RedondeaBordesYVaciaTamanosNegativos) {
    // Neighbours sharing a fractional edge keep sharing it.
    const Marco a{5, 61, 164.56, 150};
    // Edges are rounded, not widths. The first frame ends at 169.56, which becomes 170, so its
    // width is 165; the second starts at 174.56, which becomes 175, and the gap of 5 survives.
    const Marco b{a.right() + 5, 61, 299.2, 150};
    EXPECT_EQ(redondearMarco(a), QRect(5, 61, 165, 150));
    // QRect::right() is the last pixel inside the rectangle, hence the extra 1.
    EXPECT_EQ(redondearMarco(b).left(), redondearMarco(a).right() + 1 + 5);
    EXPECT_EQ(redondearMarco(b).x() + redondearMarco(b).width(), 474);
    EXPECT_EQ(redondearMarco({10, 10, -20, 5}).width(), 0);

    QWidget w, sombra;
    // Left 1.4 and right 11.6 round to 1 and 12, giving width 11 where rounding 10.2 alone would
    // give 10. The shadow widget gets the same rectangle.
    aplicarMarco(&w, {1.4, 2.6, 10.2, 3}, &sombra);
    EXPECT_EQ(w.geometry(), sombra.geometry());
    EXPECT_EQ(w.geometry(), QRect(1, 3, 11, 3));
}

// The middle button is centred, (768 - 200) / 2 = 284, and sits on the bottom edge, 1024 - 36 =
// 988.
TEST(BarraSecciones, Tableta) {
    const auto b = marcosBarraTableta(768, 1024, 36, 30, 200, 5);
    EXPECT_DOUBLE_EQ(b.acordes.x, 30);
    EXPECT_DOUBLE_EQ(b.acordes.w, 132);
    EXPECT_DOUBLE_EQ(b.arpegios.x, 132);
    EXPECT_DOUBLE_EQ(b.arpegios.w, 132);
    EXPECT_DOUBLE_EQ(b.escalas.x, 504);
    EXPECT_DOUBLE_EQ(b.escalas.w, 78);
    EXPECT_DOUBLE_EQ(b.escalasCompatibles.x, 592);
    EXPECT_DOUBLE_EQ(b.escalasCompatibles.w, 156);
    EXPECT_DOUBLE_EQ(b.ayuda.x, 733);
    EXPECT_EQ(b.configuracion, (Marco{284, 988, 200, 36}));
}

// The space between the two end buttons, from 28 to 350, is split into five parts of 64.4. Three
// buttons take one part each and the last takes two, ending exactly at 350.
TEST(BarraSecciones, Telefono) {
    const auto b = marcosBarraTelefono(375, 667, 25, 25, 3);
    EXPECT_EQ(b.home, (Marco{3, 642, 25, 25}));
    EXPECT_DOUBLE_EQ(b.acordes.x, 28);
    EXPECT_NEAR(b.arpegios.x, 92.4, 1e-9);
    EXPECT_NEAR(b.escalas.x, 156.8, 1e-9);
    EXPECT_NEAR(b.escalasCompatibles.x, 221.2, 1e-9);
    EXPECT_NEAR(b.escalas.w, 64.4, 1e-9);
    EXPECT_NEAR(b.escalasCompatibles.w, 128.8, 1e-9);
    EXPECT_EQ(b.ayuda, (Marco{350, 642, 25, 25}));
}

// Each call shows the first hint whose flag is not yet true and stores that flag. Once none is
// left it returns false and shows nothing.
TEST(IndicadoresPrimeraVisita, UnoPorVisitaEnOrden) {
    preferencias::PreferenciasMemoria prefs;
    QStringList mostrados;
    const std::vector<IndicadorPrimeraVisita> lista{
        {"indicadorAyudaMostrado", [&] { mostrados << "ayuda"; }},
        {"indicadorBuscadorAcordesMostrado", [&] { mostrados << "buscador"; }},
    };
    EXPECT_TRUE(mostrarSiguienteIndicador(prefs, lista));
    EXPECT_TRUE(mostrarSiguienteIndicador(prefs, lista));
    EXPECT_FALSE(mostrarSiguienteIndicador(prefs, lista));
    EXPECT_EQ(mostrados, QStringList({"ayuda", "buscador"}));
    EXPECT_TRUE(prefs.boolParaClave("indicadorBuscadorAcordesMostrado"));

    // Stored NO counts as missing; another screen's help hint leaves the finder first.
    preferencias::PreferenciasMemoria otra;
    otra.escribirBool("indicadorAyudaMostrado", false);
    EXPECT_EQ(indicadorAMostrar(otra, lista), std::optional<std::size_t>(0));
    otra.escribirBool("indicadorAyudaMostrado", true);
    EXPECT_EQ(indicadorAMostrar(otra, lista), std::optional<std::size_t>(1));
}

}  // namespace
