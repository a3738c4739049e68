#pragma once

#include <QSize>
#include <QStringList>

#include "plataforma/ui/Dispositivo.h"

namespace aplicacion {

// The device the window imitates: "--telefono" or "--tableta" (a tablet without either), upright
// unless "--horizontal"; its bounds shrink, keeping their proportions, until the window fits
// `disponible` (the screen's free area; empty: no limit), though not below the window's minimum size
// while the screen has room for it.
ui::Dispositivo dispositivoDeArranque(const QStringList& argumentos, QSize disponible);

}  // namespace aplicacion
