/*
 * Lists the six position options in one table, so that code which loads, stores or copies them can
 * loop over it instead of naming each one. A new option needs one more row here.
 */
#pragma once

#include <optional>

#include "motorAcordes/MotorAcordes.h"
#include "plataforma/preferencias/ClavesPreferencias.h"
#include "secciones/DiccionarioConfiguracion.h"

namespace secciones::internal {

// The six chord-position options: the default each is stored under, its field in the options and its
// entry in a settings dictionary.
struct OpcionPosicion {
    const char* clave;
    // A pointer to member, applied to an object as `opciones.*campo`.
    bool motorAcordes::OpcionesPosicionesAcorde::*campo;
    // The entry is optional, so a dictionary can tell an absent option from one set to false.
    std::optional<bool> DiccionarioConfiguracion::*entrada;
};

namespace cl = preferencias::claves;
using OP = motorAcordes::OpcionesPosicionesAcorde;
using DC = DiccionarioConfiguracion;
// Within a row the key, the field and the entry must name the same option; the compiler cannot
// catch a mix-up, since the types match.
inline constexpr OpcionPosicion kOpcionesPosicion[] = {
    {cl::configPosicionAperturaManoExtendida, &OP::configPosicionAperturaManoExtendida,
     &DC::aperturaManoExtendida},
    {cl::configPosicionCuerdasEnMedioSinUsar, &OP::configPosicionCuerdasEnMedioSinUsar,
     &DC::cuerdasEnMedioSinUsar},
    {cl::configPosicionSonoridadConNotasOmitidasORepetidas,
     &OP::configPosicionSonoridadConNotasOmitidasORepetidas, &DC::sonoridadConNotasOmitidasORepetidas},
    {cl::configPosicionNumeroTrastesExtendido, &OP::configPosicionNumeroTrastesExtendido,
     &DC::numeroTrastesExtendido},
    {cl::configPosicionSonoridadDisonante, &OP::configPosicionSonoridadDisonante, &DC::sonoridadDisonante},
    {cl::configPosicionUsoPulgar, &OP::configPosicionUsoPulgar, &DC::usoPulgar},
};

}  // namespace secciones::internal
