#pragma once

#include "plataforma/ui/Dispositivo.h"

namespace comun {

// Sets the device metrics for a scope and puts the previous ones back at its end, also when a
// failed assertion leaves the test early, so one test's device never leaks into the next.
class DispositivoTemporal {
  public:
    explicit DispositivoTemporal(const ui::Dispositivo& d) : previo_(ui::Dispositivo::actual()) {
        ui::Dispositivo::establecer(d);
    }
    ~DispositivoTemporal() { ui::Dispositivo::establecer(previo_); }
    DispositivoTemporal(const DispositivoTemporal&) = delete;
    DispositivoTemporal& operator=(const DispositivoTemporal&) = delete;

  private:
    ui::Dispositivo previo_;
};

}  // namespace comun
