/*
 * Runs a small beat scheduler as the render listener of a player on a simulated device, then looks
 * at the rendered samples for the frames where clicks begin. A test sets a flag on the scheduler,
 * the next block start acts on it, and later completions keep the queue topped up. Expected
 * positions come from the same repeated additions the scheduler makes, so results are compared
 * frame for frame without tolerance.
 */
#include <gtest/gtest.h>

#include <string>

#include "Ayudas.h"
#include "plataforma/audio/AnilloSpsc.h"
#include "plataforma/audio/OyenteRender.h"

using namespace prueba;

namespace {

// A beat scheduler of the kind a metronome runs inside the render callback: beats at trunc(k·step)
// with a look-ahead, the next beat queued when one completes, ticks reported with the host time
// at which each beat is heard.
struct Pulsos final : audio::OyenteRender {
    struct Tick {
        std::int64_t beat;
        std::int64_t pos;
        std::int64_t tiempoHostNs;
    };
    // Ten frames of constant 1.0, far shorter than the steps used here, so consecutive beats stay
    // apart and show up as separate onsets.
    audio::BufferPcmPtr click = constante(10, 1.0f);
    double paso = 0;
    int adelanto = 1;
    bool arrancar = false;
    bool parar = false;
    double siguiente = 0;
    std::int64_t beat = 0;
    int programados = 0;
    int completadosPorDetencion = 0;
    audio::AnilloSpsc<Tick, 4096> ticks;

    // Tops the queue up to adelanto beats. The running position stays a double and is truncated
    // only for the frame handed over, so fractions carry into later beats. If programar refuses,
    // beat and siguiente are left untouched and the next call tries the same beat again.
    void llenar(audio::ControlRender& c) {
        while (programados < adelanto) {
            const auto pos = static_cast<std::int64_t>(siguiente);
            if (!c.programar(click.get(), pos, 1))
                return;
            ++programados;
            // A beat whose position is already behind the current frame is reported at the current
            // frame's time, since it cannot be heard earlier.
            ticks.empujar(Tick{beat++, pos, c.tiempoHostDeFrame(std::max(pos, c.frame()))});
            siguiente += paso;
        }
    }
    void alComenzarBloque(audio::ControlRender& c) noexcept override {
        if (arrancar) {
            arrancar = false;
            // The player starts before the queue is filled, and beat 0 at position 0 then sounds
            // on the first frame of this same block.
            c.reproducir();
            llenar(c);
        }
        if (parar) {
            parar = false;
            c.detener();
        }
    }
    void alCompletar(std::uint32_t, bool porDetencion, audio::ControlRender& c) noexcept override {
        // The count drops for stopped beats too, but those return before llenar; refilling there
        // would queue new beats while the stop is discarding the old ones.
        --programados;
        if (porDetencion) {
            ++completadosPorDetencion;
            return;
        }
        llenar(c);
    }
};

}  // namespace

TEST(OyenteRender, BeatsScheduledFromCompletionsLandOnExactFramesForAnyBlockSizes) {
    struct Caso {
        double paso;
        int adelanto;
    };
    // Float steps as a metronome makes them (100 bpm quarter, 330 bpm sixteenth, 120 bpm quarter).
    const Caso casos[] = {{static_cast<float>(48000.0 * static_cast<double>(0.6f)), 1},
                          {static_cast<float>(48000.0 * static_cast<double>(60.f / 330.f * 0.25f)), 5},
                          {24000.0, 1}};
    for (const Caso& caso : casos) {
        std::vector<float> referencia;
        for (std::vector<int> bloques :
             std::vector<std::vector<int>>{{1}, {64}, {441}, {4096}, {7, 5000, 300}, {}}) {
            SCOPED_TRACE("step " + std::to_string(caso.paso) + ", first block " +
                         std::to_string(bloques.empty() ? -1 : bloques[0]));
            Banco b;
            Pulsos pulsos;
            pulsos.paso = caso.paso;
            pulsos.adelanto = caso.adelanto;
            auto* p = b.motor.crearReproductor();
            p->fijarOyenteRender(&pulsos);
            ASSERT_TRUE(b.motor.iniciar());
            b.dispositivo->ejecutar(1000);  // the run starts 1000 frames into the stream
            pulsos.arrancar = true;
            const std::int64_t frames = static_cast<std::int64_t>(caso.paso * 60);
            if (bloques.empty())
                b.dispositivo->ejecutarAleatorio(frames, 7, 4096);
            else
                b.dispositivo->ejecutar(frames, bloques);
            const auto onsets = inicios(b.dispositivo->salida());
            ASSERT_GE(onsets.size(), 50u);
            // Adds the step up just as Pulsos does, so both sides carry the same double rounding.
            double posicion = 0;
            for (std::size_t k = 0; k < onsets.size(); ++k) {
                ASSERT_EQ(onsets[k], 1000 + static_cast<std::int64_t>(posicion)) << "beat " << k;
                posicion += caso.paso;
            }
            // The first pass, in blocks of one frame, becomes the reference; the other block
            // patterns must give identical samples.
            if (referencia.empty())
                referencia = b.dispositivo->salida();
            else
                EXPECT_TRUE(referencia == b.dispositivo->salida());
            // pulsos is declared after b and is destroyed first, so the player lets go of it while
            // it still exists.
            p->fijarOyenteRender(nullptr);
            b.dispositivo->ejecutar(1);
        }
    }
}

// As a float the step is 28800 + 1/512. The surplus reaches a whole frame at beat 512, so beat 511
// is still at 511 * 28800 and beat 512 is one frame later; at beat 1000 it is 1.95, truncated to
// 1.
TEST(OyenteRender, BeatPositionsMatchTheKnownFramesAt100Bpm) {
    Banco b;
    Pulsos pulsos;
    pulsos.paso = static_cast<float>(48000.0 * static_cast<double>(0.6f));
    ASSERT_EQ(pulsos.paso, 28800.001953125);
    auto* p = b.motor.crearReproductor();
    p->fijarOyenteRender(&pulsos);
    ASSERT_TRUE(b.motor.iniciar());
    pulsos.arrancar = true;
    b.dispositivo->ejecutar(28800LL * 1001, {4096});
    const auto onsets = inicios(b.dispositivo->salida());
    ASSERT_GT(onsets.size(), 1000u);
    EXPECT_EQ(onsets[1], 28800);
    EXPECT_EQ(onsets[511], 511 * 28800);
    EXPECT_EQ(onsets[512], 512 * 28800 + 1);
    EXPECT_EQ(onsets[1000], 28800001);
}

TEST(OyenteRender, TicksCarryTheHostTimeTheBeatIsHeard) {
    Banco b;
    b.dispositivo->fijarLatenciaFrames(960);
    Pulsos pulsos;
    pulsos.paso = 24000;
    auto* p = b.motor.crearReproductor();
    p->fijarOyenteRender(&pulsos);
    ASSERT_TRUE(b.motor.iniciar());
    b.dispositivo->ejecutar(4800, {256});
    pulsos.arrancar = true;
    // Beats at 0, 24000, 48000, 72000 and 96000 fall inside these 100000 frames; completing the
    // fifth queues the one at 120000, whose tick is already in the ring.
    b.dispositivo->ejecutar(100'000, {441});
    Pulsos::Tick t{};
    int n = 0;
    while (pulsos.ticks.sacar(t)) {
        // The run began at stream frame 4800; beat k is heard at (4800 + 24000 k + 960) / 48000 s.
        EXPECT_EQ(t.tiempoHostNs, (4800 + 24000 * t.beat + 960) * 1'000'000'000LL / 48000)
            << "beat " << t.beat;
        std::int64_t desdePrincipal = 0;
        ASSERT_TRUE(p->tiempoHostDeFrame(t.pos, desdePrincipal));
        EXPECT_EQ(desdePrincipal, t.tiempoHostNs);
        ++n;
    }
    EXPECT_EQ(n, 6) << "five beats heard and the next one queued";
}

TEST(OyenteRender, StopFromTheRenderThreadDropsQueuedBeatsAndReportsThem) {
    Banco b;
    Pulsos pulsos;
    pulsos.paso = 1000;
    pulsos.adelanto = 3;
    auto* p = b.motor.crearReproductor();
    p->fijarOyenteRender(&pulsos);
    ASSERT_TRUE(b.motor.iniciar());
    pulsos.arrancar = true;
    // By frame 1500 beats 0 and 1000 have completed and 2000, 3000 and 4000 are queued. Those
    // three are reported as stopped, and the next 5000 frames would have reached them.
    b.dispositivo->ejecutar(1500, {100});
    pulsos.parar = true;
    b.dispositivo->ejecutar(5000, {100});
    EXPECT_EQ(inicios(b.dispositivo->salida()), (std::vector<std::int64_t>{0, 1000}));
    EXPECT_EQ(pulsos.completadosPorDetencion, 3);
    EXPECT_EQ(pulsos.programados, 0);
    EXPECT_EQ(p->ancla().framePlayer, -1) << "the timeline is stopped";
}
