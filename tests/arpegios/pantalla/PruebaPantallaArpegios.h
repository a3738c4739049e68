#pragma once

// The arpeggios screen on the shared section-screen fixture.
#include "arpegios/pantalla/SeccionArpegiosViewController.h"
#include "comun/PruebaPantallaSeccion.h"

namespace prueba {

using BaseArpegiosPantalla = comun::BasePantallaSeccion;
using FixturaArpegios = comun::FixturaPantallaSeccion<arpegios::pantalla::SeccionArpegiosViewController>;

}  // namespace prueba
