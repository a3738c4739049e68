#pragma once

#include <QString>

#include <chrono>

// The video service as the build sets it. Neither address is a secret; both are empty unless the
// build names a service, and then every lesson page shows its connection text.
namespace lecciones::configuracion {

// The service's home page, fetched only to learn whether the service can be reached.
QString direccionServicioVideo();
// The embedded player's scheme and host; the lesson page's base address.
QString direccionReproductorVideo();
// How long the connection test waits.
std::chrono::milliseconds tiempoLimiteConexion();

}  // namespace lecciones::configuracion
