/*
 * Checks the screen's geometry as pure arithmetic: a device description goes in, its scale factor
 * is computed, and the layout function returns the rectangles, with no widgets involved. The phone
 * in portrait is compared with literal numbers, while landscape and tablet are compared with
 * formulas built from the width, height and factor. The beat-button grid is also tested alone,
 * because its result depends on the number of beats.
 */
#include <gtest/gtest.h>

#include "metronomo/pantalla/DisposicionMetronomo.h"
#include "plataforma/ui/Dispositivo.h"

namespace metronomo::pantalla {
namespace {

// Turning the phone swaps the screen's width and height, 375 x 667 to 667 x 375, but leaves the
// 20-point inset at the top.
ui::Dispositivo telefonoConMargen(bool horizontal) {
    ui::Dispositivo d = ui::Dispositivo::telefono();
    d.margenesSeguros = QMarginsF(0, 20, 0, 0);
    d.alturaBarraEstado = 20;
    if (horizontal) {
        d.orientacion = 3;
        d.limitesPantalla = d.limitesPantalla.transposed();
    }
    return d;
}

// The tolerance of 0.01 absorbs the rounding of expected values written to four decimals.
void esperarMarco(const QRectF& r, double x, double y, double w, double h, const char* que) {
    SCOPED_TRACE(que);
    EXPECT_NEAR(r.x(), x, 0.01);
    EXPECT_NEAR(r.y(), y, 0.01);
    EXPECT_NEAR(r.width(), w, 0.01);
    EXPECT_NEAR(r.height(), h, 0.01);
}

// A 375 x 667 phone in portrait with a 20-point top inset and status bar, checked by hand.
TEST(DisposicionMetronomo, TelefonoVerticalConSusNumeros) {
    const ui::Dispositivo d = telefonoConMargen(false);
    const double k = factorTamanoMetronomo(d);
    EXPECT_DOUBLE_EQ(k, 1.0);
    const DisposicionMetronomo r = disponerMetronomo(d, k, 4);
    EXPECT_DOUBLE_EQ(r.W, 375);
    // The top inset is taken off: 667 - 20 = 647. The knob side K below is 0.4 of that.
    EXPECT_DOUBLE_EQ(r.H, 647);
    EXPECT_DOUBLE_EQ(r.margenVertical, 35);
    EXPECT_NEAR(r.K, 258.8, 1e-9);
    // x centres the knob, (375 - 258.8) / 2. y is the vertical margin 35, plus a third of H,
    // 215.6667, plus 25.
    esperarMarco(r.knob, 58.1, 275.6667, 258.8, 258.8, "knob");
    const double radio = 0.475 * 258.8;
    // The shadow shares the knob's centre (187.5, 405.0667) and has 95 % of its diameter.
    esperarMarco(r.sombra, 187.5 - radio, 275.6667 + 129.4 - radio, 2 * radio, 2 * radio, "shadow");
    esperarMarco(r.nombreTempo, 112.5, 325.3667, 150, 30, "tempo name");
    esperarMarco(r.tempo, 122.5, 370.0667, 130, 70, "tempo");
    esperarMarco(r.tap, 112.5, 467.7067, 150, 30, "TAP");
    esperarMarco(r.menos, 92.5, 390.0667, 30, 30, "-");
    esperarMarco(r.mas, 252.5, 390.0667, 30, 30, "+");
    esperarMarco(r.textoMeter, 137.5, 544.4667, 100, 50, "meter");
    esperarMarco(r.textoSonido, 137.5, 614.4667, 100, 30, "sound");
    // The play button is centred between the meter text's right edge and the screen's: (237.5 +
    // 375) / 2 = 306.25, less half of 60.
    esperarMarco(r.play, 276.25, 539.4667, 60, 60, "play");
    esperarMarco(r.home, 20, 607, 20, 20, "home");
    ASSERT_EQ(r.botonesTick.size(), 4u);
    // Side margins of 0.05 * 375 = 18.75 leave four cells of 84.375. A button takes 5/6 of its
    // cell, 70.3125, and is centred in it: 18.75 + 42.1875 - 35.15625 = 25.78.
    const double xs[] = {25.78, 110.16, 194.53, 278.91};
    for (int i = 0; i < 4; ++i) {
        SCOPED_TRACE(i);
        EXPECT_NEAR(r.botonesTick[i].x(), xs[i], 0.005);
        EXPECT_NEAR(r.botonesTick[i].y(), 122.68, 0.005);
        EXPECT_DOUBLE_EQ(r.botonesTick[i].width(), 70.3125);
    }
}

// Turned to landscape the beat buttons take the left half from 20 % of the height, and the knob the
// middle of the right half.
TEST(DisposicionMetronomo, TelefonoHorizontalRepartePulsosYKnobEnMitades) {
    const ui::Dispositivo d = telefonoConMargen(true);
    const double k = factorTamanoMetronomo(d);
    const DisposicionMetronomo r = disponerMetronomo(d, k, 4);
    EXPECT_DOUBLE_EQ(r.W, 667);
    // Unlike in portrait, H is the full height, with no inset taken off.
    EXPECT_DOUBLE_EQ(r.H, 375);
    EXPECT_NEAR(r.knob.center().x(), 0.75 * 667, 1e-9);
    // The knob size here is still the portrait 258.8, not 0.4 * 375 = 150, which puts y at 28.1.
    EXPECT_NEAR(r.knob.y(), (375 - 258.8 - 60) / 2, 1e-9);
    for (const QRectF& b : r.botonesTick) {
        EXPECT_LE(b.right(), 667.0 / 2);
        EXPECT_GT(b.x(), 0);
    }
    // g = 0.05 * W/2, T = 0.2 H; cells (W/2 - 2g)/4 by H/3.
    const double g = 0.05 * 667 / 2;
    const double cw = (667.0 / 2 - 2 * g) / 4;
    // The smaller cell side decides: cw is 75.04 against a height of 125, so s is 62.53.
    const double s = std::min(cw, 375.0 / 3) * 5 / 6;
    esperarMarco(r.botonesTick[0], g + cw / 2 - s / 2, 75 + 125.0 / 2 - s / 2, s, s, "first beat");
    esperarMarco(r.textoSonido, 667.0 / 5 - 50, 375 - 90, 100, 30, "sound");
    // Halfway between the sound text's right edge, 183.4, and the middle of the screen, 333.5:
    // 258.45.
    EXPECT_NEAR(r.play.center().x(), (r.textoSonido.right() + 667.0 / 2) / 2, 1e-9);
    EXPECT_NEAR(r.play.center().y(), r.textoSonido.center().y(), 1e-9);
}

// A tablet scales every size by its factor (768 x 1024: min(2.048, 1.535) = 1.535...).
TEST(DisposicionMetronomo, TabletaEscalaConSuFactor) {
    ui::Dispositivo d = ui::Dispositivo::tableta();
    d.margenesSeguros = QMarginsF(0, 20, 0, 0);
    d.alturaBarraEstado = 20;
    const double k = factorTamanoMetronomo(d);
    EXPECT_NEAR(k, 1024.0 / 667, 1e-12);
    const DisposicionMetronomo r = disponerMetronomo(d, k, 4);
    EXPECT_NEAR(r.K, (1024 - 20) * 0.4, 1e-9);
    // Only the 15-point part of the margin grows with k; the inset of 20 and the gap of 25 stay
    // fixed.
    esperarMarco(r.knob, 384 - r.K / 2, 20 + 15 * k + 1004.0 / 3 + 25, r.K, r.K, "knob");
    esperarMarco(r.tempo, 384 - 65 * k, r.knob.y() + r.K / 2 - 35 * k, 130 * k, 70 * k, "tempo");
    esperarMarco(r.play, (r.textoMeter.right() + 768) / 2 - 30 * k, r.textoMeter.center().y() - 30 * k,
                 60 * k, 60 * k, "play");
    esperarMarco(r.home, 20 * k, 1004 - 40 * k, 20 * k, 20 * k, "home");
}

// Fewer beats give larger buttons; no beats (no engine yet) give none, without dividing by zero.
TEST(DisposicionMetronomo, DeNueveATresPulsosLosBotonesCrecenYCeroNoDaNinguno) {
    const ui::Dispositivo d = telefonoConMargen(false);
    const auto nueve = disponerBotonesTick(d, 1, 9);
    const auto tres = disponerBotonesTick(d, 1, 3);
    ASSERT_EQ(nueve.size(), 9u);
    ASSERT_EQ(tres.size(), 3u);
    EXPECT_GT(tres[0].width(), nueve[0].width());
    EXPECT_DOUBLE_EQ(tres[0].y(), tres[2].y());
    EXPECT_TRUE(disponerBotonesTick(d, 1, 0).empty());
    EXPECT_TRUE(disponerBotonesTick(d, 1, -1).empty());
    const auto treintaYDos = disponerBotonesTick(d, 1, 32);
    ASSERT_EQ(treintaYDos.size(), 32u);
    // 32 beats fill rows of eight, so button 7 ends the first row and button 8 starts the second.
    EXPECT_DOUBLE_EQ(treintaYDos[7].y(), treintaYDos[0].y());
    EXPECT_GT(treintaYDos[8].y(), treintaYDos[7].y());
    // The dot is inset 2 points on each side: 70.3125 - 4 = 66.3125.
    EXPECT_EQ(marcoPuntoTick(70.3125), QRectF(2, 2, 66.3125, 66.3125));
}

}  // namespace
}  // namespace metronomo::pantalla
