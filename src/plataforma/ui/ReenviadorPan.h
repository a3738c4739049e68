#pragma once

#include <QPointer>

#include "plataforma/ui/GestoPan.h"

namespace ui {

class PanDelegate;

// Decides which events of a widget's pan go on to a PanDelegate. A button forwards mostly vertical
// motion, a background mostly vertical or mostly horizontal motion by its mode. Once any event of a
// pan has gone on, that pan's end or cancellation goes on too, whatever its velocity, so the
// receiver never waits for an end that does not come. Not owned: the delegate must outlive it or
// be cleared.
class ReenviadorPan {
  public:
    enum class Direccion { Vertical, Horizontal };

    explicit ReenviadorPan(Direccion direccion = Direccion::Vertical) : direccion_(direccion) {}

    void setPanDelegate(PanDelegate* d) { delegado_ = d; }
    PanDelegate* panDelegate() const { return delegado_; }
    void setDireccion(Direccion d) { direccion_ = d; }

    // Call from the widget's own pan action; true when the event was forwarded.
    bool procesar(GestoPan& gesto, const QWidget* medidoEn);

  private:
    PanDelegate* delegado_ = nullptr;
    Direccion direccion_;
    bool reenviando_ = false;
};

}  // namespace ui
