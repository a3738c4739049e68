#include <gtest/gtest.h>

#include <cstdint>
#include <functional>
#include <vector>

#include "BancoMetronomo.h"
#include "metronomo/AritmeticaPulso.h"
#include "plataforma/audio/SesionAudio.h"

namespace metronomo::prueba {
namespace {

double pasoDe(std::int64_t tempo, std::int64_t indiceDivision) {
    return pasoFrames(tasaFormato(kTasa), intervaloPulso(tempo, divisionDeIndice(indiceDivision)));
}

std::int64_t framePulso(int k, double paso) {
    return static_cast<std::int64_t>(k * paso);
}

// Every click of 200 beats starts at trunc(k * step), for a spread of tempi and every beat unit.
TEST(MetronomeTiempo, CadaClicEmpiezaEnTruncKPorPaso) {
    const struct {
        std::int64_t tempo;
        std::int64_t indice;
    } casos[] = {{120, 1}, {120, 2}, {100, 2}, {300, 3}, {200, 4},
                 {250, 4}, {330, 4}, {87, 3},  {173, 0}, {40, 2}};
    for (const auto& c : casos) {
        SCOPED_TRACE(testing::Message() << c.tempo << " bpm, unit index " << c.indice);
        BancoMetronomo banco;
        Metronome& m = *banco.metronomo;
        m.setTempo(c.tempo);
        m.updateDivisionIndex(c.indice);
        m.setArrayDeTicks(todos(EstadoTickUpbeat));
        ASSERT_TRUE(m.startClock());
        const double paso = pasoDe(c.tempo, c.indice);
        const std::vector<Golpe> oidos = banco.escucharLargo(framePulso(199, paso) + kFramesClic);
        ASSERT_EQ(oidos.size(), 200u);
        for (int k = 0; k < 200; ++k)
            ASSERT_EQ(oidos[k].frame, framePulso(k, paso)) << "beat " << k;
    }
}

// At 100 bpm the float step is 28800.001953125: the excess carries beat 512 one frame past the
// exact multiple of 28800, and beat 1000 likewise.
TEST(MetronomeTiempo, A100BpmElPulso512CaeUnFrameDespues) {
    BancoMetronomo banco;
    Metronome& m = *banco.metronomo;
    m.setTempo(100);
    m.updateDivisionIndex(2);
    m.setArrayDeTicks(todos(EstadoTickUpbeat));
    ASSERT_TRUE(m.startClock());
    const std::vector<Golpe> oidos = banco.escucharLargo(1000 * 28800 + 100);
    ASSERT_EQ(oidos.size(), 1001u);
    EXPECT_EQ(oidos[1].frame, 28800);
    EXPECT_EQ(oidos[2].frame, 57600);
    EXPECT_EQ(oidos[511].frame, 511 * 28800);
    EXPECT_EQ(oidos[512].frame, 14745601);
    EXPECT_EQ(oidos[1000].frame, 28800001);
}

// The engine counts at the audio session's rate; at 44.1 kHz the steps are rate * interval in
// float as well (26460.001953125 frames at 100 bpm).
TEST(MetronomeTiempo, LasPosicionesSiguenLaTasaDeLaSesion) {
    struct RestaurarSesion {
        ~RestaurarSesion() { audio::SesionAudio::compartida().reiniciar(); }
    } restaurar;
    audio::SesionAudio::compartida().fijarTasaPreferida(44100.0);
    BancoMetronomo banco;
    Metronome& m = *banco.metronomo;
    ASSERT_EQ(m.tasa(), 44100.0);
    m.setTempo(100);
    m.updateDivisionIndex(2);
    m.setArrayDeTicks(todos(EstadoTickDownbeat));
    ASSERT_TRUE(m.startClock());
    const double paso = pasoFrames(44100.0, intervaloPulso(100, 4));
    EXPECT_EQ(paso, 26460.001953125);
    const std::vector<Golpe> oidos = banco.escucharLargo(framePulso(599, paso) + kFramesClic);
    ASSERT_EQ(oidos.size(), 600u);
    for (int k = 0; k < 600; ++k)
        ASSERT_EQ(oidos[k].frame, framePulso(k, paso)) << "beat " << k;
}

// One session with changes of tempo, accents, sound, meter and beat unit between runs of the
// device; `ejecutar` renders the given number of frames in some block pattern.
struct Resultado {
    std::vector<float> salida;
    std::vector<Tick> ticks;
};

Resultado sesion(const std::function<void(BancoMetronomo&, std::int64_t)>& ejecutar) {
    BancoMetronomo banco(2400);
    Metronome& m = *banco.metronomo;
    m.setTempo(180);
    m.updateDivisionIndex(3);
    m.setArrayDeTicks({2, 1, 1, 0, 1, 1, 2, 1});
    m.setMeter(6);
    m.startClock();
    ejecutar(banco, 30011);
    m.setTempo(97);
    ejecutar(banco, 25000);
    m.setArrayDeTicks({1, 2, 1, 2, 0, 0, 1, 1});
    m.cargarAudio(4);
    ejecutar(banco, 41234);
    m.setMeter(5);
    ejecutar(banco, 20000);
    m.updateDivisionIndex(4);
    ejecutar(banco, 33333);
    m.incrementMeter(1);
    ejecutar(banco, 30000);
    return {banco.dispositivo->salida(), banco.delegado.ticks};
}

// Tick times go through the device's nanosecond stamps, which round differently per block.
void esperarMismosTicks(const std::vector<Tick>& a, const std::vector<Tick>& b) {
    ASSERT_EQ(a.size(), b.size());
    for (std::size_t i = 0; i < a.size(); ++i) {
        EXPECT_EQ(a[i].tick, b[i].tick) << "tick " << i;
        EXPECT_NEAR(a[i].tiempoNs, b[i].tiempoNs, 1) << "tick " << i;
    }
}

TEST(MetronomeTiempo, LaSalidaNoDependeDelTamanoDeBloque) {
    const Resultado referencia = sesion([](BancoMetronomo& b, std::int64_t n) { b.ejecutar(n, {4096}); });
    ASSERT_GT(golpes(referencia.salida).size(), 12u);
    ASSERT_GT(referencia.ticks.size(), 12u);
    for (int bloque : {1, 64, 441, 1000, 4095}) {
        SCOPED_TRACE(testing::Message() << "blocks of " << bloque);
        const Resultado r = sesion([bloque](BancoMetronomo& b, std::int64_t n) { b.ejecutar(n, {bloque}); });
        EXPECT_EQ(r.salida, referencia.salida);
        esperarMismosTicks(r.ticks, referencia.ticks);
    }
    for (std::uint32_t semilla : {1u, 7u, 2024u}) {
        SCOPED_TRACE(testing::Message() << "random blocks, seed " << semilla);
        const Resultado r = sesion([semilla](BancoMetronomo& b, std::int64_t n) {
            b.dispositivo->ejecutarAleatorio(n, semilla, 5000);
        });
        EXPECT_EQ(r.salida, referencia.salida);
        esperarMismosTicks(r.ticks, referencia.ticks);
    }
}

// The level of each of the first beats tells which buffer it played.
TEST(MetronomeTiempo, CadaPulsoSuenaSegunSuAcento) {
    const float A = nivelClic(0, true), N = nivelClic(0, false), S = 0.0f;
    const struct {
        const char* caso;
        bool conLista;
        std::vector<int> lista;
        std::int64_t meter;
        std::vector<float> niveles;  // beats 0..7
    } casos[] = {
        {"4/4 accent first", true, {2, 1, 1, 1}, 4, {A, N, N, N, A, N, N, N}},
        {"silent and unknown states", true, {2, 0, 3, -1}, 4, {A, S, S, S, A, S, S, S}},
        {"list shorter than the bar", true, {2, 1}, 3, {A, N, S, A, N, S, A, N}},
        {"no list at all", false, {}, 4, {S, S, S, S, S, S, S, S}},
        {"meter of one", true, {2, 1, 1}, 1, {A, A, A, A, A, A, A, A}},
        {"meter of zero counts one beat", true, {2, 1, 1}, 0, {A, A, A, A, A, A, A, A}},
        {"negative meter counts one beat", true, {1, 2, 2}, -7, {N, N, N, N, N, N, N, N}},
    };
    for (const auto& c : casos) {
        SCOPED_TRACE(c.caso);
        BancoMetronomo banco;
        Metronome& m = *banco.metronomo;
        m.updateDivisionIndex(2);  // 120 bpm in quarters: 24000 frames a beat
        if (c.conLista)
            m.setArrayDeTicks(c.lista);
        m.setMeter(c.meter);
        ASSERT_TRUE(m.startClock());
        banco.ejecutar(7 * 24000 + kFramesClic);
        const std::vector<float>& salida = banco.dispositivo->salida();
        for (int k = 0; k < 8; ++k) {
            EXPECT_EQ(salida[k * 24000], c.niveles[k]) << "beat " << k;
            EXPECT_EQ(salida[k * 24000 + kFramesClic], 0.0f) << "beat " << k;  // one whole click, no more
        }
    }
}

// A tempo change keeps the queued beats where they are; the next one is one old interval after
// the last queued beat, and every later step uses the new interval.
TEST(MetronomeTiempo, CambioDeTempoTrasLosPulsosEnCola) {
    BancoMetronomo banco;
    Metronome& m = *banco.metronomo;
    m.updateDivisionIndex(2);
    m.setArrayDeTicks(todos(EstadoTickUpbeat));
    ASSERT_TRUE(m.startClock());
    banco.ejecutar(30000);  // beats 0, 1 heard; beat 2 queued for 48000
    m.setTempo(200);        // 14400 frames a beat
    banco.ejecutar(120000);
    const std::vector<Golpe> g = banco.golpesOidos();
    ASSERT_GE(g.size(), 7u);
    const std::int64_t esperados[] = {0, 24000, 48000, 72000, 86400, 100800, 115200};
    for (int k = 0; k < 7; ++k)
        EXPECT_EQ(g[k].frame, esperados[k]) << "beat " << k;
}

// The look-ahead follows the tempo from the next completion on: after the rise to 330 bpm five
// beats are queued at once, so when the tempo falls back they all keep the fast spacing.
TEST(MetronomeTiempo, ElAdelantoNuevoRigeDesdeLaSiguienteCompletacion) {
    BancoMetronomo banco;
    Metronome& m = *banco.metronomo;
    m.updateDivisionIndex(4);  // 120 bpm in sixteenths: 6000 frames, two beats ahead
    m.setArrayDeTicks(todos(EstadoTickUpbeat));
    ASSERT_TRUE(m.startClock());
    EXPECT_EQ(m.beatsToScheduleAhead(), 2);
    banco.ejecutar(7000);  // queued: beats 2 (12000) and 3 (18000)
    m.setTempo(330);
    EXPECT_EQ(m.beatsToScheduleAhead(), 5);
    banco.ejecutar(6000);  // beat 2 completes at 12010 and queues beats 4..7
    m.setTempo(120);
    banco.ejecutar(40000);
    const double rapido = 2181.818359375;
    const double b7 = 24000 + 3 * rapido;
    const std::int64_t esperados[] = {0,
                                      6000,
                                      12000,
                                      18000,
                                      24000,
                                      static_cast<std::int64_t>(24000 + rapido),
                                      static_cast<std::int64_t>(24000 + 2 * rapido),
                                      static_cast<std::int64_t>(b7),
                                      static_cast<std::int64_t>(b7 + rapido),
                                      static_cast<std::int64_t>(b7 + rapido + 6000),
                                      static_cast<std::int64_t>(b7 + rapido + 12000)};
    const std::vector<Golpe> g = banco.golpesOidos();
    ASSERT_GE(g.size(), std::size(esperados));
    for (std::size_t k = 0; k < std::size(esperados); ++k)
        EXPECT_EQ(g[k].frame, esperados[k]) << "beat " << k;
}

// setMeter while running does not restart: the beat queued under the old meter is not announced,
// and a counter beyond the new meter plays its own beat once and then wraps (5 of 6 -> 5, 2, 3...).
TEST(MetronomeTiempo, SetMeterEnMarchaSigueContando) {
    BancoMetronomo banco;
    Metronome& m = *banco.metronomo;
    m.updateDivisionIndex(2);
    m.setArrayDeTicks({1, 1, 1, 1, 1, 2, 1, 1});
    m.setMeter(6);
    ASSERT_TRUE(m.startClock());
    banco.ejecutar(80000);  // beats 0..3 heard, beat 4 queued under meter 6
    EXPECT_EQ(m.currentTick(), 5);
    m.setMeter(4);
    banco.ejecutar(5 * 24000 + kFramesClic);
    EXPECT_EQ(banco.ticksOidos(), (std::vector<std::int64_t>{0, 1, 2, 3, 5, 2, 3, 0}));
    const std::vector<Golpe> g = banco.golpesOidos();
    ASSERT_EQ(g.size(), 9u);
    for (int k = 0; k < 9; ++k)
        EXPECT_EQ(g[k].frame, k * 24000) << "no restart";
    EXPECT_EQ(g[5].nivel, nivelClic(0, true));  // beat 5's own accent
    EXPECT_EQ(g[6].nivel, nivelClic(0, false));
}

TEST(MetronomeTiempo, IncrementMeterEnMarchaVuelveAlPulsoCero) {
    BancoMetronomo banco;
    Metronome& m = *banco.metronomo;
    m.updateDivisionIndex(2);
    m.setArrayDeTicks(todos(EstadoTickUpbeat));
    ASSERT_TRUE(m.startClock());
    banco.ejecutar(26000);  // beats 0, 1 heard; beat 2 queued, the counter at 3
    m.incrementMeter(1);    // 5 beats a bar, counting again from 0
    EXPECT_EQ(m.meter(), 5u);
    EXPECT_EQ(m.currentTick(), 0);
    banco.ejecutar(6 * 24000);
    EXPECT_EQ(banco.ticksOidos(), (std::vector<std::int64_t>{0, 1, 0, 1, 2, 3, 4}));
}

// A beat-unit change while running restarts the bar at beat 0, on a fresh timeline.
TEST(MetronomeTiempo, CambioDeUnidadReiniciaEnElPulsoCero) {
    BancoMetronomo banco;
    Metronome& m = *banco.metronomo;
    m.updateDivisionIndex(2);
    m.setArrayDeTicks({2, 1, 1, 1});
    ASSERT_TRUE(m.startClock());
    banco.ejecutar(30000);
    m.updateDivisionIndex(3);  // eighths: 12000 frames
    EXPECT_TRUE(m.isRunning());
    EXPECT_EQ(m.division(), 8);
    EXPECT_EQ(banco.dispositivo->aperturasSalida(), 1);  // the output was not reopened
    banco.ejecutar(40000);
    const std::vector<Golpe> g = banco.golpesOidos();
    const std::vector<Golpe> esperados = {{0, nivelClic(0, true)},      {24000, nivelClic(0, false)},
                                          {30000, nivelClic(0, true)},  {42000, nivelClic(0, false)},
                                          {54000, nivelClic(0, false)}, {66000, nivelClic(0, false)}};
    EXPECT_EQ(g, esperados);
    EXPECT_EQ(banco.ticksOidos(), (std::vector<std::int64_t>{0, 1, 0, 1, 2, 3}));
}

// Beats already queued keep their sound; those queued after the change use the new set.
TEST(MetronomeTiempo, CambioDeSonidoSoloParaLosPulsosSiguientes) {
    BancoMetronomo banco;
    Metronome& m = *banco.metronomo;
    m.setTempo(300);
    m.updateDivisionIndex(3);  // 4800 frames, two beats ahead
    m.setArrayDeTicks(todos(EstadoTickUpbeat));
    ASSERT_TRUE(m.startClock());
    banco.ejecutar(100);  // beats 1 (4800) and 2 (9600) are queued
    m.cargarAudio(3);
    EXPECT_EQ(m.indiceSonido(), 3);
    banco.ejecutar(4 * 4800);
    const std::vector<Golpe> g = banco.golpesOidos();
    ASSERT_EQ(g.size(), 5u);
    for (int k = 0; k < 5; ++k)
        EXPECT_EQ(g[k].nivel, nivelClic(k < 3 ? 0 : 3, false)) << "beat " << k;
}

}  // namespace
}  // namespace metronomo::prueba
