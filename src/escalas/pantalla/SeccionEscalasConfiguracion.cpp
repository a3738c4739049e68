/*
 * Adds the double-sign flag this screen is using to the settings dictionary that the base section
 * fills.
 */
#include <QPushButton>

#include "escalas/pantalla/EstiloSeccionEscalas.h"
#include "escalas/pantalla/SeccionEscalasViewController.h"
#include "guitarra/Dudavura.h"
#include "plataforma/preferencias/ClavesPreferencias.h"
#include "plataforma/preferencias/Preferencias.h"
#include "vistas/botones/BotonConfiguracionView.h"

namespace escalas::pantalla {

// ---------------------------------------------------------------------------------------------------
// The settings screen, opened from the tablet's settings button

secciones::DiccionarioConfiguracion SeccionEscalasViewController::diccionarioActual() const {
    auto d = PantallaSeccion::diccionarioActual();
    // Set after the base call, so the flag held by this screen replaces whatever value the base
    // put there.
    d.mostrarSimbolosDobles = mostrarSimbolosDobles_;
    return d;
}

}  // namespace escalas::pantalla
