#pragma once

#include <cstdint>

namespace despacho {

// Monotonic host clock in nanoseconds. Audio anchors and host-time posts use the same clock,
// so a frame converted to a host time can be handed straight to the dispatcher.
class RelojHost {
  public:
    virtual ~RelojHost() = default;
    virtual std::int64_t ahoraNs() const = 0;
};

// Nanoseconds from seconds, rounded to the nearest nanosecond.
constexpr std::int64_t nsDeSegundos(double segundos) {
    return static_cast<std::int64_t>(segundos * 1e9 + (segundos >= 0 ? 0.5 : -0.5));
}

}  // namespace despacho
