#include <QPushButton>

#include "PruebaPantallaEscalas.h"
#include "comun/AspectoSeccion.h"
#include "escalas/pantalla/SeccionEscalasViewController.h"

namespace comun {

using Pantallas = ::testing::Types<EnDispositivo<escalas::pantalla::SeccionEscalasViewController, false>,
                                   EnDispositivo<escalas::pantalla::SeccionEscalasViewController, true>>;
INSTANTIATE_TYPED_TEST_SUITE_P(Escalas, AspectoSeccion, Pantallas);

}  // namespace comun

namespace {

class AspectoControlPatron : public prueba::FixturaEscalas {};

// The pattern control is drawn on the dark screen in the amber tint: the chosen segment filled with
// it, the others clear, all three as wide on an English screen.
TEST_F(AspectoControlPatron, SegmentosEnElTonoAmbarSobreElFondoOscuro) {
    cargar();
    auto* caged = hijo<QPushButton>("segmentoCAGED");
    auto* tres = hijo<QPushButton>("segmentoTresNotas");
    auto* adaptativo = hijo<QPushButton>("segmentoAdaptativo");
    ASSERT_TRUE(caged->isChecked());
    EXPECT_NEAR(caged->width(), tres->width(), 1);
    EXPECT_NEAR(tres->width(), adaptativo->width(), 1);
    const QImage foto = pantalla->grab().toImage();
    auto en = [&](QPushButton* b, QPoint p) { return foto.pixelColor(b->mapTo(pantalla.get(), p)); };
    // Near the left edge, clear of the title.
    const QColor elegido = en(caged, {4, caged->height() / 2});
    EXPECT_GT(elegido.red(), 200);
    EXPECT_GT(elegido.green(), 140);
    EXPECT_LT(elegido.blue(), 80);
    EXPECT_LT(en(tres, {4, tres->height() / 2}).lightness(), 80);
    // The border is the tint too.
    const QColor borde = en(tres, {tres->width() / 2, 0});
    EXPECT_GT(borde.red(), 150);
    EXPECT_LT(borde.blue(), 100);
}

}  // namespace
