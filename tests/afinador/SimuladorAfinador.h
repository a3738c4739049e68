#pragma once

#include <algorithm>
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

constexpr int kBloque = kTasa / 100;  // 10 ms, what a low-latency interface delivers

inline std::int64_t nsDeFrames(std::int64_t frames) {
    return frames * 1'000'000'000 / kTasa;
}

// Captures `entrada` in blocks of `framesBloque`. A block reaches the tuner once its last frame has
// been captured, so the polls before that moment still see only the blocks before it. With
// `framesHastaCorte` the capture stops bringing anything after that many frames (a stalled or
// unplugged interface) while the polls go on to the end of `entrada`.
inline std::vector<Instante> ejecutar(const std::vector<float>& entrada,
                                      const std::vector<ProcesadorLecturas::Cuerda>& cuerdas,
                                      int referencia = 440, int framesBloque = kBloque,
                                      std::int64_t framesHastaCorte = -1) {
    despacho::DespachadorVirtual reloj;
    auto dispositivo = std::make_shared<audio::DispositivoOffline>();
    dispositivo->fijarEntrada(entrada);
    ProcesadorLecturas procesador;
    Delegado delegado(procesador);
    Tuner tuner(&reloj, std::make_unique<CadenaMicrofono>(dispositivo));
    tuner.setFrecuenciaReferencia(referencia);
    tuner.inicializar();
    procesador.fijarCuerdas(cuerdas, *tuner.pitch());
    tuner.setDelegate(&delegado);
    tuner.startMonitoring();
    const auto total = static_cast<std::int64_t>(entrada.size());
    for (std::int64_t frames = 0; frames < total;) {
        const std::int64_t n = std::min<std::int64_t>(framesBloque, total - frames);
        reloj.avanzarHasta(nsDeFrames(frames + n) - 1);
        if (framesHastaCorte < 0 || frames < framesHastaCorte) {
            dispositivo->ejecutar(n);
        }
        frames += n;
    }
    reloj.avanzarHasta(nsDeFrames(total));
    tuner.stopMonitoring();
    for (std::size_t i = 0; i < delegado.traza.size(); ++i) {
        delegado.traza[i].segundos = (static_cast<double>(i) + 1.0) * Tuner::kIntervaloSondeo;
    }
    return delegado.traza;
}

}  // namespace simulador

}  // namespace afinador
