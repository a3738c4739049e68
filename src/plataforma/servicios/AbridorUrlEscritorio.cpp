/*
 * Passes the address to Qt's desktop services and returns their answer.
 */
#include "plataforma/servicios/AbridorUrlEscritorio.h"

#include <QDesktopServices>

namespace servicios {

bool AbridorUrlEscritorio::abrir(const QUrl& url) {
    return QDesktopServices::openUrl(url);
}

}  // namespace servicios
