/*
 * Measures elapsed time as the difference between two readings of a replaceable clock: inicializar
 * takes the first, parar the second.
 */
#include "motorAcordes/Cronometro.h"

#include <chrono>
#include <utility>

namespace motorAcordes {

Cronometro::Cronometro() : reloj_(&Cronometro::ahora) {}

// An empty function is replaced by the system clock, since calling an empty std::function throws.
Cronometro::Cronometro(Reloj reloj) : reloj_(reloj ? std::move(reloj) : Reloj(&Cronometro::ahora)) {}

double Cronometro::ahora() {
    const auto desdeEpoca = std::chrono::system_clock::now().time_since_epoch();
    return std::chrono::duration<double>(desdeEpoca).count();
}

void Cronometro::inicializar() {
    tiempoInicio_ = reloj_();
}

void Cronometro::parar() {
    tiempoFinalizado_ = reloj_();
    tiempoTranscurrido_ = tiempoFinalizado_ - tiempoInicio_;
}

}  // namespace motorAcordes
