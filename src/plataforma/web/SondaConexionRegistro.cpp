/*
 * Holds the latest callback until responder hands it an answer or cancelar drops it, counting a
 * cancellation just when one was pending.
 */
#include "plataforma/web/SondaConexionRegistro.h"

namespace web {

void SondaConexionRegistro::comprobar(const QUrl& direccion, Respuesta respuesta) {
    if (respuesta_)
        cancelar();
    direcciones_.push_back(direccion);
    respuesta_ = std::move(respuesta);
}

void SondaConexionRegistro::cancelar() {
    if (respuesta_)
        ++cancelaciones_;
    respuesta_ = nullptr;
}

bool SondaConexionRegistro::responder(bool alcanzable) {
    Respuesta r = std::move(respuesta_);
    // Emptied before the call, so a callback may call comprobar again.
    respuesta_ = nullptr;
    if (!r)
        return false;
    r(alcanzable);
    return true;
}

}  // namespace web
