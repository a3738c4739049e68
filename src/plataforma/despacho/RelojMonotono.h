#pragma once

#include "plataforma/despacho/RelojHost.h"

namespace despacho {

// std::chrono::steady_clock: the host clock of the running application.
class RelojMonotono final : public RelojHost {
  public:
    std::int64_t ahoraNs() const override;
    // The shared instance, for code that only needs "now".
    static const RelojMonotono& compartido();
};

}  // namespace despacho
