/*
 * Sends 3000 random setting changes to a running Metronome from the test thread while a device
 * thread renders audio, so commands and rendering overlap. Main-queue time is virtual and moves
 * only when the test thread advances the dispatcher. The engine lives in an inner scope; the
 * dispatcher and delegate outlive it so that late deliveries can be counted.
 */
#include <gtest/gtest.h>

#include <atomic>
#include <cstdint>
#include <memory>
#include <random>
#include <thread>
#include <vector>

#include "BancoMetronomo.h"
#include "comun/DispositivoHilo.h"
#include "plataforma/audio/DispositivoAudio.h"

namespace metronomo::prueba {
namespace {

TEST(MetronomeHilos, OrdenesMientrasElAudioSuena) {
    despacho::DespachadorVirtual despachador;
    auto dispositivo = std::make_shared<comun::DispositivoHilo>(256, 480);
    OpcionesMetronome o;
    o.dispositivo = dispositivo;
    o.despachador = &despachador;
    o.cargarSonido = clicDePrueba;
    DelegadoGrabador delegado(despachador);
    {
        Metronome m(o);
        m.setDelegate(&delegado);
        m.updateDivisionIndex(4);
        m.setTempo(330);
        ASSERT_TRUE(m.startClock());
        // The fixed seed repeats the same commands each run; only their interleaving with the
        // audio thread varies.
        std::mt19937 azar(5);
        std::vector<int> acentos(32, 1);
        for (int i = 0; i < 3000; ++i) {
            switch (azar() % 6) {
                case 0:
                    m.setTempo(40 + static_cast<std::int64_t>(azar() % 291));
                    break;
                case 1:
                    acentos[azar() % 32] = static_cast<int>(azar() % 3);
                    m.setArrayDeTicks(acentos);
                    break;
                case 2:
                    m.cargarAudio(static_cast<int>(azar() % 11));
                    break;
                case 3:
                    m.setMeter(1 + static_cast<std::int64_t>(azar() % 12));
                    break;
                case 4:
                    m.incrementMeter(azar() % 2 ? 1 : -1);
                    break;
                default:
                    // Rare on purpose-built odds: one round in 300, so about ten beat-unit
                    // changes, each of which restarts the bar.
                    if (azar() % 50 == 0)
                        m.updateDivisionIndex(static_cast<std::int64_t>(azar() % 5));
                    break;
            }
            despachador.avanzar(despacho::nsDeSegundos(0.02));
        }
        // Let the audio thread get well into the last settings before the engine goes away.
        const std::int64_t hasta = dispositivo->bloques() + 200;
        // The isRunning() check ends the wait if the engine stops, leaving the expectation below
        // to report it.
        while (dispositivo->bloques() < hasta && m.isRunning())
            std::this_thread::yield();
        despachador.avanzar(despacho::nsDeSegundos(10.0));
        EXPECT_TRUE(m.isRunning());
    }
    // The engine is gone here; ten more virtual seconds must deliver nothing it had left in the
    // queue.
    const std::size_t anunciados = delegado.ticks.size();
    despachador.avanzar(despacho::nsDeSegundos(10.0));
    EXPECT_EQ(delegado.ticks.size(), anunciados);
    for (const Tick& t : delegado.ticks)
        EXPECT_GE(t.tick, 0);
}

}  // namespace
}  // namespace metronomo::prueba
