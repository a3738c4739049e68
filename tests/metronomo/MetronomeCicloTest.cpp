/*
 * Runs the metronome engine through its life cycle: settings, start, stop, refused start,
 * destruction and sound loading. Most tests use a bench in which an offline device renders blocks
 * and its host time moves a virtual dispatcher, so the audio heard and the ticks announced can be
 * compared frame by frame. Running the device is what makes time pass. At tempo 120 and division
 * index 2 a beat lasts 24000 frames, and a latency of 2400 frames delays the announcement but not
 * the recorded sound.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <cstdint>
#include <limits>
#include <string>
#include <vector>

#include "BancoMetronomo.h"
#include "metronomo/AritmeticaPulso.h"
#include "plataforma/audio/LectorArchivoAudio.h"
#include "plataforma/recursos/Recursos.h"

namespace metronomo::prueba {
namespace {

// The order matters, as each check starts from the value the previous one left. Tempo stays within
// 40 to 330 whether set or incremented, while the meter has different limits for the two: an
// increment stops at 2 and 32, but a direct set only has a floor of 1.
TEST(MetronomeCiclo, ValoresInicialesYLimites) {
    BancoMetronomo banco;
    Metronome& m = *banco.metronomo;
    EXPECT_EQ(m.tempo(), 120);
    EXPECT_EQ(m.meter(), 4u);
    EXPECT_EQ(m.divisionIndex(), 1);
    EXPECT_EQ(m.division(), 2);
    EXPECT_EQ(m.currentTick(), 0);
    EXPECT_FALSE(m.isRunning());
    EXPECT_EQ(m.timeInterval(), 1.0f);  // one beat a second
    EXPECT_EQ(m.beatsToScheduleAhead(), 1);
    EXPECT_TRUE(m.arrayDeTicks().empty());

    m.setTempo(39);
    EXPECT_EQ(m.tempo(), 40);
    m.incrementTempo(-1);
    EXPECT_EQ(m.tempo(), 40);
    m.incrementTempo(std::numeric_limits<std::int64_t>::min());
    EXPECT_EQ(m.tempo(), 40);
    m.setTempo(331);
    EXPECT_EQ(m.tempo(), 330);
    m.incrementTempo(1);
    EXPECT_EQ(m.tempo(), 330);
    // 330 plus the largest int64 does not fit in the type, so the sum has to stop at the top; a
    // wrapped negative value would end up at 40 instead.
    m.incrementTempo(std::numeric_limits<std::int64_t>::max());
    EXPECT_EQ(m.tempo(), 330);

    m.setMeter(2);
    m.incrementMeter(-1);
    EXPECT_EQ(m.meter(), 2u);
    EXPECT_EQ(m.currentTick(), 0);
    m.setMeter(32);
    m.incrementMeter(1);
    EXPECT_EQ(m.meter(), 32u);
    m.setMeter(40);  // set directly, the meter is not clamped above
    EXPECT_EQ(m.meter(), 40u);
    m.setMeter(0);
    EXPECT_EQ(m.meter(), 1u);
    m.setMeter(-3);
    EXPECT_EQ(m.meter(), 1u);

    m.updateDivisionIndex(7);
    EXPECT_EQ(m.divisionIndex(), 4);
    EXPECT_EQ(m.division(), 16);
    m.updateDivisionIndex(-1);
    EXPECT_EQ(m.divisionIndex(), 0);
    EXPECT_EQ(m.division(), 1);
    m.incrementDivisionIndex(3);
    EXPECT_EQ(m.division(), 8);
    // The same overflow for the index: 3 plus the maximum must land on index 4, division 16.
    m.incrementDivisionIndex(std::numeric_limits<std::int64_t>::max());
    EXPECT_EQ(m.division(), 16);
}

// After a stop nothing more is heard or announced, not even a beat that was already queued; a
// new start begins again at beat 0 on the frame it starts.
TEST(MetronomeCiclo, ParadaYNuevoArranque) {
    BancoMetronomo banco(2400);
    Metronome& m = *banco.metronomo;
    m.updateDivisionIndex(2);
    m.setArrayDeTicks(todos(EstadoTickUpbeat));
    ASSERT_TRUE(m.startClock());
    banco.ejecutar(25000);  // beat 1 has sounded at 24000 but is heard only at 26400
    m.stopClock();
    EXPECT_FALSE(m.isRunning());
    banco.ejecutar(100000);
    // Beat 1 was due at frame 26400, after the stop at 25000, so only beat 0 has been announced.
    EXPECT_EQ(banco.ticksOidos(), (std::vector<std::int64_t>{0}));
    const std::vector<Golpe> antes = banco.golpesOidos();
    ASSERT_EQ(antes.size(), 2u);

    ASSERT_TRUE(m.startClock());
    banco.ejecutar(50000);
    const std::vector<Golpe> g = banco.golpesOidos();
    ASSERT_EQ(g.size(), 5u);
    // The device went on running while stopped, so the new beat 0 falls at 25000 + 100000 =
    // 125000, with the next ones 24000 frames apart.
    EXPECT_EQ(g[2].frame, 125000);
    EXPECT_EQ(g[3].frame, 149000);
    EXPECT_EQ(g[4].frame, 173000);
    // The run ends at frame 175000. The beat at 173000 is already in the output but would be
    // announced at 175400, so the second run gives just two ticks.
    EXPECT_EQ(banco.ticksOidos(), (std::vector<std::int64_t>{0, 0, 1}));
}

// A stop followed at once by a start: the old run's queued beat is never announced.
TEST(MetronomeCiclo, ArranqueInmediatoNoEntregaTicksViejos) {
    BancoMetronomo banco(2400);
    Metronome& m = *banco.metronomo;
    m.updateDivisionIndex(2);
    m.setArrayDeTicks(todos(EstadoTickUpbeat));
    ASSERT_TRUE(m.startClock());
    banco.ejecutar(25000);
    m.stopClock();
    ASSERT_TRUE(m.startClock());
    banco.ejecutar(30000);
    EXPECT_EQ(banco.ticksOidos(), (std::vector<std::int64_t>{0, 0, 1}));
    // The time tells the two runs apart: the old beat 1 was due at frame 26400, the new beat 0 is
    // due at 27400.
    EXPECT_EQ(banco.delegado.ticks[1].tiempoNs, despacho::nsDeSegundos((25000 + 2400) / kTasa));
}

// When the device refuses to open, the start must fail as a whole: not running, no sound and no
// tick later on. The same engine must then start normally once the device accepts, with beat 0 on
// frame 50000, where the device has got to.
TEST(MetronomeCiclo, ArranqueRechazadoNoDejaNadaEnCola) {
    BancoMetronomo banco;
    Metronome& m = *banco.metronomo;
    m.updateDivisionIndex(2);
    m.setArrayDeTicks(todos(EstadoTickDownbeat));
    banco.dispositivo->fijarRechazarApertura(true);
    EXPECT_FALSE(m.startClock());
    EXPECT_FALSE(m.isRunning());
    banco.ejecutar(50000);
    EXPECT_TRUE(banco.golpesOidos().empty());
    EXPECT_TRUE(banco.delegado.ticks.empty());

    banco.dispositivo->fijarRechazarApertura(false);
    ASSERT_TRUE(m.startClock());
    banco.ejecutar(30000);
    const std::vector<Golpe> g = banco.golpesOidos();
    ASSERT_EQ(g.size(), 2u);
    EXPECT_EQ(g[0].frame, 50000);
    EXPECT_EQ(g[1].frame, 74000);
    EXPECT_EQ(banco.ticksOidos(), (std::vector<std::int64_t>{0, 1}));
}

// Each beat is announced when it is heard: the host time of its frame plus the device's latency,
// on the virtual clock, whatever the block the beat fell in.
TEST(MetronomeCiclo, TicksLleganALaHoraEnQueSuenan) {
    constexpr std::int64_t kLatencia = 2400;
    constexpr std::int64_t kInicio = 10000;  // the device has run this long before the start
    BancoMetronomo banco(kLatencia);
    Metronome& m = *banco.metronomo;
    m.setTempo(137);
    m.updateDivisionIndex(3);
    // Blocks of 441 frames do not line up with the start or the beats, so a time rounded to a
    // block edge would show up.
    banco.ejecutar(kInicio, {441});
    ASSERT_TRUE(m.startClock());
    banco.ejecutar(6 * 24000, {441});
    const double paso = pasoFrames(tasaFormato(kTasa), intervaloPulso(137, 8));
    ASSERT_GE(banco.delegado.ticks.size(), 6u);
    for (int k = 0; k < 6; ++k) {
        // The beat's offset is truncated to a whole frame before the latency is added. The step
        // here is about 10510.9 frames, so beat 1 sounds 10510 frames after the start.
        const double frame = static_cast<double>(kInicio + static_cast<std::int64_t>(k * paso) + kLatencia);
        EXPECT_EQ(banco.delegado.ticks[k].tick, k % 4);
        // One frame lasts about 20833 ns, so a tolerance of 1 ns allows for rounding in the
        // conversion but not for a beat one frame off.
        EXPECT_NEAR(banco.delegado.ticks[k].tiempoNs, frame * 1e9 / kTasa, 1.0) << "beat " << k;
    }
}

// The dispatcher and the delegate outlive the engine here, so a task left in the queue would still
// run after the engine is gone. Destroying it while running has to withdraw them all.
TEST(MetronomeCiclo, DestruirEnMarchaNoDejaTicksPendientes) {
    BancoMetronomo banco(2400);
    Metronome& m = *banco.metronomo;
    m.updateDivisionIndex(4);  // several beats queued ahead
    m.setArrayDeTicks(todos(EstadoTickUpbeat));
    ASSERT_TRUE(m.startClock());
    banco.ejecutar(10000);
    const std::size_t anunciados = banco.delegado.ticks.size();
    banco.metronomo.reset();
    banco.ejecutar(100000);
    // Moves the clock a further 5 s without the device, so that anything still scheduled would
    // come due before the checks.
    banco.despachador.avanzar(despacho::nsDeSegundos(5.0));
    EXPECT_EQ(banco.delegado.ticks.size(), anunciados);
    EXPECT_EQ(banco.despachador.programadas(), 0u);
}

// Builds the engine by hand because the bench always supplies a dispatcher. With none in the
// options and none installed as the main one, the start must still succeed and the three beats at
// 0, 24000 and 48000 must sound.
TEST(MetronomeCiclo, SinDespachadorLosClicsSuenanSinAnunciarse) {
    despacho::instalarDespachadorPrincipal(nullptr);
    auto dispositivo = std::make_shared<audio::DispositivoOffline>();
    OpcionesMetronome o;
    o.dispositivo = dispositivo;
    o.cargarSonido = clicDePrueba;
    Metronome m(o);
    m.updateDivisionIndex(2);
    m.setArrayDeTicks(todos(EstadoTickUpbeat));
    ASSERT_TRUE(m.startClock());
    dispositivo->ejecutar(3 * 24000);
    EXPECT_EQ(golpes(dispositivo->salida()).size(), 3u);
}

// Missing sounds play as silence and the beats keep their places; an out-of-range stored index
// is clamped to the last set.
TEST(MetronomeCiclo, SonidosAusentesSuenanComoSilencio) {
    std::vector<std::string> pedidos;
    OpcionesMetronome o;
    // Only the sound index has a stored value; the other keys read as absent.
    o.leerEntero = [](const std::string& clave) -> std::optional<std::int64_t> {
        return clave == Metronome::kClaveIndiceSonido ? std::optional<std::int64_t>(42) : std::nullopt;
    };
    // Covers two ways for a sound to be unusable: no buffer at all for the accented click and the
    // silence, and a buffer at another sample rate for the plain click.
    o.cargarSonido = [&pedidos](const std::string& nombre, double tasa) -> audio::BufferPcmPtr {
        pedidos.push_back(nombre);
        if (nombre.find("down") != std::string::npos || nombre == "silencio")
            return nullptr;
        if (nombre.find("up") != std::string::npos)
            return audio::BufferPcm::crear(std::vector<float>(kFramesClic, 0.5f), tasa + 1000);  // wrong rate
        return clicDePrueba(nombre, tasa);
    };
    BancoMetronomo banco(0, o);
    Metronome& m = *banco.metronomo;
    EXPECT_EQ(m.indiceSonido(), 10);
    EXPECT_EQ(pedidos, (std::vector<std::string>{"silencio", "10 down", "10 up"}));
    m.updateDivisionIndex(2);
    m.setArrayDeTicks({2, 1, 0, 1});
    ASSERT_TRUE(m.startClock());
    // One frame short of eight beats, so that beat 8, at frame 192000, stays out of the run.
    banco.ejecutar(8 * 24000 - 1);
    EXPECT_TRUE(banco.golpesOidos().empty());
    EXPECT_EQ(banco.ticksOidos(), (std::vector<std::int64_t>{0, 1, 2, 3, 0, 1, 2, 3}));

    m.cargarAudio(-3);
    EXPECT_EQ(m.indiceSonido(), 0);
    // Going back to set 10 asks the loader for nothing, even though neither of its sounds was
    // usable the first time.
    m.cargarAudio(11);
    EXPECT_EQ(m.indiceSonido(), 10);
    EXPECT_EQ(pedidos.back(), "0 up");  // set 10 was loaded once, set 0 once
}

// The built click files, played through the engine: beat 0 is the accented file sample for
// sample, beat 1 the plain one, and each ends within 40 ms.
TEST(MetronomeCiclo, ClicsConstruidosSuenanEnSuSitio) {
    BancoMetronomo banco(0, {}, true);
    Metronome& m = *banco.metronomo;
    m.updateDivisionIndex(2);
    m.setArrayDeTicks({2, 1});
    m.setMeter(2);
    for (int n = 0; n < Metronome::kNumSonidos; ++n) {
        SCOPED_TRACE(testing::Message() << "set " << n);
        m.cargarAudio(n);
        // Emptying the recording makes each set's beat 0 land at index 0 of the output, and beat 1
        // at 24000.
        banco.dispositivo->vaciarSalida();
        ASSERT_TRUE(m.startClock());
        banco.ejecutar(2 * 24000);
        m.stopClock();
        const std::vector<float>& salida = banco.dispositivo->salida();
        const char* partes[] = {" down", " up"};
        for (int k = 0; k < 2; ++k) {
            const auto archivo = audio::LectorArchivoAudio::cargar(
                recursos::rutaRecurso(std::to_string(n) + partes[k], "wav"), kTasa);
            ASSERT_TRUE(archivo) << archivo.error;
            const std::vector<float>& clic = archivo.buffer->muestras();
            ASSERT_LE(clic.size(), 1920u);
            const std::vector<float> oido(
                salida.begin() + k * 24000,
                salida.begin() + k * 24000 + static_cast<std::ptrdiff_t>(clic.size()));
            // Exact equality holds the engine to playing the samples unchanged, with no gain, fade
            // or shift.
            EXPECT_EQ(oido, clic);
            // From frame 1920 (40 ms) to the next beat the output must be exactly zero; the
            // assertion stops at the first frame that is not.
            for (int i = 1920; i < 24000; ++i)
                ASSERT_EQ(salida[k * 24000 + i], 0.0f) << "frame " << i << " after beat " << k;
        }
    }
}

}  // namespace
}  // namespace metronomo::prueba
