#pragma once

#include <array>
#include <cstdint>
#include <memory>
#include <optional>
#include <vector>

#include "afinador/ColorLectura.h"
#include "afinador/EstadoLectura.h"
#include "afinador/Pitch.h"

namespace afinador {

// The tuner screen's judgement of each engine reading (33 a second): it smooths the cents over
// the readings of the same note, watches the level for a pluck against a running mean and a
// falling background estimate (both taken from every level heard, digital silence included, so
// that the first note out of a silent interface stands out of it), finds the string from the nearest target,
// accepts a note only when the last ten readings that passed agree, marks a string tuned after 19 in-window
// readings and keeps the display state. No toolkit; main thread.
//
// The engine hands over readings it should not be trusted with, and none of them may reach the
// display:
//  - an estimate the engine no longer measures (the tracker holds its last value once the sound
//    goes quiet or turns into something it cannot follow, e.g. a DC offset that still reads as
//    loud, and the engine holds its last loud note through quiet readings), recognised by the
//    engine having taken in more than about a hop of audio since the analysis that measured it.
//    Neither the value nor the number of polls says so: a steady tone measures the same frequency
//    bit for bit, analysis after analysis, and a capture that hands over long blocks leaves many
//    polls between two analyses without anything being held;
//  - the stale estimate still carried by the first readings after a pluck, the octave-high first
//    analysis of some strings and the one that hears the attack's click: none lasts the ten
//    agreeing readings acceptance needs, as long as those span two analyses at least. A capture
//    that hands over long blocks delivers one analysis to many polls in a row, and ten polls of
//    one analysis are one measurement, not ten;
//  - readings whose level has fallen to or below the background: only a rise is a pluck, and a
//    note shows only while it stands out of the background;
//  - the first two analyses after a pluck, whose window still holds what came before it (the
//    stale estimate, or a partial pluck read some cents off): they count for agreement but not
//    for the smoothed cents, which would otherwise carry their error for a second;
//  - the reading of the analysis that hears a string being damped, which is well off pitch: its
//    level has fallen sharply, and such a fall ends the note at once.
class ProcesadorLecturas {
  public:
    static constexpr int kCuerdasMaximas = 7;
    static constexpr int kUltimoCuerda = 19;        // last used slot of a per-string ring
    static constexpr int kUltimoGlobal = 29;        // last used slot of the key, cents and level rings
    static constexpr double kMinimoDb = -144.0;     // dB of a zero (or unusable) amplitude
    static constexpr double kSaltoPulsacion = 4.0;  // dB above the running mean that make a pluck
    static constexpr double kSobreFondo = 2.0;      // dB above the background a note must stand
    static constexpr double kVentanaFondo = 20.0;
    // A fall this large from one poll to the next is a string damped or released, not a decay (a
    // ringing string loses well under 1 dB per analysis): the display clears at once.
    static constexpr double kCaidaApagado = 6.0;
    static constexpr int kCoincidencias = 10;
    static constexpr int kRetencion = 5;
    static constexpr int kLecturasAfinada = 19;
    static constexpr int kVentanaCents = 5;
    static constexpr int kUmbralColor = 6;
    // Most audio, in analysis hops, that a live reading's measurement can be behind the capture. A
    // tracker that measures every hop is never more than one behind when a block ends; the rest is
    // slack for the odd analysis that does not measure.
    static constexpr double kAntiguedadViva = 1.4;

    static constexpr ColorLectura kColorAfinado = ColorLectura::rgb(49, 221, 94);
    static constexpr ColorLectura kColorDesafinado = ColorLectura::rgb(190, 190, 190);
    static constexpr ColorLectura kColorTextoNota = ColorLectura::rgb(255, 249, 242);
    static constexpr ColorLectura kColorSugerencia = ColorLectura::rgb(255, 244, 232);
    static constexpr ColorLectura kColorBorde = ColorLectura::rgb(45, 40, 40, 0.5f);

    static constexpr const char* kClaveSugerencia = "Selecciona cuerda en mastil";
    static constexpr const char* kClaveGrave = "demasiado grave";
    static constexpr const char* kClaveAgudo = "demasiado agudo";

    struct Cuerda {
        int nota = 0;    // pitch class 0..11
        int octava = 0;  // 0..9
    };

    // What one reading asks of the fretboard besides the display state.
    struct Resultado {
        bool aceptada = false;
        std::optional<int> redibujarMastil;  // redraw with this selected string (-1: none)
    };

    ProcesadorLecturas();

    // The strings of the tuning (string 0 the highest) and their targets from the shared frequency
    // table of `referencia`'s reference. More than seven strings are refused: the tuning is then
    // left without strings (notes are still named, no string is matched or marked) and false
    // is returned.
    bool fijarCuerdas(const std::vector<Cuerda>& cuerdas, const Pitch& referencia);
    int numeroCuerdas() const { return numeroCuerdas_; }
    float frecuenciaObjetivo(int cuerda) const;

    void fijarModoManual(bool manual) { modoManual_ = manual; }
    bool modoManual() const { return modoManual_; }
    void fijarCuerdaSeleccionada(int cuerda) { cuerdaSeleccionada_ = cuerda; }
    int cuerdaSeleccionada() const { return cuerdaSeleccionada_; }

    // One engine reading. The Pitch is kept as the last accepted reading; the engine may later turn
    // the same object into the no-note reading, after which it matches no key.
    Resultado procesar(const std::shared_ptr<Pitch>& pitch, double amplitud);

    // Empties the per-string, key and cents rings (the tuned marks stay).
    void reiniciarAnillos();
    // Empties the level ring (the background estimate stays for the life of the object).
    void reiniciarNivel();
    void reiniciarAfinadas() { afinadas_.fill(0); }
    // Forgets a pluck heard before the tuner last stopped listening.
    void reiniciarPulsacion() { pulsacion_ = false; }
    // The display as a fresh screen shows it (nothing read, default colours), and a clean
    // last-accepted reading, so no colour or text of an earlier session survives a reload.
    void reiniciarPantalla();

    const EstadoLectura& estado() const { return estado_; }
    const std::array<int, kCuerdasMaximas>& afinadas() const { return afinadas_; }
    double fondoDb() const { return fondoDb_; }
    bool pulsacionDetectada() const { return pulsacion_; }
    const std::shared_ptr<Pitch>& pitchAnterior() const { return pitchAnterior_; }
    int pitchAnteriorCents() const { return pitchAnteriorCents_; }
    ColorLectura colorCercaDeAfinado() const { return colorCerca_; }

    // Pieces of the pipeline, open for the screen and for tests.
    static int formatearPitch(const Pitch& p) { return formatearPitchConOctava(p.octava(), p.nota()); }
    static int formatearPitchConOctava(int octava, int nota) { return octava * 100 + nota; }
    // 20 log10(a) in double, -144 for anything not above 0 (or not finite).
    static double calcularDecibelios(double amplitud);
    // Needle step for smoothed cents: the nearest multiple of 5, halves away from zero.
    static int pasoAguja(int cents);
    // Colour between the tuned colour (0 cents) and the out-of-tune grey (50 cents).
    static ColorLectura colorCerca(int cents);
    // x of the disc inside the panel for a needle step (0 = centre).
    static double xCirculo(double panelX, double panelAncho, double circuloAncho, int paso);
    // Index of the string whose target is nearest to f (ties to the higher string); the last
    // string below every target, 0 without strings.
    int obtenerCuerdaConFrecuenciaMasProxima(float f) const;
    // Mean of the level ring as the pipeline uses it: slots 0..index summed, divided by index.
    double calcularMediaDecibelios() const;

    // Ring contents, for tests and diagnostics.
    const std::array<int, 50>& anilloClaves() const { return claves_; }
    int indiceClaves() const { return iClaves_; }
    const std::array<int, 50>& anilloCents() const { return cents_; }
    const std::array<int, 50>& anilloCuerda(int cuerda) const { return porCuerda_[cuerda]; }
    int indiceCuerda(int cuerda) const { return iPorCuerda_[cuerda]; }
    void fijarNivelParaPrueba(const std::array<float, 50>& niveles, int indice) {
        nivel_ = niveles;
        iNivel_ = indice;
    }

  private:
    void borrarPantalla();
    void actualizarArrayDecibelios(double db);
    void actualizarArrayDecibeliosRuidoFondo(double db);
    void actualizarDecibeliosRuidoDeFondo();
    int suavizarCents(const Pitch& p, bool fiable);
    int contarUltimas(int clave) const;
    // Whether the last ten readings of `clave` come from more than one measurement.
    bool variasMedidas(int clave) const;
    // Whether p carries a measurement the pipeline has not seen yet.
    bool contarMedida(const Pitch& p);

    std::array<float, kCuerdasMaximas> objetivos_{};
    std::array<int, kCuerdasMaximas> clavesCuerda_{};
    int numeroCuerdas_ = 0;
    std::array<int, kCuerdasMaximas> afinadas_{};

    std::array<std::array<int, 50>, kCuerdasMaximas> porCuerda_{};
    std::array<int, kCuerdasMaximas> iPorCuerda_{};
    std::array<int, 50> claves_{};
    int iClaves_ = 0;
    std::array<std::int64_t, 50> analisisClaves_{};  // the analysis of each key, -1 when not told
    int iAnalisisClaves_ = 0;
    std::array<int, 50> cents_{};
    int iCents_ = 0;
    std::array<int, 50> fiables_{};  // steps with the cents ring: 1 where its cents may be averaged
    int iFiables_ = 0;
    std::array<float, 50> nivel_{};
    int iNivel_ = 0;
    std::array<float, 50> fondo_{};
    int iFondo_ = 0;
    double fondoDb_ = 0.0;
    bool pulsacion_ = false;

    std::shared_ptr<Pitch> pitchAnterior_;
    int pitchAnteriorCents_ = 0;
    ColorLectura colorCerca_;

    double dbAnterior_ = kMinimoDb;
    std::int64_t ultimoAnalisis_ = -1;
    // Measurements since the last pluck was heard; the attack's own are the first two.
    static constexpr int kAnalisisDeAtaque = 2;
    int analisisDesdePulsacion_ = kAnalisisDeAtaque;

    bool modoManual_ = false;
    int cuerdaSeleccionada_ = -1;
    EstadoLectura estado_;
};

}  // namespace afinador
