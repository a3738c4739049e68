#pragma once

#include <cstdint>
#include <functional>
#include <vector>

#include "plataforma/audio/DispositivoAudio.h"

namespace audio {

// A device that tests drive block by block on the calling thread. Every ejecutar… call renders
// output (when open) and feeds input (when open) in blocks of the chosen sizes, appends what was
// rendered to salida() and advances a virtual clock by frames / rate. Like a real device it stops
// calling an output client that reports enReposo() after a block (its blocks are then silence)
// until reanudarSalida().
class DispositivoOffline final : public DispositivoAudio {
  public:
    // relojHost: host time source for block stamps; by default the virtual clock
    // inicioNs + frames rendered / rate.
    explicit DispositivoOffline(std::function<std::int64_t()> relojHost = {}, std::int64_t inicioNs = 0);

    bool abrirSalida(ClienteSalida* cliente, double tasa) override;
    void cerrarSalida() override;
    bool salidaAbierta() const override { return salida_ != nullptr; }
    void reanudarSalida() override;
    bool abrirEntrada(ClienteEntrada* cliente, double tasa) override;
    void cerrarEntrada() override;
    bool entradaAbierta() const override { return entrada_ != nullptr; }
    std::vector<std::string> dispositivosSalida() const override;
    std::vector<std::string> dispositivosEntrada() const override;
    void fijarAlCambiarDispositivos(std::function<void()> avisar) override { avisar_ = std::move(avisar); }
    std::string ultimoError() const override { return error_; }

    // Seams.
    void fijarRechazarApertura(bool rechazar) { rechazar_ = rechazar; }  // both directions fail
    // The output device goes (true: none listed, opening fails, an open output closes) or comes
    // back; the device-change listener hears of it, as from a sound server.
    void fijarSinSalida(bool sinSalida);
    void fijarLatenciaFrames(std::int64_t latencia) { latencia_ = latencia; }
    void fijarDispositivosEntrada(std::vector<std::string> nombres);  // tells the listener
    // Samples the input delivers from now on; once used up, the input delivers silence.
    void fijarEntrada(std::vector<float> muestras);
    // Called after every block with its length (e.g. to advance a virtual dispatcher).
    void fijarAlTerminarBloque(std::function<void(int frames)> alTerminar) {
        alTerminar_ = std::move(alTerminar);
    }

    // Runs `frames` frames in blocks whose sizes cycle through `patron` (empty: one block).
    void ejecutar(std::int64_t frames, const std::vector<int>& patron = {});
    // Runs `frames` frames in blocks of random sizes 1..maxBloque from a seeded generator.
    void ejecutarAleatorio(std::int64_t frames, std::uint32_t semilla, int maxBloque = 4096);

    const std::vector<float>& salida() const { return grabado_; }
    void vaciarSalida() { grabado_.clear(); }
    std::int64_t framesEjecutados() const { return frames_; }
    std::int64_t tiempoHostNs() const;
    double tasaSalida() const { return tasaSalida_; }
    double tasaEntrada() const { return tasaEntrada_; }
    int aperturasSalida() const { return aperturasSalida_; }
    // The output is open and its client is being called (not at rest).
    bool alimentando() const { return salida_ != nullptr && alimentando_; }
    // Blocks in which the output client was called, and times it was woken from rest.
    std::int64_t bloquesRenderizados() const { return bloquesRenderizados_; }
    int reanudaciones() const { return reanudaciones_; }

  private:
    void bloque(int frames);

    std::function<std::int64_t()> reloj_;
    std::int64_t inicioNs_;
    ClienteSalida* salida_ = nullptr;
    ClienteEntrada* entrada_ = nullptr;
    double tasaSalida_ = 48000.0;
    double tasaEntrada_ = 48000.0;
    bool rechazar_ = false;
    bool sinSalida_ = false;
    std::int64_t latencia_ = 0;
    std::int64_t frames_ = 0;
    std::vector<float> grabado_;
    std::vector<float> muestrasEntrada_;
    std::size_t posEntrada_ = 0;
    std::vector<float> temporal_;
    std::vector<std::string> nombresEntrada_{"Offline input"};
    std::function<void()> avisar_;
    std::function<void(int)> alTerminar_;
    std::string error_;
    int aperturasSalida_ = 0;
    bool alimentando_ = false;
    std::int64_t bloquesRenderizados_ = 0;
    int reanudaciones_ = 0;
};

}  // namespace audio
