/*
 * Tests the playback engine with an offline device that renders only when a test calls ejecutar,
 * which makes every onset predictable to the frame. Players receive buffers and commands, the
 * engine takes these in when the device next renders, and finished buffers return as events
 * through procesarEventos. Tests therefore alternate commands with rendered frames and add up the
 * frames run so far to find where a sound must begin. They cover timing, volume, limits, batches,
 * restarts, buffer lifetime, clock anchors and the resting state.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <limits>
#include <string>

#include "Ayudas.h"
#include "plataforma/audio/DispositivoNulo.h"
#include "plataforma/audio/FabricaDispositivos.h"
#include "plataforma/audio/OyenteRender.h"

using namespace prueba;
using audio::MotorAudio;

namespace {

// One way of cutting a render into blocks. The seed matters only when the list of sizes is empty,
// and a fixed seed makes the random sizes repeatable.
struct Patron {
    std::string nombre;
    std::vector<int> bloques;  // empty: random sizes
    std::uint32_t semilla = 0;
};

void ejecutar(audio::DispositivoOffline& d, std::int64_t frames, const Patron& p) {
    if (p.bloques.empty())
        d.ejecutarAleatorio(frames, p.semilla, 5000);
    else
        d.ejecutar(frames, p.bloques);
}

// The one-frame pattern comes first and so supplies the reference output that the later patterns
// are compared with.
const std::vector<Patron>& patrones() {
    static const std::vector<Patron> p = {{"1", {1}},        {"64", {64}},
                                          {"441", {441}},    {"4096", {4096}},
                                          {"5000", {5000}},  {"mixto", {3, 1000, 17, 4096, 9000}},
                                          {"azar1", {}, 1u}, {"azar2", {}, 99u}};
    return p;
}

}  // namespace

TEST(MotorAudio, BuffersStartAtTheirFrameWhateverTheBlockSizesAndOutputIsBitIdentical) {
    std::vector<float> referencia;
    for (const Patron& p : patrones()) {
        SCOPED_TRACE("blocks " + p.nombre);
        Banco b;
        auto* a = b.motor.crearReproductor();
        auto* c = b.motor.crearReproductor();
        a->fijarVolumen(0.5f);
        ASSERT_TRUE(b.motor.iniciar());
        // Overlapping buffers on two players, onsets on and around chunk and block edges.
        a->programar(rampa(300), 0);
        a->programar(rampa(5000, 0.01f, 1e-5f), 4095);
        a->programar(rampa(50, 0.2f), 4200);  // overlaps the previous one
        c->programar(rampa(10, 0.3f), 4096);
        c->programar(rampa(700, 0.4f, -1e-4f), 12345);
        a->reproducir();
        c->reproducir();
        ejecutar(*b.dispositivo, 20000, p);
        const auto& s = b.dispositivo->salida();
        ASSERT_EQ(s.size(), 20000u);
        EXPECT_FLOAT_EQ(s[0], 0.5f * 0.001f);
        // The first buffer fills frames 0 to 299, so frame 300 is the first silent one.
        EXPECT_EQ(s[300], 0.0f);
        EXPECT_EQ(primerSonido(s, 300), 4095);
        // Frame 4096 carries the second sample of the ramp that began at 4095, halved by its
        // player's volume, plus the first sample from the other player: 0.005005 + 0.3.
        EXPECT_FLOAT_EQ(s[4096], 0.5f * (0.01f + 1e-5f) + 0.3f);
        // The long ramp ends at frame 9095. The short buffers at 4200 and 4096 finish inside it,
        // so silence lasts until 12345.
        EXPECT_EQ(primerSonido(s, 4095 + 5000), 12345);
        EXPECT_FLOAT_EQ(s[12345], 0.4f);
        EXPECT_EQ(s[12345 + 700], 0.0f);
        // Samples are compared exactly, without a tolerance: block sizes must not change even the
        // rounding of the sums.
        if (referencia.empty())
            referencia = s;
        else
            EXPECT_TRUE(s == referencia) << "output differs from the single-block render";
    }
}

TEST(MotorAudio, TimelineBeginsAtPlayAndLateBuffersStartAtOnce) {
    Banco b;
    auto* p = b.motor.crearReproductor();
    ASSERT_TRUE(b.motor.iniciar());
    p->programar(constante(10, 1.0f), 100);
    b.dispositivo->ejecutar(500, {64});  // not playing: its timeline does not move
    EXPECT_EQ(primerSonido(b.dispositivo->salida()), -1);
    p->reproducir();
    b.dispositivo->ejecutar(1000, {64});
    // The 500 frames rendered before play do not count for the player, so its frame 100 is output
    // frame 600.
    EXPECT_EQ(primerSonido(b.dispositivo->salida()), 600);
    // Player frame 50 is long past: the buffer sounds at the next frame rendered, whole.
    p->programar(rampa(20), 50);
    b.dispositivo->ejecutar(100, {7});
    const auto& s = b.dispositivo->salida();
    // By now 1500 frames have been rendered, so the late buffer starts there. The search begins at
    // 700 to skip the first buffer, heard from 600 to 609.
    EXPECT_EQ(primerSonido(s, 700), 1500);
    EXPECT_FLOAT_EQ(s[1500], 0.001f);
    EXPECT_FLOAT_EQ(s[1519], 0.020f);
    EXPECT_EQ(s[1520], 0.0f);
}

TEST(MotorAudio, SecondsScheduleRoundsToTheNearestFrame) {
    Banco b;
    auto* p = b.motor.crearReproductor();
    ASSERT_TRUE(b.motor.iniciar());
    // At 48 kHz 0.015 s is 720 frames. The products are not exact in binary, so cutting off the
    // fraction instead of rounding could start a buffer one frame early.
    for (int k : {0, 1, 2, 3})
        p->programarEnSegundos(constante(5, 1.0f), k * 0.015);
    p->reproducir();
    b.dispositivo->ejecutar(3000, {441});
    EXPECT_EQ(inicios(b.dispositivo->salida()), (std::vector<std::int64_t>{0, 720, 1440, 2160}));
}

TEST(MotorAudio, StopDropsEverythingScheduledAndRestartsTheTimeline) {
    Banco b;
    auto* p = b.motor.crearReproductor();
    ASSERT_TRUE(b.motor.iniciar());
    p->programar(constante(5000, 1.0f), 0);
    p->programar(constante(10, 1.0f), 3000);
    p->reproducir();
    b.dispositivo->ejecutar(1000, {100});
    // At frame 1000 the long buffer is still sounding and the one at 3000 is still waiting, so the
    // stop has to remove both kinds.
    p->detener();
    EXPECT_FALSE(p->estaReproduciendo());
    b.dispositivo->ejecutar(4000, {100});
    EXPECT_EQ(primerSonido(b.dispositivo->salida(), 1000), -1);
    p->reproducir();  // what was dropped does not come back
    b.dispositivo->ejecutar(4000, {100});
    EXPECT_EQ(primerSonido(b.dispositivo->salida(), 1000), -1);
    // The new run's timeline starts again at 0 where play took effect.
    p->detener();
    p->programar(constante(10, 1.0f), 200);
    p->reproducir();
    b.dispositivo->ejecutar(1000, {100});
    // The three earlier runs rendered 1000 + 4000 + 4000 = 9000 frames, and the new timeline
    // starts there.
    EXPECT_EQ(primerSonido(b.dispositivo->salida(), 1000), 9000 + 200);
}

TEST(MotorAudio, PlayerAndMainVolumesScaleTheSumAndBadValuesSilence) {
    Banco b;
    auto* p = b.motor.crearReproductor();
    auto* q = b.motor.crearReproductor();
    ASSERT_TRUE(b.motor.iniciar());
    p->fijarVolumen(0.5f);
    q->fijarVolumen(0.25f);
    b.motor.fijarVolumenPrincipal(0.5f);
    p->programar(constante(100, 0.8f), 0);
    q->programar(constante(100, 0.8f), 50);
    p->reproducir();
    q->reproducir();
    b.dispositivo->ejecutar(100);
    const auto& s = b.dispositivo->salida();
    EXPECT_FLOAT_EQ(s[10], 0.5f * 0.8f * 0.5f);
    // Both buffers overlap from frame 50: (0.4 + 0.2) × 0.5 = 0.3. The main volume applies to the
    // sum.
    EXPECT_FLOAT_EQ(s[60], (0.5f * 0.8f + 0.25f * 0.8f) * 0.5f);
    for (float malo :
         {-1.0f, std::numeric_limits<float>::quiet_NaN(), std::numeric_limits<float>::infinity()}) {
        p->fijarVolumen(malo);
        // Negative, NaN and infinite volumes are stored as 0, so they cannot spread into the mix.
        EXPECT_EQ(p->volumen(), 0.0f);
    }
    // This player's buffer runs from 50 to 149, so half of it is still due in the next run and has
    // to be muted by the volume.
    q->fijarVolumen(0.0f);
    b.dispositivo->vaciarSalida();
    b.dispositivo->ejecutar(100);
    EXPECT_EQ(primerSonido(b.dispositivo->salida()), -1);
}

TEST(MotorAudio, RefusesBuffersItCannotPlay) {
    Banco b;
    auto* p = b.motor.crearReproductor();
    // The four refusals cover a null buffer, one with no frames, one at another rate and a start
    // time that is not a number.
    EXPECT_FALSE(p->programar(nullptr, 0));
    EXPECT_FALSE(p->programar(audio::BufferPcm::crear({}, kTasa), 0));
    EXPECT_FALSE(p->programar(audio::BufferPcm::crear({1.0f}, 44100.0), 0)) << "rate other than the engine's";
    EXPECT_FALSE(p->programarEnSegundos(constante(4, 1.0f), std::nan("")));
    // Sixteen voices per player; the seventeenth is refused while the engine applies directly.
    for (int i = 0; i < audio::NodoReproductor::kVoces; ++i)
        EXPECT_TRUE(p->programar(constante(4, 1.0f), i * 10));
    EXPECT_FALSE(p->programar(constante(4, 1.0f), 1000));
}

TEST(MotorAudio, AtMostSixteenPlayers) {
    Banco b;
    for (int i = 0; i < MotorAudio::kMaxReproductores; ++i)
        ASSERT_NE(b.motor.crearReproductor(), nullptr);
    EXPECT_EQ(b.motor.crearReproductor(), nullptr);
    // Valid indices run from 0 to 15, so 16 and -1 are the nearest ones outside.
    EXPECT_EQ(b.motor.reproductor(16), nullptr);
    EXPECT_EQ(b.motor.reproductor(-1), nullptr);
}

TEST(MotorAudio, ABatchTakesEffectWholeOnOneFrame) {
    Banco b;
    auto* p = b.motor.crearReproductor();
    auto* q = b.motor.crearReproductor();
    ASSERT_TRUE(b.motor.iniciar());
    {
        // Commands given while this object lives are held back and released together when its
        // scope closes.
        MotorAudio::Lote lote(b.motor);
        p->programar(constante(10, 1.0f), 0);
        p->reproducir();
        b.dispositivo->ejecutar(300, {64});  // the audio thread runs while the batch is open
        q->programar(constante(10, 1.0f), 720);
        q->reproducir();
    }
    b.dispositivo->ejecutar(2000, {64});
    // The first player was told to play before the 300 frames ran, yet it starts at 300 with the
    // second one. The second buffer follows 720 frames later, at 1020.
    EXPECT_EQ(inicios(b.dispositivo->salida()), (std::vector<std::int64_t>{300, 1020}));
}

TEST(MotorAudio, ScheduledBeforeStartSoundsOnceStartedAndNothingWithoutADevice) {
    Banco b;
    auto* p = b.motor.crearReproductor();
    b.dispositivo->fijarRechazarApertura(true);
    p->programar(constante(10, 1.0f), 100);
    p->reproducir();
    EXPECT_FALSE(b.motor.iniciar());
    EXPECT_FALSE(b.motor.estaEnMarcha());
    // The device clock moves on by 500 frames of silence although the engine is not attached,
    // which is why the sound is later expected at 500 + 100.
    b.dispositivo->ejecutar(500);
    EXPECT_EQ(primerSonido(b.dispositivo->salida()), -1);
    b.dispositivo->fijarRechazarApertura(false);
    ASSERT_TRUE(b.motor.iniciar());
    EXPECT_TRUE(b.motor.iniciar()) << "already running";
    b.dispositivo->ejecutar(500);
    EXPECT_EQ(primerSonido(b.dispositivo->salida()), 600);
    // Neither the refused attempt nor the repeated iniciar counts as an opening.
    EXPECT_EQ(b.dispositivo->aperturasSalida(), 1);
}

TEST(MotorAudio, NullDeviceIsTheDefaultAndNeverStarts) {
    // With an empty factory installed, a default engine falls back to the null device.
    audio::instalarFabricaDispositivos({});
    MotorAudio motor;
    EXPECT_EQ(motor.tasa(), 48000.0);
    auto* p = motor.crearReproductor();
    // Scheduling is accepted without a working device; it is the start that fails.
    EXPECT_TRUE(p->programar(constante(10, 1.0f), 0));
    p->reproducir();
    EXPECT_FALSE(motor.iniciar());
    EXPECT_FALSE(motor.entrada().iniciar());
    EXPECT_TRUE(motor.entrada().dispositivos().empty());
    p->detener();
    EXPECT_FALSE(motor.dispositivo().ultimoError().empty());
}

TEST(MotorAudio, InstalledFactorySuppliesTheDevices) {
    std::shared_ptr<audio::DispositivoOffline> ultimo;
    // The test keeps its own reference to the device so it can still question it after the engine
    // is gone.
    audio::instalarFabricaDispositivos([&] {
        ultimo = std::make_shared<audio::DispositivoOffline>();
        return ultimo;
    });
    {
        MotorAudio motor;
        ASSERT_NE(ultimo, nullptr);
        EXPECT_EQ(&motor.dispositivo(), ultimo.get());
        EXPECT_TRUE(motor.iniciar());
    }
    EXPECT_FALSE(ultimo->salidaAbierta()) << "the engine closes its output when destroyed";
    // The factory captures a local variable by reference, so it must be removed before this test
    // returns or a later default engine would call it with a dangling reference.
    audio::instalarFabricaDispositivos({});
}

TEST(MotorAudio, StoppingTheEngineKeepsWhatIsScheduledAndAppliesPendingCommands) {
    Banco b;
    auto* p = b.motor.crearReproductor();
    ASSERT_TRUE(b.motor.iniciar());
    p->reproducir();
    b.dispositivo->ejecutar(100);
    p->programar(constante(10, 1.0f), 150);  // still in the ring when the engine stops
    b.motor.detener();
    EXPECT_FALSE(b.dispositivo->salidaAbierta());
    b.dispositivo->ejecutar(1000);
    EXPECT_EQ(primerSonido(b.dispositivo->salida()), -1);
    ASSERT_TRUE(b.motor.iniciar());
    b.dispositivo->ejecutar(100);
    // The player had reached frame 100 at the stop, so its frame 150 falls 50 frames after the
    // restart at 1100. The 1000 frames run while stopped do not advance its timeline.
    EXPECT_EQ(primerSonido(b.dispositivo->salida()), 1100 + 50);
}

TEST(MotorAudio, KeepsBuffersAliveWhileScheduledAndReleasesThemAfter) {
    Banco b;
    auto* p = b.motor.crearReproductor();
    ASSERT_TRUE(b.motor.iniciar());
    std::weak_ptr<const audio::BufferPcm> testigo;
    {
        auto buf = rampa(100);
        testigo = buf;
        p->programar(buf, 50);
    }
    p->reproducir();
    // The buffer occupies frames 50 to 149, so this run ends in the middle of it and the engine
    // must still hold it.
    b.dispositivo->ejecutar(100, {16});
    EXPECT_FALSE(testigo.expired()) << "still sounding";
    b.dispositivo->ejecutar(100, {16});
    EXPECT_FLOAT_EQ(b.dispositivo->salida()[50], 0.001f);
    EXPECT_FLOAT_EQ(b.dispositivo->salida()[149], 0.1f);
    // Expiry is checked only after this call, since finished buffers are handed back to the main
    // thread to be released.
    b.motor.procesarEventos();
    EXPECT_TRUE(testigo.expired());
    // Dropped by a stop: released as well.
    auto otro = rampa(100);
    testigo = otro;
    p->programar(std::move(otro), 10'000);
    // The buffer is moved in, so the test keeps no owner. Running a few frames first lets the
    // engine take it from the ring, so the stop drops a scheduled buffer and not a queued command.
    b.dispositivo->ejecutar(10);
    p->detener();
    b.dispositivo->ejecutar(10);
    b.motor.procesarEventos();
    EXPECT_TRUE(testigo.expired());
}

TEST(MotorAudio, CommandRingFullRefusesWithoutLosingWhatWasQueued) {
    Banco b;
    auto* p = b.motor.crearReproductor();
    ASSERT_TRUE(b.motor.iniciar());
    auto buf = constante(1, 1.0f);
    std::size_t aceptados = 0;
    // No frame is rendered in this loop, so nothing empties the ring and the last 10 commands find
    // it full.
    for (std::size_t i = 0; i < MotorAudio::kCapacidadComandos + 10; ++i)
        aceptados += p->fijarVolumen(1.0f) ? 1 : 0;
    EXPECT_EQ(aceptados, MotorAudio::kCapacidadComandos);
    EXPECT_EQ(b.motor.comandosRechazados(), 10u);
    EXPECT_FALSE(p->programar(buf, 0));
    b.dispositivo->ejecutar(64);  // drains the ring
    EXPECT_TRUE(p->programar(buf, 0));
    EXPECT_TRUE(p->reproducir());
    b.dispositivo->ejecutar(64);
    // Play is queued after the first 64 frames, so player frame 0 is output frame 64. The refused
    // programar leaves no sound of its own.
    EXPECT_EQ(primerSonido(b.dispositivo->salida()), 64);
}

TEST(MotorAudio, CompletionsReachTheMainThreadAndOverflowIsCounted) {
    Banco b;
    auto* p = b.motor.crearReproductor();
    ASSERT_TRUE(b.motor.iniciar());
    p->reproducir();
    auto buf = constante(1, 0.1f);
    const std::size_t total = MotorAudio::kCapacidadEventos + 20;
    // One single-frame buffer is scheduled per frame, and 8 frames are rendered after every 8
    // buffers, which stays below the 16 voices. Events are not read meanwhile, so their queue
    // overflows by 20.
    for (std::size_t i = 0; i < total; ++i) {
        p->programar(buf, static_cast<std::int64_t>(i), static_cast<std::uint32_t>(i + 1));
        if (i % 8 == 7)
            b.dispositivo->ejecutar(8);
    }
    b.dispositivo->ejecutar(64);
    std::vector<std::uint32_t> cookies;
    b.motor.procesarEventos([&](const audio::EventoAudio& e) {
        EXPECT_EQ(e.reproductor, 0);
        EXPECT_FALSE(e.porDetencion);
        cookies.push_back(e.cookie);
    });
    ASSERT_EQ(cookies.size(), MotorAudio::kCapacidadEventos);
    // A full queue keeps the oldest events and drops the newest, so the first identifier is still
    // there and the 20 missing ones are counted.
    EXPECT_EQ(cookies.front(), 1u);
    EXPECT_EQ(b.motor.eventosPerdidos(), 20u);
    // Uncookied buffers report nothing; a stop reports the dropped ones.
    p->programar(buf, 100'000, 0);
    p->programar(buf, 100'000, 77);
    b.dispositivo->ejecutar(8);
    p->detener();
    b.dispositivo->ejecutar(8);
    std::vector<audio::EventoAudio> eventos;
    b.motor.procesarEventos([&](const audio::EventoAudio& e) { eventos.push_back(e); });
    ASSERT_EQ(eventos.size(), 1u);
    EXPECT_EQ(eventos[0].cookie, 77u);
    EXPECT_TRUE(eventos[0].porDetencion);
}

TEST(MotorAudio, AnchorsConvertPlayerFramesToTheHostTimeTheyAreHeard) {
    Banco b;
    b.dispositivo->fijarLatenciaFrames(480);
    auto* p = b.motor.crearReproductor();
    // Another player sounds meanwhile, so the engine renders before this timeline starts.
    auto* otro = b.motor.crearReproductor();
    // One second of silent samples keeps this player busy for the whole test without adding sound.
    otro->programar(audio::BufferPcm::crear(std::vector<float>(48000, 0.0f), 48000), 0);
    otro->reproducir();
    ASSERT_TRUE(b.motor.iniciar());
    std::int64_t ns = 0;
    EXPECT_FALSE(p->tiempoHostDeFrame(0, ns)) << "not rendered yet";
    b.dispositivo->ejecutar(4800);  // 0.1 s before the timeline starts
    p->reproducir();
    b.dispositivo->ejecutar(441 * 3, {441});
    const auto a = p->ancla();
    EXPECT_EQ(a.frameMotor, 4800 + 1323);
    // The player's anchor counts from its own play, 3 × 441 = 1323 frames, while the engine's also
    // includes the 4800 rendered before.
    EXPECT_EQ(a.framePlayer, 1323);
    // The conversion also works for a frame not yet rendered, by extending from the anchor at the
    // engine's rate.
    ASSERT_TRUE(p->tiempoHostDeFrame(48000, ns));
    // Player frame 48000 is engine frame 52800, heard 480 frames later: 1.11 s on the virtual clock.
    EXPECT_EQ(ns, 1'110'000'000);
    EXPECT_EQ(b.motor.ancla().frameMotor, 6123);
}

// Once everything scheduled has sounded the device is told it may stop calling the engine; the next
// buffer wakes it, and sounds where it would have sounded had the device kept calling.
TEST(MotorAudio, AtRestTheDeviceStopsCallingAndANewBufferWakesIt) {
    Banco b;
    auto* p = b.motor.crearReproductor();
    ASSERT_TRUE(b.motor.iniciar());
    b.dispositivo->ejecutar(480, {240});
    EXPECT_FALSE(b.dispositivo->alimentando()) << "nothing scheduled: at rest from the first block";
    // Of the two blocks requested, only the first calls the engine; by then it has nothing to
    // play.
    EXPECT_EQ(b.dispositivo->bloquesRenderizados(), 1);

    p->programar(constante(1000, 0.5f), 0);
    p->reproducir();
    EXPECT_TRUE(b.dispositivo->alimentando());
    EXPECT_EQ(b.dispositivo->reanudaciones(), 1);
    b.dispositivo->ejecutar(4800, {240});
    EXPECT_FALSE(b.dispositivo->alimentando()) << "the buffer has played out";
    const std::int64_t bloques = b.dispositivo->bloquesRenderizados();
    // Four blocks cover 960 frames and five cover 1200, so the end at 1000 falls in the fifth. The
    // added 1 is the block rendered at the beginning.
    EXPECT_EQ(bloques, 1 + 5) << "1000 frames end in the fifth block of 240";
    b.dispositivo->ejecutar(48000, {240});
    EXPECT_EQ(b.dispositivo->bloquesRenderizados(), bloques) << "a second of rest costs no call";

    // A batch wakes it once; the buffer starts on the block after it was scheduled.
    {
        MotorAudio::Lote lote(b.motor);
        // The stop comes first so that it resets the timeline and frame 0 refers to the new run.
        // After play it would drop the buffer just scheduled.
        p->detener();
        p->programar(constante(100, 0.25f), 0);
        p->reproducir();
    }
    EXPECT_EQ(b.dispositivo->reanudaciones(), 2);
    b.dispositivo->ejecutar(480, {240});
    const auto& s = b.dispositivo->salida();
    EXPECT_EQ(primerSonido(s), 480);
    // The output keeps growing while the engine rests, so the new buffer starts after all 53,280
    // frames run so far. The search begins at 1480, where the first buffer ended.
    EXPECT_EQ(primerSonido(s, 1480), 480 + 4800 + 48000);
    EXPECT_EQ(s[480 + 4800 + 48000 + 99], 0.25f);
    EXPECT_EQ(s[480 + 4800 + 48000 + 100], 0.0f);
    EXPECT_FALSE(b.dispositivo->alimentando());

    // A player with a listener never rests: the listener sees every block.
    struct Nada : audio::OyenteRender {
    } nada;
    p->fijarOyenteRender(&nada);
    b.dispositivo->ejecutar(2400, {240});
    EXPECT_TRUE(b.dispositivo->alimentando());
    const std::int64_t conOyente = b.dispositivo->bloquesRenderizados();
    b.dispositivo->ejecutar(2400, {240});
    // 2400 frames in blocks of 240 make exactly 10 more calls, with no buffer scheduled.
    EXPECT_EQ(b.dispositivo->bloquesRenderizados(), conOyente + 10);
    b.motor.detener();
    // The listener is a local declared after the engine's holder, so it is destroyed first.
    // Detaching it here, after the stop, keeps the player from holding a pointer to a dead object.
    p->fijarOyenteRender(nullptr);
}
