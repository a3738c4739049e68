#pragma once

#include <memory>
#include <string>

#include "afinador/FrequencyTracker.h"
#include "afinador/FuenteAfinador.h"
#include "plataforma/audio/DispositivoAudio.h"
#include "plataforma/audio/MotorAudio.h"

namespace afinador {

// The tuner's input chain: microphone -> gain 10 -> tracker node (hop 4096, 40 peaks) -> discarded,
// so nothing captured is heard. The capture stream runs only between start and stop; the tracker
// keeps its state across them.
class CadenaMicrofono final : public FuenteAfinador {
  public:
    static constexpr float kGanancia = 10.0f;
    static constexpr int kHop = 4096;
    static constexpr int kPicos = 40;
    static constexpr double kTasaPreferida = 48000.0;

    // dispositivo: null takes the installed device factory's. Asks the session for 48 kHz.
    explicit CadenaMicrofono(std::shared_ptr<audio::DispositivoAudio> dispositivo = nullptr);
    ~CadenaMicrofono() override;

    double frequency() const override { return tracker_.frequency(); }
    double amplitude() const override { return tracker_.amplitude(); }
    EstadoCaptura captura() const override;
    bool start() override;
    void stop() override;
    void fijarAlCambiarEntradas(std::function<void()> avisar) override {
        motor_.dispositivo().fijarAlCambiarDispositivos(std::move(avisar));
    }

    FrequencyTracker& tracker() { return tracker_; }
    audio::EntradaAudio& microphone() { return motor_.entrada(); }
    audio::MotorAudio& motor() { return motor_; }
    const std::string& ultimoError() const { return error_; }

  private:
    audio::MotorAudio motor_;
    FrequencyTracker tracker_{kHop, kPicos};
    std::string error_;
};

}  // namespace afinador
