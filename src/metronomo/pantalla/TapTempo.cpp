#include "metronomo/pantalla/TapTempo.h"

#include "metronomo/pantalla/LogicaMetronomo.h"

namespace metronomo::pantalla {

std::optional<std::int64_t> TapTempo::tocar(std::int64_t ahoraNs) {
    // A clock that went backwards between two taps reads as a zero interval, never as a negative one.
    if (primero_ && ahoraNs - *primero_ <= kVentanaNs) {
        const double segundos = static_cast<double>(ahoraNs - *primero_) / 1e9;
        primero_.reset();
        return tempoDeIntervalo(segundos);
    }
    primero_ = ahoraNs;
    return std::nullopt;
}

}  // namespace metronomo::pantalla
