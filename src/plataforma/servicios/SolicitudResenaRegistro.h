#pragma once

#include "plataforma/servicios/SolicitudResena.h"

namespace servicios {

// A desktop has no store prompt: the request is recorded and nothing is shown (opening the review
// page at every launch would be a nuisance; the rating buttons open it on demand).
class SolicitudResenaRegistro final : public SolicitudResena {
  public:
    void pedirResena() override { ++solicitudes; }

    int solicitudes = 0;
};

}  // namespace servicios
