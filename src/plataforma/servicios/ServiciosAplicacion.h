#pragma once

#include <memory>

#include "plataforma/servicios/AbridorUrl.h"
#include "plataforma/servicios/Analitica.h"
#include "plataforma/servicios/EventosSociales.h"
#include "plataforma/servicios/Mensajeria.h"
#include "plataforma/servicios/SolicitudResena.h"

namespace servicios {

// The outside services the application talks to; a null member takes the application's own
// (the recording clients, the desktop's URL handler).
struct ServiciosAplicacion {
    std::shared_ptr<Analitica> analitica;
    std::shared_ptr<Mensajeria> mensajeria;
    std::shared_ptr<EventosSociales> eventosSociales;
    std::shared_ptr<SolicitudResena> resena;
    std::shared_ptr<AbridorUrl> abridorUrl;

    // Fills every null member with the application's default.
    void completar();
};

}  // namespace servicios
