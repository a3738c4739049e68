#pragma once

#include <array>
#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "metronomo/EstadoTick.h"
#include "metronomo/MetronomeDelegate.h"
#include "plataforma/audio/BufferPcm.h"

namespace audio {
class DispositivoAudio;
class MotorAudio;
class NodoReproductor;
}  // namespace audio

namespace despacho {
class Despachador;
class GrupoTareas;
}  // namespace despacho

namespace metronomo {

namespace internal {
class ProgramadorPulsos;
struct RegistroTick;
}  // namespace internal

// Where the engine gets what lies outside it. Every field may stay empty.
struct OpcionesMetronome {
    // Output device; empty: audio::crearDispositivoAudio().
    std::shared_ptr<audio::DispositivoAudio> dispositivo;
    // Main queue that beat notifications are posted to; null: despacho::despachadorPrincipal().
    // Without one the clicks still play and no beat is announced.
    despacho::Despachador* despachador = nullptr;
    // Integer user defaults; empty or absent reads 0.
    std::function<std::optional<std::int64_t>(const std::string& clave)> leerEntero;
    // Loads one sound by resource name ("3 down", "3 up", "silencio") at the engine's rate; empty:
    // the "wav" resource of that name. A null result plays as silence.
    std::function<audio::BufferPcmPtr(const std::string& nombre, double tasa)> cargarSonido;
};

// The metronome's clock and sound engine. Each beat is a click buffer queued at an exact frame of
// its own player's timeline (beat k of a run at trunc(k * step), see AritmeticaPulso.h), with
// about a quarter of a second queued ahead; the scheduling itself runs on the audio thread, and
// the delegate hears of each beat on the main thread when it sounds. Commands travel to the audio
// thread as copies, so the accent list is read as it was last handed over.
// Main thread only.
class Metronome {
  public:
    static constexpr int kNumSonidos = 11;
    static constexpr const char* kClaveIndiceSonido = "configIndiceSonidoMetronomo";

    explicit Metronome(OpcionesMetronome opciones = {});
    ~Metronome();
    Metronome(const Metronome&) = delete;
    Metronome& operator=(const Metronome&) = delete;

    // Sound set 0..10 (clamped). While running, beats queued from now on use it.
    void cargarAudio(int indice);

    // Starts the output and a run at beat 0, frame 0 (a running clock starts over). false when
    // the device cannot start: nothing changes and nothing is queued.
    bool startClock();
    // Stops the output; beats already announced for later are not delivered.
    void stopClock();

    void setTempo(std::int64_t tempo);       // clamped to 40..330
    void incrementTempo(std::int64_t paso);  // the same, from the current tempo
    // Beats per bar, at least 1. The beat counter carries on: a counter beyond the new meter plays
    // its own beat once more and then wraps.
    void setMeter(std::int64_t meter);
    void incrementMeter(std::int64_t paso);  // clamped to 2..32; the counter goes back to 0
    // Beat unit by index 0..4 (clamped) of {1, 2, 4, 8, 16}; a running clock restarts on beat 0.
    void updateDivisionIndex(std::int64_t indice);
    void incrementDivisionIndex(std::int64_t paso);

    // One EstadoTick per beat of the bar. The engine keeps a copy: hand the list over again after
    // editing it. Beats without an entry, and entries other than 1 and 2, are silent.
    void setArrayDeTicks(const std::vector<int>& lista);
    const std::vector<int>& arrayDeTicks() const { return arrayDeTicks_; }

    // Not owned; clear it before the delegate goes away.
    void setDelegate(MetronomeDelegate* delegate) { delegate_ = delegate; }
    MetronomeDelegate* delegate() const { return delegate_; }

    std::int64_t tempo() const { return tempo_; }
    std::uint64_t meter() const { return static_cast<std::uint64_t>(meter_); }
    std::int64_t division() const { return division_; }
    std::int64_t divisionIndex() const { return divisionIndex_; }
    // Index in the bar of the next beat to queue, as last reported by the audio thread.
    std::int64_t currentTick() const { return currentTick_; }
    bool isRunning() const { return isRunning_; }
    float timeInterval() const { return timeInterval_s_; }
    int beatsToScheduleAhead() const { return beatsToScheduleAhead_; }
    int indiceSonido() const { return indiceSonido_; }
    double tasa() const { return tasa_; }

  private:
    struct JuegoSonidos {
        audio::BufferPcmPtr acentuado;
        audio::BufferPcmPtr normal;
    };

    void updateTimeInterval();
    void derivarIntervalo();
    void comenzarEjecucion();
    void publicar();
    void atenderTicks();
    void entregarTick(const internal::RegistroTick& registro);
    audio::BufferPcmPtr cargar(const std::string& nombre);

    OpcionesMetronome opciones_;
    despacho::Despachador* despachador_ = nullptr;
    double tasaMotor_ = 0.0;
    double tasa_ = 0.0;  // the format's rate, the one beat positions are counted at

    // Declared before the engine so they outlive its audio thread.
    std::array<std::optional<JuegoSonidos>, kNumSonidos> juegos_;
    audio::BufferPcmPtr silencio_;
    std::unique_ptr<internal::ProgramadorPulsos> programador_;
    std::unique_ptr<audio::MotorAudio> motor_;
    audio::NodoReproductor* reproductor_ = nullptr;
    std::unique_ptr<despacho::GrupoTareas> tareas_;

    std::int64_t tempo_;
    std::int64_t meter_;
    std::int64_t divisionIndex_;
    std::int64_t division_;
    std::int64_t currentTick_ = 0;
    bool isRunning_ = false;
    float timeInterval_s_ = 0.0f;
    int beatsToScheduleAhead_ = 1;
    int indiceSonido_ = 0;
    std::vector<int> arrayDeTicks_;
    std::uint32_t ejecucion_ = 0;
    std::uint32_t reinicioTick_ = 0;
    MetronomeDelegate* delegate_ = nullptr;
};

}  // namespace metronomo
