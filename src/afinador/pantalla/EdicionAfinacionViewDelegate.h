#pragma once

namespace afinador::pantalla {

// Whoever opens the tuning editor. The editor keeps it and asks nothing of it: what the editor tells
// its opener travels by the return call the opener sets (EdicionAfinacionViewController::setAlVolver).
class EdicionAfinacionViewDelegate {
  public:
    virtual ~EdicionAfinacionViewDelegate() = default;
};

}  // namespace afinador::pantalla
