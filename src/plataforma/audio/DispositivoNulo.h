#pragma once

#include "plataforma/audio/DispositivoAudio.h"

namespace audio {

// The device of a machine with no sound: nothing opens, so an engine on it does not start and
// its notes are simply never heard.
class DispositivoNulo final : public DispositivoAudio {
  public:
    bool abrirSalida(ClienteSalida*, double) override { return false; }
    void cerrarSalida() override {}
    bool salidaAbierta() const override { return false; }
    bool abrirEntrada(ClienteEntrada*, double) override { return false; }
    void cerrarEntrada() override {}
    bool entradaAbierta() const override { return false; }
    std::vector<std::string> dispositivosSalida() const override { return {}; }
    std::vector<std::string> dispositivosEntrada() const override { return {}; }
    std::string ultimoError() const override { return "no audio device"; }
};

}  // namespace audio
