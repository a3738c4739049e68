#pragma once

#include <cstdint>
#include <functional>
#include <string>

namespace afinador {

// One tuner reading: the equal-tempered note nearest to a measured frequency, with its deviation in
// cents and its localized name.
//
// Every Pitch shares one 120-entry frequency table (C0..B9) and one table of note names, and every
// construction rebuilds both, so the table always follows the reference A4 of the Pitch made last.
// The tuner engine and the tuner screen share one reference and so see one consistent table.
// Main thread only.
class Pitch {
  public:
    static constexpr int kNumeroNotasTabla = 120;

    // Looks up a string-table key in the interface language; by default the key itself.
    using BuscadorTextos = std::function<std::string(const std::string&)>;
    static void fijarBuscadorTextos(BuscadorTextos buscador);

    // A4 in Hz; 0 (or anything not above 0) means 440. Reads as the no-note reading until asked.
    explicit Pitch(int frecuenciaReferenciaA4 = 0);

    // Sets every field for the measured frequency x and returns this same object. A frequency that
    // is not finite or not above half of C0 gives the no-note reading (index -1, frecuencia 0).
    Pitch& ObtenerPitchMasCercano(double x);

    // Deviation of x from table entry k in cents, linear in Hz between neighbouring entries, rounded
    // half away from zero. 0 when k is -1 or the neighbour it needs lies outside the table.
    int calcularCentsFrecuenciaDetectada(double x, int k) const;

    // Table frequency of a pitch class 0..11 in octave 0..9; 0 outside the table.
    float obtenerFrecuenciaParaNota(int nota, int octava) const;

    // The shared table entry i (0..119), or 0 outside it.
    static float frecuenciaTabla(int i);

    int nota() const { return nota_; }
    int octava() const { return octava_; }
    int cents() const { return cents_; }
    int indiceNotaEnArrayFrecuencias() const { return indiceNotaEnArrayFrecuencias_; }
    int frecuenciaReferenciaA4() const { return frecuenciaReferenciaA4_; }
    double frecuencia() const { return frecuencia_; }
    double frecuenciaExacta() const { return frecuenciaExacta_; }
    // The engine's count of measuring analyses when this reading was made, -1 when unknown. Two
    // readings with the same count carry the same measurement, whatever their values.
    std::int64_t analisis() const { return analisis_; }
    // The audio captured since the analysis that measured this reading, in analysis hops, when the
    // engine last handed it over; negative when unknown, infinite once the capture has stopped
    // bringing audio. Above one hop by much, the engine has heard audio that it did not measure:
    // the reading is a held value, not a live one.
    double antiguedad() const { return antiguedad_; }
    const std::string& nombre() const { return nombre_; }
    const std::string& nombreNota() const { return nombreNota_; }

    void setNota(int v) { nota_ = v; }
    void setOctava(int v) { octava_ = v; }
    void setCents(int v) { cents_ = v; }
    void setIndiceNotaEnArrayFrecuencias(int v) { indiceNotaEnArrayFrecuencias_ = v; }
    void setFrecuenciaReferenciaA4(int v) { frecuenciaReferenciaA4_ = v; }
    void setFrecuencia(double v) { frecuencia_ = v; }
    void setFrecuenciaExacta(double v) { frecuenciaExacta_ = v; }
    void setAnalisis(std::int64_t v) { analisis_ = v; }
    void setAntiguedad(double v) { antiguedad_ = v; }
    void setNombre(std::string v) { nombre_ = std::move(v); }
    void setNombreNota(std::string v) { nombreNota_ = std::move(v); }

  private:
    int nota_ = 0;
    int octava_ = 0;
    int cents_ = 0;
    int indiceNotaEnArrayFrecuencias_ = -1;
    int frecuenciaReferenciaA4_ = 440;
    double frecuencia_ = 0.0;
    double frecuenciaExacta_ = 0.0;
    std::int64_t analisis_ = -1;
    double antiguedad_ = -1.0;
    std::string nombre_;
    std::string nombreNota_;
};

}  // namespace afinador
