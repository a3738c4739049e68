/*
 * Fills the service slots one by one, testing each for null, so a caller can set just the ones it
 * wants to replace and keep them. A second call changes nothing, because no slot is null by then.
 */
#include "plataforma/servicios/ServiciosAplicacion.h"

#include "plataforma/servicios/AbridorUrlEscritorio.h"
#include "plataforma/servicios/AnaliticaRegistro.h"
#include "plataforma/servicios/EventosSocialesRegistro.h"
#include "plataforma/servicios/MensajeriaRegistro.h"
#include "plataforma/servicios/SolicitudResenaRegistro.h"

namespace servicios {

void ServiciosAplicacion::completar() {
    if (!analitica)
        analitica = std::make_shared<AnaliticaRegistro>();
    if (!mensajeria)
        mensajeria = std::make_shared<MensajeriaRegistro>();
    if (!eventosSociales)
        eventosSociales = std::make_shared<EventosSocialesRegistro>();
    if (!resena)
        resena = std::make_shared<SolicitudResenaRegistro>();
    if (!abridorUrl)
        abridorUrl = std::make_shared<AbridorUrlEscritorio>();
}

}  // namespace servicios
