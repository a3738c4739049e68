/*
 * Checks the arithmetic that turns a tempo and a division into beat positions. Tempo and division
 * give an interval in seconds, the interval gives both the look-ahead and the step in frames, and
 * summed steps give the frame of a beat. Two tests chain these stages at 48 kHz; the others try
 * single calls at and past their limits.
 */
#include "metronomo/AritmeticaPulso.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <limits>

namespace metronomo {
namespace {

struct CasoTiempo {
    std::int64_t tempo;
    std::int64_t division;
    float intervalo;
    int adelanto;
    double paso48k;
};

// Intervals and look-ahead of the engine's table, with the float steps they give at 48 kHz.
TEST(AritmeticaPulso, IntervaloAdelantoYPasoSiguenLaTabla) {
    const CasoTiempo casos[] = {
        {120, 4, 0.5f, 1, 24000.0},
        {120, 2, 1.0f, 1, 48000.0},
        {100, 4, 0.60000002f, 1, 28800.001953125},
        {300, 8, 0.1f, 2, 4800.0},
        {200, 16, 0.075f, 3, 3600.000244140625},
        {250, 16, 0.06f, 4, 2880.0},
        {330, 16, 0.0454545f, 5, 2181.818359375},
    };
    for (const CasoTiempo& c : casos) {
        SCOPED_TRACE(testing::Message() << c.tempo << "/" << c.division);
        // The interval follows 240 / (tempo * division) seconds: 200 at division 16 gives 240 /
        // 3200 = 0.075.
        const float intervalo = intervaloPulso(c.tempo, c.division);
        EXPECT_NEAR(intervalo, c.intervalo, 1e-7);
        EXPECT_EQ(pulsosAdelantados(intervalo), c.adelanto);
        EXPECT_EQ(static_cast<double>(pasoFrames(tasaFormato(48000.0), intervalo)), c.paso48k);
    }
}

// The look-ahead is the number of whole intervals that fit in 0.25 s, with a floor of one that
// also covers a zero interval.
TEST(AritmeticaPulso, AdelantoNuncaMenorQueUnPulso) {
    EXPECT_EQ(pulsosAdelantados(0.2f), 1);    // 1.25 beats fit: truncated to 1
    EXPECT_EQ(pulsosAdelantados(0.125f), 2);  // exactly two
    EXPECT_EQ(pulsosAdelantados(4.0f), 1);    // slowest tempo at unit 1
    EXPECT_EQ(pulsosAdelantados(0.0f), 1);
}

TEST(AritmeticaPulso, LimitesDeTempoYDivision) {
    EXPECT_EQ(limitarTempo(39), 40);
    EXPECT_EQ(limitarTempo(331), 330);
    EXPECT_EQ(limitarTempo(100), 100);
    EXPECT_EQ(limitarIndiceDivision(7), 4);
    EXPECT_EQ(limitarIndiceDivision(-1), 0);
    EXPECT_EQ(divisionDeIndice(3), 8);
    EXPECT_EQ(divisionDeIndice(99), 16);
    constexpr auto kMax = std::numeric_limits<std::int64_t>::max();
    constexpr auto kMin = std::numeric_limits<std::int64_t>::min();
    EXPECT_EQ(sumaSaturada(kMax, 1), kMax);
    EXPECT_EQ(sumaSaturada(kMin, -1), kMin);
    EXPECT_EQ(sumaSaturada(330, 1), 331);
}

// Positions accumulate the float step in double; at 100 bpm the step's excess over 28800 carries
// beat 512 one frame past the exact multiple.
TEST(AritmeticaPulso, PosicionesAcumuladasA100Bpm) {
    const double paso = pasoFrames(tasaFormato(48000.0), intervaloPulso(100, 4));
    double posicion = 0.0;
    std::int64_t frames[1001];
    for (int k = 0; k <= 1000; ++k) {
        // The position is truncated. The step is 28800 + 1/512, so beat 511 drops its 511/512 of a
        // frame, beat 512 has gained a whole frame, and beat 1000, with 1.95 extra, still shows
        // one.
        frames[k] = frameDePosicion(posicion);
        posicion += paso;
    }
    EXPECT_EQ(frames[0], 0);
    EXPECT_EQ(frames[1], 28800);
    EXPECT_EQ(frames[2], 57600);
    EXPECT_EQ(frames[511], 511 * 28800);
    EXPECT_EQ(frames[512], 512 * 28800 + 1);
    EXPECT_EQ(frames[1000], 1000 * 28800 + 1);
}

}  // namespace
}  // namespace metronomo
