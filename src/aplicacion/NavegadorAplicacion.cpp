/*
 * Reaches each screen by using the section's enum value as its tab index, so the enum's order and
 * the tabs' order must agree. The lookups cast the tab's controller to the interface wanted.
 */
#include "aplicacion/NavegadorAplicacion.h"

#include "plataforma/ui/TabBarController.h"
#include "plataforma/ui/ViewController.h"

namespace aplicacion {

void NavegadorAplicacion::seleccionarSeccion(secciones::IndiceSeccion indice) {
    tabs_.setSelectedIndex(static_cast<int>(indice));
}

// Null also when the tab's screen does not implement the interface, so callers check the answer
// before using it.
secciones::ContratoSeccion* NavegadorAplicacion::seccion(secciones::IndiceSeccion indice) {
    return dynamic_cast<secciones::ContratoSeccion*>(tabs_.viewControllerAtIndex(static_cast<int>(indice)));
}

secciones::ReceptorAcordesCompatibles* NavegadorAplicacion::receptorAcordesCompatibles() {
    return dynamic_cast<secciones::ReceptorAcordesCompatibles*>(
        tabs_.viewControllerAtIndex(static_cast<int>(secciones::IndiceSeccion::Acordes)));
}

secciones::ReceptorEscalasCompatibles* NavegadorAplicacion::receptorEscalasCompatibles() {
    return dynamic_cast<secciones::ReceptorEscalasCompatibles*>(
        tabs_.viewControllerAtIndex(static_cast<int>(secciones::IndiceSeccion::Escalas)));
}

}  // namespace aplicacion
