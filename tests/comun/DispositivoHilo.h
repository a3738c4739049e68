#pragma once

#include <atomic>
#include <cstdint>
#include <string>
#include <thread>
#include <vector>

#include "plataforma/audio/DispositivoAudio.h"

namespace comun {

// An output device that renders on a thread of its own, block after block as fast as it can, as a
// sound card would: the main thread's commands really meet the audio thread (run the suite under
// the thread sanitizer to see races). It counts the blocks and sums every sample rendered.
class DispositivoHilo final : public audio::DispositivoAudio {
  public:
    explicit DispositivoHilo(int framesBloque = 256, std::int64_t latenciaFrames = 0)
        : framesBloque_(framesBloque), latenciaFrames_(latenciaFrames) {}
    ~DispositivoHilo() override { cerrarSalida(); }

    bool abrirSalida(audio::ClienteSalida* cliente, double tasa) override {
        cerrarSalida();
        seguir_.store(true, std::memory_order_release);
        hilo_ = std::thread([this, cliente, tasa] {
            std::vector<float> bloque(static_cast<std::size_t>(framesBloque_));
            std::int64_t frames = 0;
            while (seguir_.load(std::memory_order_acquire)) {
                const audio::InfoBloque info{static_cast<std::int64_t>(frames * 1e9 / tasa), latenciaFrames_};
                cliente->renderizar(bloque.data(), framesBloque_, info);
                double s = 0;
                for (float x : bloque)
                    s += x;
                suma_.store(suma_.load(std::memory_order_relaxed) + s, std::memory_order_release);
                frames += framesBloque_;
                bloques_.fetch_add(1, std::memory_order_release);
                std::this_thread::yield();
            }
        });
        return true;
    }
    void cerrarSalida() override {
        seguir_.store(false, std::memory_order_release);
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

    std::int64_t bloques() const { return bloques_.load(std::memory_order_acquire); }
    double suma() const { return suma_.load(std::memory_order_acquire); }

  private:
    const int framesBloque_;
    const std::int64_t latenciaFrames_;
    std::thread hilo_;
    std::atomic<bool> seguir_{false};
    std::atomic<std::int64_t> bloques_{0};
    std::atomic<double> suma_{0};
};

}  // namespace comun
