#include <gtest/gtest.h>

#include <atomic>
#include <thread>

#include "Ayudas.h"

using namespace prueba;

namespace {

// A device whose output runs on a thread of its own, as a sound card's would, rendering 64-frame
// blocks as fast as it can. Only the sum of everything rendered is kept.
class DispositivoHilo final : public audio::DispositivoAudio {
  public:
    ~DispositivoHilo() override { cerrarSalida(); }
    bool abrirSalida(audio::ClienteSalida* cliente, double) override {
        seguir_ = true;
        hilo_ = std::thread([this, cliente] {
            float bloque[64];
            std::int64_t frames = 0;
            while (seguir_.load(std::memory_order_acquire)) {
                cliente->renderizar(bloque, 64, audio::InfoBloque{frames * 1'000'000'000LL / 48000, 0});
                double s = 0;
                for (float x : bloque)
                    s += x;
                suma_.store(suma_.load(std::memory_order_relaxed) + s, std::memory_order_release);
                frames += 64;
                std::this_thread::yield();
            }
        });
        return true;
    }
    void cerrarSalida() override {
        seguir_ = false;
        if (hilo_.joinable())
            hilo_.join();
    }
    bool salidaAbierta() const override { return hilo_.joinable(); }
    bool abrirEntrada(audio::ClienteEntrada*, double) override { return false; }
    void cerrarEntrada() override {}
    bool entradaAbierta() const override { return false; }
    std::vector<std::string> dispositivosSalida() const override { return {"hilo"}; }
    std::vector<std::string> dispositivosEntrada() const override { return {}; }
    std::string ultimoError() const override { return {}; }
    double suma() const { return suma_.load(std::memory_order_acquire); }

  private:
    std::thread hilo_;
    std::atomic<bool> seguir_{false};
    std::atomic<double> suma_{0};
};

}  // namespace

TEST(MotorAudioHilo, EveryBufferScheduledFromTheMainThreadIsHeardOnceAndReleased) {
    auto dispositivo = std::make_shared<DispositivoHilo>();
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
            testigos.push_back(click);
            // Keep fewer buffers in flight than a player has voices, so none is refused.
            while (i - completados >= audio::NodoReproductor::kVoces) {
                motor.procesarEventos(contar);
                std::this_thread::yield();
            }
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
        EXPECT_EQ(dispositivo->suma(), 2000.0);
        for (const auto& t : testigos)
            ASSERT_TRUE(t.expired());
        std::int64_t ns = 0;
        EXPECT_TRUE(a->tiempoHostDeFrame(0, ns));
    }
}
