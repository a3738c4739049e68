#pragma once

#include <QSize>
#include <QStringList>

#include "plataforma/ui/Dispositivo.h"

namespace aplicacion {

// The device the window imitates: "--telefono" or "--tableta" (a tablet without either), upright
// unless "--horizontal"; its bounds shrink, keeping their proportions, until the window fits
// `disponible` (the screen's free area; empty: no limit).
ui::Dispositivo dispositivoDeArranque(const QStringList& argumentos, QSize disponible);

}  // namespace aplicacion
