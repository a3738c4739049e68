/*
 * Logs the address before asking `acepta`, so refused ones are listed too.
 */
#include "plataforma/servicios/AbridorUrlRegistro.h"

namespace servicios {

bool AbridorUrlRegistro::abrir(const QUrl& url) {
    abiertas.append(url);
    return acepta ? acepta(url) : true;
}

}  // namespace servicios
