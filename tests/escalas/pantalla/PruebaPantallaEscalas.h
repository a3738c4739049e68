#pragma once

// The scales screen on the shared section-screen fixture.
#include "comun/PruebaPantallaSeccion.h"
#include "escalas/pantalla/SeccionEscalasViewController.h"
#include "modelo/Escalas.h"

namespace prueba {

using BaseEscalasPantalla = comun::BasePantallaSeccion;
using FixturaEscalas = comun::FixturaPantallaSeccion<escalas::pantalla::SeccionEscalasViewController>;

}  // namespace prueba
