#pragma once

#include <functional>
#include <memory>
#include <vector>

#include "secciones/DiccionarioConfiguracion.h"

namespace guitarra {
class Dudavura;
}
namespace preferencias {
class Preferencias;
}

namespace secciones {

// A screen that shows a setting: the three section screens, home and the tuner. Each learns a change
// through this one call, whichever screen the change was made on, and applies what differs from what
// it shows; it writes no user default, neither re-tunes nor sounds the instrument and passes nothing
// on (the path did all that before). Before its first load a screen only keeps what it needs for it.
class ReceptorConfiguracion {
  public:
    virtual ~ReceptorConfiguracion() = default;
    virtual void ActualizarConfiguracionDesdeOtroControlador(const DiccionarioConfiguracion& diccionario) = 0;
};

// The one path for settings. Whoever presents the settings screen (home, a section screen's gear or
// popover) hands what comes back to aplicar, and nothing else: the shared instrument is re-tuned (and
// sounded), capoed and turned for the hand once, the note naming set, the "config" user defaults
// written, and then every screen that shows a setting receives the same dictionary, in tab order.
// The application owns one over its tabs; a section screen without one (a screen tested alone)
// makes its own over itself and its peers.
class CaminoConfiguracion {
  public:
    struct Destinos {
        std::shared_ptr<guitarra::Dudavura> guitarra;
        preferencias::Preferencias* preferencias = nullptr;
        // The screens that learn the change, asked at every change (a tab built later is found).
        std::function<std::vector<ReceptorConfiguracion*>()> receptores;
        // The application's note naming (every note name follows it); none: nothing to set.
        std::function<void(bool ingles)> fijarIdiomaNotas;
        // The highest capo fret the settings offer; a larger one is taken as this.
        int trasteCapoMaximo = 24;
    };

    explicit CaminoConfiguracion(Destinos destinos) : destinos_(std::move(destinos)) {}

    void aplicar(const DiccionarioConfiguracion& diccionario);

  private:
    void escribirPreferencias(const DiccionarioConfiguracion& d) const;

    Destinos destinos_;
};

}  // namespace secciones
