#pragma once

#include <cstdint>
#include <optional>

namespace metronomo::pantalla {

// Tap tempo in pairs on a monotonic clock (a wall clock jumps when it is corrected): the first tap
// of a pair records its time, the second sets the tempo from the interval and ends the pair. A
// second tap more than 10 seconds after the first starts a new pair instead.
class TapTempo {
  public:
    static constexpr std::int64_t kVentanaNs = 10'000'000'000;

    // A tap at `ahoraNs`; the tempo when it completes a pair.
    std::optional<std::int64_t> tocar(std::int64_t ahoraNs);
    void olvidar() { primero_.reset(); }
    bool esperandoSegundo() const { return primero_.has_value(); }

  private:
    std::optional<std::int64_t> primero_;
};

}  // namespace metronomo::pantalla
