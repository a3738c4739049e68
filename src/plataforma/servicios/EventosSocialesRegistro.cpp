/*
 * Keeps the address alone, ignoring origin and annotation, and answers false.
 */
#include "plataforma/servicios/EventosSocialesRegistro.h"

namespace servicios {

bool EventosSocialesRegistro::abrirUrl(const QUrl& url, const QString&, const QVariant&) {
    direcciones.append(url);
    return false;
}

}  // namespace servicios
