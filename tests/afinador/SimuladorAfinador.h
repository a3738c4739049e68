#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "afinador/CadenaMicrofono.h"
#include "afinador/ProcesadorLecturas.h"
#include "afinador/Tuner.h"
#include "plataforma/audio/DispositivoOffline.h"
#include "plataforma/despacho/DespachadorVirtual.h"

namespace afinador {

// The whole tuner path on virtual time: samples played into the offline input, the microphone
// chain, the polling engine and the screen's reading pipeline. Records what the display shows
// after every poll.
namespace simulador {

constexpr int kTasa = 48000;

struct Instante {
    double segundos = 0.0;  // time of the poll since the input started
    bool aceptada = false;
    EstadoLectura estado;
    std::array<int, ProcesadorLecturas::kCuerdasMaximas> afinadas{};
    double amplitud = 0.0;
    double estimacion = 0.0;  // the engine's measured frequency
};

class Delegado final : public TunerDelegate {
  public:
    explicit Delegado(ProcesadorLecturas& p) : procesador_(p) {}
    void tunerDidMeasurePitch(const std::shared_ptr<Pitch>& p, double, double amplitud) override {
        Instante i;
        i.aceptada = procesador_.procesar(p, amplitud).aceptada;
        i.estado = procesador_.estado();
        i.afinadas = procesador_.afinadas();
        i.amplitud = amplitud;
        i.estimacion = p->frecuenciaExacta();
        traza.push_back(i);
    }
    std::vector<Instante> traza;

  private:
    ProcesadorLecturas& procesador_;
};

inline std::vector<Instante> ejecutar(const std::vector<float>& entrada,
                                      const std::vector<ProcesadorLecturas::Cuerda>& cuerdas,
                                      int referencia = 440) {
    despacho::DespachadorVirtual reloj;
    auto dispositivo = std::make_shared<audio::DispositivoOffline>();
    std::int64_t frames = 0;
    dispositivo->fijarAlTerminarBloque([&](int n) {
        frames += n;
        reloj.avanzarHasta(frames * 1'000'000'000 / kTasa);
    });
    dispositivo->fijarEntrada(entrada);
    ProcesadorLecturas procesador;
    Delegado delegado(procesador);
    Tuner tuner(&reloj, std::make_unique<CadenaMicrofono>(dispositivo));
    tuner.setFrecuenciaReferencia(referencia);
    tuner.inicializar();
    procesador.fijarCuerdas(cuerdas, *tuner.pitch());
    tuner.setDelegate(&delegado);
    tuner.startMonitoring();
    dispositivo->ejecutar(static_cast<std::int64_t>(entrada.size()), {480});
    tuner.stopMonitoring();
    for (std::size_t i = 0; i < delegado.traza.size(); ++i) {
        delegado.traza[i].segundos = (static_cast<double>(i) + 1.0) * Tuner::kIntervaloSondeo;
    }
    return delegado.traza;
}

}  // namespace simulador

}  // namespace afinador
