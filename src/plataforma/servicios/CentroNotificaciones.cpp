/*
 * Holds one process-wide object, built on first use, and turns each publication into a Qt signal.
 */
#include "plataforma/servicios/CentroNotificaciones.h"

namespace servicios {

CentroNotificaciones& CentroNotificaciones::compartido() {
    static CentroNotificaciones centro;
    return centro;
}

void CentroNotificaciones::publicar(const QString& nombre, const QVariantMap& info) {
    emit publicado(nombre, info);
}

}  // namespace servicios
