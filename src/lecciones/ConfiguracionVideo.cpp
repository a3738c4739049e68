/*
 * Turns build-time macros into Qt strings and a duration; whole seconds widen to milliseconds
 * without loss, so 5 would give 5000.
 */
#include "lecciones/ConfiguracionVideo.h"

#include <lecciones/ConfiguracionVideoGenerada.h>

namespace lecciones::configuracion {

QString direccionServicioVideo() {
    return QString::fromLatin1(DQ_DIRECCION_SERVICIO_VIDEO);
}

QString direccionReproductorVideo() {
    return QString::fromLatin1(DQ_DIRECCION_REPRODUCTOR_VIDEO);
}

std::chrono::milliseconds tiempoLimiteConexion() {
    return std::chrono::seconds(DQ_TIEMPO_LIMITE_CONEXION_VIDEO_S);
}

}  // namespace lecciones::configuracion
