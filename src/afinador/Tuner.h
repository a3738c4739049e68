#pragma once

#include <array>
#include <functional>
#include <memory>

#include "afinador/FuenteAfinador.h"
#include "afinador/Pitch.h"
#include "afinador/TunerDelegate.h"
#include "plataforma/audio/EntradaAudio.h"
#include "plataforma/despacho/Despachador.h"

namespace afinador {

// The tuner's measuring engine. While monitoring it polls its source every 0.03 s, turns the
// frequency into a Pitch and hands it to the delegate. A loud reading replaces the reported Pitch;
// quiet readings only push their note key into a 50-slot history, and the last loud note is held
// until its key no longer appears there, when the held Pitch object itself becomes the no-note
// reading. Main thread only.
class Tuner {
  public:
    static constexpr double kIntervaloSondeo = 0.03;  // s
    // Longer than any block a capture hands over: once nothing has come in for this long the
    // capture has stopped, and what the tracker last published is a held value.
    static constexpr double kEsperaCaptura = 0.6;  // s
    static constexpr double kUmbralAmplitud = 0.01;
    static constexpr int kTamanoHistorial = 50;

    // despachador: null takes despacho::despachadorPrincipal(). fuente: null makes inicializar build
    // the microphone chain over the installed device factory.
    explicit Tuner(despacho::Despachador* despachador = nullptr,
                   std::unique_ptr<FuenteAfinador> fuente = nullptr);
    ~Tuner();
    Tuner(const Tuner&) = delete;
    Tuner& operator=(const Tuner&) = delete;

    // Builds the input chain (once) and makes the unmeasured no-note Pitch. Call after setting the
    // reference and before startMonitoring.
    void inicializar();
    // A fresh Pitch with the current reference, which also refills the shared frequency table.
    void actualizarFrecuenciaReferencia();
    void startMonitoring();
    void stopMonitoring();
    // `avisar` runs on the main thread when input devices appear or go (after inicializar).
    void setAlCambiarEntradas(std::function<void()> avisar);
    // One poll; the timer calls it, tests may too.
    void tick();

    static int formatearPitchParaArray(const Pitch& pitch) { return pitch.octava() * 100 + pitch.nota(); }

    TunerDelegate* delegate() const { return delegate_; }
    void setDelegate(TunerDelegate* d) { delegate_ = d; }
    int frecuenciaReferencia() const { return frecuenciaReferencia_; }
    void setFrecuenciaReferencia(int hz) { frecuenciaReferencia_ = hz; }
    bool estaActivo() const { return estaActivo_; }
    // Whether the last start found an input to listen to (true before the first, kept while
    // stopped); without one nothing is polled.
    bool hayEntrada() const { return hayEntrada_; }
    const std::shared_ptr<Pitch>& pitch() const { return pitch_; }
    const std::shared_ptr<Pitch>& pitchActual() const { return pitchActual_; }
    despacho::IdTarea timer() const { return timer_; }
    FuenteAfinador* fuente() const { return fuente_.get(); }
    // The microphone side of the chain (its latest-block exchange feeds a waveform view); null
    // before inicializar or when the source is not the microphone chain.
    audio::EntradaAudio* microphone() const;
    const std::array<int, kTamanoHistorial>& arrayPitch() const { return arrayPitch_; }
    int indicePitchEnArray() const { return indicePitchEnArray_; }
    int ultimoPitchAntesDeUmbralAmplitudMinima() const { return ultimoPitchAntesDeUmbralAmplitudMinima_; }

  private:
    void empujarEnHistorial(int clave);

    despacho::Despachador* despachador_;  // null only when none was installed: no polling then
    std::unique_ptr<FuenteAfinador> fuente_;
    std::array<int, kTamanoHistorial> arrayPitch_{};
    int ultimoPitchAntesDeUmbralAmplitudMinima_ = 0;
    int indicePitchEnArray_ = 0;
    // Samples the tracker had taken in before the analysis that measured pitch_ (-1: not measured).
    std::int64_t muestrasMedidaPitch_ = -1;
    std::int64_t muestrasVistas_ = -1;  // samples taken in at the last poll that saw new ones
    std::int64_t vistasNs_ = 0;         // ...and when that poll ran
    std::shared_ptr<Pitch> pitchActual_;
    bool estaActivo_ = false;
    bool hayEntrada_ = true;
    int frecuenciaReferencia_ = 0;
    TunerDelegate* delegate_ = nullptr;
    despacho::IdTarea timer_ = 0;
    std::shared_ptr<Pitch> pitch_;
};

}  // namespace afinador
