#pragma once

#include <memory>

#include "plataforma/audio/DispositivoAudio.h"
#include "plataforma/audio/FabricaDispositivos.h"

namespace audio {

// Qt Multimedia device: a QAudioSink and a QAudioSource in push mode, both owned by a dedicated
// thread whose precise timer feeds the sink and drains the source, so a busy GUI never starves
// audio. Streams are mono 32-bit float at the requested rate; other hardware formats are converted.
// Without a sound server the device lists are empty and opening fails cleanly.
class DispositivoQt final : public DispositivoAudio {
  public:
    DispositivoQt();
    ~DispositivoQt() override;

    bool abrirSalida(ClienteSalida* cliente, double tasa) override;
    void cerrarSalida() override;
    bool salidaAbierta() const override;
    void reanudarSalida() override;
    // The feed timer runs: the output is open and its client not at rest.
    bool alimentandoSalida() const;
    bool abrirEntrada(ClienteEntrada* cliente, double tasa) override;
    void cerrarEntrada() override;
    bool entradaAbierta() const override;
    std::vector<std::string> dispositivosSalida() const override;
    std::vector<std::string> dispositivosEntrada() const override;
    void fijarAlCambiarDispositivos(std::function<void()> avisar) override;
    std::string ultimoError() const override;

    // The factory the application installs with instalarFabricaDispositivos.
    static FabricaDispositivos fabrica();

  private:
    struct Privado;
    std::unique_ptr<Privado> d_;
};

}  // namespace audio
