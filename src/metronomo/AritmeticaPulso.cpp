/*
 * Pure functions that clamp the user's settings and turn them into beat timing. Tempo and division
 * give an interval in seconds, from which come the queue depth and, with the rate, the step in
 * frames.
 */
#include "metronomo/AritmeticaPulso.h"

#include <algorithm>
#include <limits>

namespace metronomo {

std::int64_t sumaSaturada(std::int64_t a, std::int64_t b) {
    std::int64_t r = 0;
    // Addition overflows only when both operands share a sign, so the sign of b alone picks the
    // limit.
    if (__builtin_add_overflow(a, b, &r))
        return b > 0 ? std::numeric_limits<std::int64_t>::max() : std::numeric_limits<std::int64_t>::min();
    return r;
}

std::int64_t limitarTempo(std::int64_t tempo) {
    return std::clamp(tempo, kTempoMinimo, kTempoMaximo);
}

std::int64_t limitarIndiceDivision(std::int64_t indice) {
    return std::clamp<std::int64_t>(indice, 0, static_cast<std::int64_t>(kTablaDivisiones.size()) - 1);
}

std::int64_t divisionDeIndice(std::int64_t indice) {
    return kTablaDivisiones[static_cast<std::size_t>(limitarIndiceDivision(indice))];
}

// Neither argument may be zero. At tempo 120, division 8 gives 0.5 * 0.5 = 0.25 s.
float intervaloPulso(std::int64_t tempo, std::int64_t division) {
    const float porNegra = 60.0f / static_cast<float>(tempo);
    const float unidades = 4.0f / static_cast<float>(division);
    return porNegra * unidades;
}

int pulsosAdelantados(float intervalo) {
    // Written as a negation so that NaN is caught too.
    if (!(intervalo > 0.0f))
        return 1;
    // Capped so a degenerate interval cannot overflow the conversion.
    const float cociente = std::min(kSegundosAdelanto / intervalo, 1.0e6f);
    // An interval of 0.5 s gives 0.5, hence 1; 0.045 s gives 5.55, hence 5.
    return cociente < 2.0f ? 1 : static_cast<int>(cociente);
}

double tasaFormato(double tasa) {
    return static_cast<double>(static_cast<float>(tasa));
}

float pasoFrames(double tasa, float intervalo) {
    return static_cast<float>(tasa * static_cast<double>(intervalo));
}

std::int64_t frameDePosicion(double posicion) {
    return static_cast<std::int64_t>(posicion);
}

}  // namespace metronomo
