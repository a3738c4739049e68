#pragma once

namespace ui {

class GestoPan;

// Receives pans that began on another widget (a button, a background) so it can handle them as its
// own; the gesture measures in the receiver's coordinates when asked with the receiver.
class PanDelegate {
  public:
    virtual ~PanDelegate() = default;
    virtual void procesarPanGesture(GestoPan& gesto) = 0;
};

}  // namespace ui
