#include <gtest/gtest.h>

#include <atomic>
#include <cstdint>
#include <memory>
#include <random>
#include <thread>
#include <vector>

#include "BancoMetronomo.h"
#include "plataforma/audio/DispositivoAudio.h"

namespace metronomo::prueba {
namespace {

// A device whose output is rendered on a thread of its own, as fast as it can, so that the main
// thread's commands really meet the audio thread (run under the thread sanitizer to see races).
class DispositivoHilo final : public audio::DispositivoAudio {
  public:
    ~DispositivoHilo() override { cerrarSalida(); }
    bool abrirSalida(audio::ClienteSalida* cliente, double tasa) override {
        cerrarSalida();
        seguir_.store(true);
        hilo_ = std::thread([this, cliente, tasa] {
            std::vector<float> bloque(256);
            std::int64_t frames = 0;
            while (seguir_.load()) {
                const audio::InfoBloque info{static_cast<std::int64_t>(frames * 1e9 / tasa), 480};
                cliente->renderizar(bloque.data(), static_cast<int>(bloque.size()), info);
                frames += static_cast<std::int64_t>(bloque.size());
                bloques_.fetch_add(1);
            }
        });
        return true;
    }
    void cerrarSalida() override {
        seguir_.store(false);
        if (hilo_.joinable())
            hilo_.join();
    }
    bool salidaAbierta() const override { return hilo_.joinable(); }
    bool abrirEntrada(audio::ClienteEntrada*, double) override { return false; }
    void cerrarEntrada() override {}
    bool entradaAbierta() const override { return false; }
    std::vector<std::string> dispositivosSalida() const override { return {"thread"}; }
    std::vector<std::string> dispositivosEntrada() const override { return {}; }
    std::string ultimoError() const override { return {}; }

    std::int64_t bloques() const { return bloques_.load(); }

  private:
    std::thread hilo_;
    std::atomic<bool> seguir_{false};
    std::atomic<std::int64_t> bloques_{0};
};

TEST(MetronomeHilos, OrdenesMientrasElAudioSuena) {
    despacho::DespachadorVirtual despachador;
    auto dispositivo = std::make_shared<DispositivoHilo>();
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
                    if (azar() % 50 == 0)
                        m.updateDivisionIndex(static_cast<std::int64_t>(azar() % 5));
                    break;
            }
            despachador.avanzar(despacho::nsDeSegundos(0.02));
        }
        // Let the audio thread get well into the last settings before the engine goes away.
        const std::int64_t hasta = dispositivo->bloques() + 200;
        while (dispositivo->bloques() < hasta && m.isRunning())
            std::this_thread::yield();
        despachador.avanzar(despacho::nsDeSegundos(10.0));
        EXPECT_TRUE(m.isRunning());
    }
    const std::size_t anunciados = delegado.ticks.size();
    despachador.avanzar(despacho::nsDeSegundos(10.0));
    EXPECT_EQ(delegado.ticks.size(), anunciados);
    for (const Tick& t : delegado.ticks)
        EXPECT_GE(t.tick, 0);
}

}  // namespace
}  // namespace metronomo::prueba
