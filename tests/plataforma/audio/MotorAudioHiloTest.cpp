/*
 * Runs the engine against a device that works on its own thread while the test schedules 2000
 * one-frame clicks on two players. Events drained on the test thread pace the loop, and the sum of
 * the output, the error counters and weak pointers then show that each click was played and let
 * go.
 */
#include <gtest/gtest.h>

#include <atomic>
#include <thread>

#include "Ayudas.h"
#include "comun/DispositivoHilo.h"

using namespace prueba;

TEST(MotorAudioHilo, EveryBufferScheduledFromTheMainThreadIsHeardOnceAndReleased) {
    auto dispositivo = std::make_shared<comun::DispositivoHilo>(64);
    std::vector<std::weak_ptr<const audio::BufferPcm>> testigos;
    int completados = 0;
    {
        audio::MotorAudio motor(dispositivo, kTasa);
        auto* a = motor.crearReproductor();
        auto* b = motor.crearReproductor();
        ASSERT_TRUE(motor.iniciar());
        a->reproducir();
        b->reproducir();
        auto contar = [&](const audio::EventoAudio& e) {
            EXPECT_FALSE(e.porDetencion);
            ++completados;
        };
        constexpr int kTotal = 2000;
        for (int i = 0; i < kTotal; ++i) {
            // Fresh buffers each time, dropped by the test at once: the engine alone keeps them alive.
            auto click = constante(1, 1.0f);
            // A weak pointer watches the buffer without keeping it alive.
            testigos.push_back(click);
            // Keep fewer buffers in flight than a player has voices, so none is refused.
            while (i - completados >= audio::NodoReproductor::kVoces) {
                motor.procesarEventos(contar);
                std::this_thread::yield();
            }
            // The identifier starts at 1 because a buffer scheduled with 0 reports no completion,
            // and the count would then fall short.
            ASSERT_TRUE((i % 2 ? a : b)->programar(std::move(click), 0, static_cast<std::uint32_t>(i + 1)));
            if (i % 100 == 0)
                a->fijarVolumen(1.0f);
        }
        while (completados < kTotal) {
            motor.procesarEventos(contar);
            std::this_thread::yield();
        }
        EXPECT_EQ(motor.eventosPerdidos(), 0u);
        EXPECT_EQ(motor.comandosRechazados(), 0u);
        motor.detener();
        // Each click is a single frame of 1.0, so a lost click lowers the sum below 2000 and a
        // repeated one raises it.
        EXPECT_EQ(dispositivo->suma(), 2000.0);
        for (const auto& t : testigos)
            ASSERT_TRUE(t.expired());
        std::int64_t ns = 0;
        EXPECT_TRUE(a->tiempoHostDeFrame(0, ns));
    }
}
