#pragma once

#include <array>
#include <atomic>
#include <cstdint>
#include <filesystem>
#include <functional>
#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "guitarra/DescripcionAfinacion.h"
#include "guitarra/PatronCuerdasTrastes.h"
#include "guitarra/RegistroPosicionAcorde.h"
#include "modelo/Afinaciones.h"
#include "plataforma/audio/BufferPcm.h"
#include "plataforma/audio/DispositivoAudio.h"
#include "plataforma/despacho/Despachador.h"

namespace almacen {
class ContextoObjetos;
}  // namespace almacen

namespace audio {
class MotorAudio;
class NodoReproductor;
}  // namespace audio

namespace guitarra {

// Where an instrument finds its samples, its device and its clock. Every member may stay empty:
// the application's device factory, main dispatcher, resource bundle and sample loader are used.
struct OpcionesDudavura {
    // The application's context; only needed to find the default tuning.
    almacen::ContextoObjetos* contexto = nullptr;
    std::shared_ptr<audio::DispositivoAudio> dispositivo;
    despacho::Despachador* despachador = nullptr;
    // Path of resource "nombre.tipo", empty when there is none.
    std::function<std::filesystem::path(const std::string& nombre, const std::string& tipo)> buscarRecurso;
    // Decoded sample at the engine's rate, nullptr when the file cannot be read.
    std::function<audio::BufferPcmPtr(const std::filesystem::path& ruta, double tasa)> cargarMuestra;
};

// The instrument: string count, applied tuning, capo, left-handed flag, the pitch class and
// octave sounding at every string and fret, the fret wires in millimetres, finger distances, and
// the sound of its notes (one player per string). Strings are indexed from 0 for the first
// (highest) string. Main thread only.
class Dudavura {
  public:
    static constexpr int kMaxCuerdas = 7;
    static constexpr int kTrastes = 25;      // frets 0..24 in the tables
    static constexpr int kCoordenadas = 26;  // fret wires 0..25
    static constexpr int kReproductores = 8;
    static constexpr int kOctavasMuestras = 7;  // samples for octaves 0..6
    static constexpr float kVolumenReproductor = 0.5f;
    static constexpr double kEsperaSilencio = 0.03;
    static constexpr double kPasoRasgueo = 0.015;
    static constexpr double kPasoPatron = 0.3;
    static constexpr double kPasoAfinacion = 0.07;
    static constexpr unsigned kOpcionesSesion = 41;  // mix with others + speaker + Bluetooth A2DP

    explicit Dudavura(OpcionesDudavura opciones = {});
    ~Dudavura();
    Dudavura(const Dudavura&) = delete;
    Dudavura& operator=(const Dudavura&) = delete;

    // ---- Model ----

    // Applies a tuning and rebuilds the note, octave and sample tables. A tuning with 0 or more
    // than 7 strings, or a used string outside pitch class 0-11 / octave 0-8, is refused: false,
    // and the previous tuning stays applied.
    bool afinar(const DescripcionAfinacion& afinacion);
    // Applies a stored tuning, or with nullptr the built-in tuning with the lowest identificador.
    // A tuning that cannot be applied (see above), or no tuning at all, is refused the same way.
    // A failed fetch of the built-in tunings ends the application (the base store is unusable).
    bool afinar(std::shared_ptr<modelo::Afinaciones> afinacion);
    // The stored tuning last applied (nullptr when the tuning came as a plain description).
    const std::shared_ptr<modelo::Afinaciones>& afinacion() const { return afinacionAplicada_; }

    void generarNotasDeCuerdas();
    void generarOctavasDeCuerdas();
    void calcularCoordenadasTrastes();

    // Pitch class / octave at (fret 0-24, string below numeroCuerdas); -1 outside, in every build,
    // since callers already treat -1 as "no note".
    int obtenerNotaEnTraste(int traste, int cuerda) const;
    int obtenerOctavaEnTraste(int traste, int cuerda) const;
    // Millimetres from the nut to fret wire 0-25; -1 outside.
    float obtenerCoordenadaTraste(int traste) const;

    // Finger entries are rows {fret, string, finger} of RegistroPosicionAcorde::arrayPosicionDedos.
    // Signed distance along the neck (0 on the same fret).
    float calcularDistanciaEntreDosDedosDedo1(const std::int32_t (&dedo1)[3],
                                              const std::int32_t (&dedo2)[3]) const;
    // Straight distance in the plane of the fretboard.
    float calcularDistanciaRealEntreDosDedosDedo1(const std::int32_t (&dedo1)[3],
                                                  const std::int32_t (&dedo2)[3]) const;

    int numeroCuerdas() const { return numeroCuerdas_; }
    int capoEnTraste() const { return capoEnTraste_; }
    void setCapoEnTraste(int traste) { capoEnTraste_ = traste; }
    bool modoZurdo() const { return modoZurdo_; }
    void setModoZurdo(bool zurdo) { modoZurdo_ = zurdo; }
    int numeroTrastesPorCuerda() const { return numeroTrastesPorCuerda_; }
    float distanciaEntreCuerdas() const { return distanciaEntreCuerdas_; }
    // The open-string pitch classes and octaves of the applied tuning (8 slots, unused ones 0).
    const std::array<int, 8>& arrayCuerdasNotas() const { return afinacion_.arrayCuerdasNotas; }
    const std::array<int, 8>& arrayCuerdasOctavas() const { return afinacion_.arrayCuerdasOctavas; }
    const DescripcionAfinacion& descripcionAfinacion() const { return afinacion_; }
    bool tieneAfinacion() const { return numeroCuerdas_ > 0; }

    // ---- Sound ----

    // Resolves the sample of every octave 0-6 and pitch class ("%i-%i", pitch class first, type
    // "caf"); a slot whose sample is missing keeps its earlier content.
    void prepararSonidos();
    // One note on a string, cutting that string's previous note.
    void tocarNotaEnTraste(int traste, int cuerda);
    // A downward strum from the bass, 15 ms between strings; reads only arrayCuerdasTrastes.
    void tocarPosicionAcorde(const RegistroPosicionAcorde* registro);
    // The pattern note by note, 0.3 s apart, on the first player; cancels the steps of a previous
    // pattern still pending. nullptr only silences.
    void tocarPatron(const PatronCuerdasTrastes* patron);
    // A pattern step: the sample on the first player, cutting what it played.
    void tocarNotaFile(const audio::BufferPcmPtr& archivo);
    // The open strings from the bass, 70 ms apart.
    void tocarAfinacionActual();
    void pararSonidosEnProgreso();
    // One switch for every instrument of the process; turning sound off silences this one first.
    void conmutarSonido(bool sonidoActivado);
    bool estadoSonido() const;

    // Whether its notes can be heard: false while the device lists no output, or once starting the
    // output failed, until the device's outputs change (then the next note tries again).
    bool salidaSonidoDisponible() const;
    // Calls `alCambiar` on the main thread whenever salidaSonidoDisponible() changes; the answer
    // names the subscription for dejarDeObservarSalidaSonido. While anything observes, the
    // instrument listens to its device's changes (the device takes one listener: one instrument
    // per device may be observed).
    int observarSalidaSonido(std::function<void()> alCambiar);
    void dejarDeObservarSalidaSonido(int id);

    // The sample file of a slot (octave 0-6, pitch class 0-11); empty when none or outside.
    std::filesystem::path rutaSonido(int octava, int nota) const;
    // Pattern steps requested and not yet run.
    std::size_t pasosPatronPendientes() const { return pasosPendientes_.size(); }
    audio::MotorAudio& audioPlayerEngine() { return *audioPlayerEngine_; }

  private:
    struct Nota {
        int nota = -1;
        int octava = -1;
    };
    // The note at (fret 0-25, string); fret 25 is one fret above the tables' last.
    Nota notaSonando(int traste, int cuerda) const;
    audio::BufferPcmPtr muestraDe(Nota nota) const;
    audio::NodoReproductor* reproductor(int indice) const;
    // Cuts what a player sounds; the player stays silent for the settle time from now.
    void silenciar(int indice);
    // Schedules the sample `offset` seconds after the player's silence ends and plays it.
    // false when the engine does not run (nothing heard).
    bool sonar(int indice, const audio::BufferPcmPtr& muestra, double offset);
    std::int64_t ahoraNs() const;
    void cancelarPasosPatron();

    // Model.
    std::array<std::array<int, kTrastes>, kMaxCuerdas> arrayNotasCuerdas_{};
    std::array<float, kCoordenadas> arrayCoordenadasPorTraste_{};
    std::array<std::array<int, kTrastes>, kMaxCuerdas> arrayOctavasCuerdas_{};
    bool modoZurdo_ = false;
    int capoEnTraste_ = 0;
    int numeroCuerdas_ = 0;
    int numeroTrastesPorCuerda_ = 24;
    float distanciaEntreCuerdas_ = 9.0f;
    DescripcionAfinacion afinacion_{};
    std::shared_ptr<modelo::Afinaciones> afinacionAplicada_;

    // Sound.
    OpcionesDudavura opciones_;
    std::array<std::array<std::filesystem::path, 12>, kOctavasMuestras> arraySonidosNotas_{};
    std::unique_ptr<audio::MotorAudio> audioPlayerEngine_;
    std::array<audio::NodoReproductor*, kReproductores> reproductores_{};
    // Host time until which each player stays silent after a settle step.
    std::array<std::int64_t, kReproductores> silencioHastaNs_{};
    std::vector<despacho::IdTarea> pasosPendientes_;
    despacho::Despachador* despachadorPasos_ = nullptr;
    // The outputs the device lists, and whether the last start failed since they changed.
    std::vector<std::string> salidas_;
    bool salidaFallida_ = false;
    std::vector<std::pair<int, std::function<void()>>> observadoresSalida_;
    int siguienteObservador_ = 1;
    void fijarSalidaFallida(bool fallida);
    void alCambiarDispositivos();
    void avisarObservadoresSalida();

    static std::atomic<bool> sonidoDesactivado_;
};

}  // namespace guitarra
