#pragma once

#include "plataforma/servicios/AbridorUrl.h"

namespace servicios {

// The desktop's own handlers, through QDesktopServices.
class AbridorUrlEscritorio final : public AbridorUrl {
  public:
    bool abrir(const QUrl& url) override;
};

}  // namespace servicios
