#pragma once

#include <functional>

namespace motorAcordes {

// Times one request of a section screen in wall-clock seconds since 1970. The clock can be
// replaced so that a test decides what the stopwatch reads.
class Cronometro {
  public:
    using Reloj = std::function<double()>;

    Cronometro();
    explicit Cronometro(Reloj reloj);

    // The system's wall clock, seconds since 1970 with their fraction.
    static double ahora();

    void inicializar();
    // Stopping again measures again from the same start.
    void parar();

    double tiempoInicio() const { return tiempoInicio_; }
    double tiempoFinalizado() const { return tiempoFinalizado_; }
    // Seconds between the last start and the last stop; 0 before the first stop.
    double tiempoTranscurrido() const { return tiempoTranscurrido_; }
    void setTiempoInicio(double t) { tiempoInicio_ = t; }
    void setTiempoFinalizado(double t) { tiempoFinalizado_ = t; }
    void setTiempoTranscurrido(double t) { tiempoTranscurrido_ = t; }

  private:
    Reloj reloj_;
    double tiempoInicio_ = 0.0;
    double tiempoFinalizado_ = 0.0;
    double tiempoTranscurrido_ = 0.0;
};

}  // namespace motorAcordes
