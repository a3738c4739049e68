#pragma once

#include <memory>
#include <type_traits>

#include "secciones/CaminoConfiguracion.h"
#include "secciones/DiccionarioConfiguracion.h"
#include "secciones/IndiceSeccion.h"

namespace modelo {
class Escalas;
class Notas;
class InterfazTipoAcorde;
}  // namespace modelo

namespace secciones {

// What the shell, home and the other section screens may call on any section screen. A settings
// change reaches it as it reaches every screen that shows one (ReceptorConfiguracion).
class ContratoSeccion : public ReceptorConfiguracion {
  public:
    virtual ~ContratoSeccion() = default;
    virtual IndiceSeccion indiceSeccion() const = 0;
    // YES after the first load step; never reset.
    virtual bool vistaCargada() const = 0;
    // Re-runnable: a language change sends it again to every screen, loaded or not.
    virtual void viewDidLoad() = 0;
    // Lays the screen out again after a rotation another section screen received; nothing while the
    // screen has never loaded.
    virtual void rotacionDesdeOtroControladorDelTabController() = 0;
};

// The chords screen as the target of the scales screen's compatible jump: presets while it has not
// loaded, the direct call afterwards.
class ReceptorAcordesCompatibles {
  public:
    virtual ~ReceptorAcordesCompatibles() = default;
    virtual void setModoFiltroCompatibles(bool modo) = 0;
    virtual void setTipoEscalaCompatibleSeleccionada(std::shared_ptr<modelo::Escalas> escala) = 0;
    virtual void setTonicaSeleccionada(std::shared_ptr<modelo::Notas> tonica) = 0;
    virtual void mostrarAcordesCompatiblesConEscala(std::shared_ptr<modelo::Escalas> escala, int tonica,
                                                    bool actualizarSelectorNotas) = 0;
};

// The scales screen as the target of the chords screen's compatible jump.
class ReceptorEscalasCompatibles {
  public:
    virtual ~ReceptorEscalasCompatibles() = default;
    virtual void setModoFiltroCompatibles(bool modo) = 0;
    virtual void setTipoAcordeCompatibleSeleccionado(std::shared_ptr<modelo::InterfazTipoAcorde> tipo) = 0;
    virtual void setTonicaSeleccionada(std::shared_ptr<modelo::Notas> tonica) = 0;
    virtual void mostrarEscalasCompatiblesConAcorde(std::shared_ptr<modelo::InterfazTipoAcorde> tipo,
                                                    int tonica, bool actualizarSelectorNotas) = 0;
};

// How a section screen reaches its peers: the shell's tab controller implements it. A peer that does
// not exist (yet) answers null.
class NavegadorSecciones {
  public:
    virtual ~NavegadorSecciones() = default;
    virtual void seleccionarSeccion(IndiceSeccion indice) = 0;
    virtual ContratoSeccion* seccion(IndiceSeccion indice) = 0;
    virtual ReceptorAcordesCompatibles* receptorAcordesCompatibles() = 0;
    virtual ReceptorEscalasCompatibles* receptorEscalasCompatibles() = 0;
    // Keeps the tab controller's own chrome hidden after a rotation.
    virtual void ocultarMoreNavigationController() {}
};

// The compatible jump, shared by the three screens: the direct call when the target has loaded,
// otherwise the three presets in order; then the target's tab. Nothing when the target is missing.
template <class Receptor, class Tipo>
void saltoCompatible(NavegadorSecciones* navegador, IndiceSeccion destino, Receptor* receptor, Tipo tipo,
                     int tonicaInt, std::shared_ptr<modelo::Notas> tonica) {
    if (!navegador || !receptor)
        return;
    ContratoSeccion* contrato = navegador->seccion(destino);
    if (contrato && contrato->vistaCargada()) {
        if constexpr (std::is_same_v<Receptor, ReceptorEscalasCompatibles>)
            receptor->mostrarEscalasCompatiblesConAcorde(std::move(tipo), tonicaInt, true);
        else
            receptor->mostrarAcordesCompatiblesConEscala(std::move(tipo), tonicaInt, true);
    } else {
        receptor->setModoFiltroCompatibles(true);
        if constexpr (std::is_same_v<Receptor, ReceptorEscalasCompatibles>)
            receptor->setTipoAcordeCompatibleSeleccionado(std::move(tipo));
        else
            receptor->setTipoEscalaCompatibleSeleccionada(std::move(tipo));
        receptor->setTonicaSeleccionada(std::move(tonica));
    }
    navegador->seleccionarSeccion(destino);
}

}  // namespace secciones
