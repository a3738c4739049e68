#pragma once

#include "secciones/DiccionarioConfiguracion.h"

namespace secciones {

// Whoever presents the settings screen receives the settings through this interface: when a tuning
// row is tapped, before the tuning editor opens, after a saved edit and when the screen disappears.
class ConfiguracionViewDelegate {
  public:
    virtual ~ConfiguracionViewDelegate() = default;
    virtual void ActualizarConfiguracion(const DiccionarioConfiguracion& diccionario) = 0;
};

// A presenter that puts a blur behind the settings screen answers this too; the settings screen asks
// for it with dynamic_cast and, as its last act when it disappears, takes the blur down. Home presents
// without a blur and does not implement it.
class FondoBlurDelegate {
  public:
    virtual ~FondoBlurDelegate() = default;
    virtual void mostrarFondoBlur() = 0;
    virtual void borrarFondoBlur() = 0;
};

}  // namespace secciones
