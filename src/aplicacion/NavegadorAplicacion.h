#pragma once

#include "secciones/ContratoSeccion.h"

namespace ui {
class TabBarController;
}

namespace aplicacion {

// The section screens' way to each other: tabs of the tab controller, reached by index. A tab whose
// screen is not built yet answers null.
class NavegadorAplicacion : public secciones::NavegadorSecciones {
  public:
    explicit NavegadorAplicacion(ui::TabBarController& tabs) : tabs_(tabs) {}

    void seleccionarSeccion(secciones::IndiceSeccion indice) override;
    secciones::ContratoSeccion* seccion(secciones::IndiceSeccion indice) override;
    secciones::ReceptorAcordesCompatibles* receptorAcordesCompatibles() override;
    secciones::ReceptorEscalasCompatibles* receptorEscalasCompatibles() override;

  private:
    ui::TabBarController& tabs_;
};

}  // namespace aplicacion
