/*
 * Drives the stopwatch with an injected clock, so that elapsed times are exact, then with its
 * default clock, and checks the text of the debug line.
 */
#include <gtest/gtest.h>

#include "motorAcordes/Cronometro.h"
#include "motorAcordes/MotorAcordes.h"

namespace motorAcordes {

TEST(Cronometro, MideEntreInicioYParada) {
    double ahora = 100.0;
    // The clock reads the variable by reference, so each assignment to it below moves time.
    Cronometro c([&] { return ahora; });
    EXPECT_EQ(c.tiempoTranscurrido(), 0.0);  // before any stop
    c.inicializar();
    ahora = 100.25;
    c.parar();
    EXPECT_DOUBLE_EQ(c.tiempoTranscurrido(), 0.25);
    ahora = 101.0;
    c.parar();  // again from the same start
    EXPECT_DOUBLE_EQ(c.tiempoTranscurrido(), 1.0);
    // 99.0 - 100.0 is passed on as -1.0, not clamped to zero.
    ahora = 99.0;  // the wall clock went back
    c.parar();
    EXPECT_DOUBLE_EQ(c.tiempoTranscurrido(), -1.0);
}

TEST(Cronometro, RelojDelSistema) {
    Cronometro c;
    c.inicializar();
    c.parar();
    EXPECT_GE(c.tiempoTranscurrido(), 0.0);
    EXPECT_LT(c.tiempoTranscurrido(), 1.0);
    EXPECT_GT(c.tiempoInicio(), 1.6e9);  // seconds since 1970
}

TEST(Cronometro, LineaDeDepuracion) {
    // The single count fills both sides of "12/12", and the time takes six decimals.
    EXPECT_EQ(MotorAcordes::textoDepuracion("Mayor", "Do", 12, 0.25),
              "Mayor - Do - (12/12 posiciones) Tiempo transcurrido: 0.250000 secs");
}

}  // namespace motorAcordes
