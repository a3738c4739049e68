#pragma once

#include <cstdint>

namespace metronomo {

// Told of each beat on the main thread at the moment it is heard.
class MetronomeDelegate {
  public:
    virtual ~MetronomeDelegate() = default;
    // tick: index in the bar of the beat that is sounding now (0 = first beat).
    virtual void metronomeTick(std::int64_t tick) { (void)tick; }
};

}  // namespace metronomo
