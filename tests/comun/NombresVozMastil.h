#pragma once

#include <sstream>
#include <string>

#include "guitarra/RegistroPosicionAcorde.h"
#include "modelo/InterfazTipoAcorde.h"
#include "vistas/mastil/ElementoTexto.h"
#include "vistas/mastil/MastilDudavuraView.h"

namespace comun {

// Each note of the voicing `pos` that the fretboard labels with its name, on its first `cuerdas`
// strings, reads as `tipo` spells it; one line a string that reads otherwise.
inline std::string nombresVozEnMastil(const vistas::MastilDudavuraView& mastil,
                                      const guitarra::RegistroPosicionAcorde& pos,
                                      const modelo::InterfazTipoAcorde& tipo, int cuerdas) {
    std::ostringstream f;
    for (int c = 0; c < cuerdas; ++c) {
        auto* texto = mastil.textoAcorde(c);
        const int pc = pos.arrayCuerdasNotas[c];
        if (pc < 0 || pc > 11 || !texto || !texto->isVisible() || texto->opacity() == 0)
            continue;
        const auto n = static_cast<std::size_t>(pc);
        const QString nombre =
            QString::fromStdString(tipo.arrayNombresNotasEnTipoDeAcordeSegunSeleccion()[n] +
                                   tipo.arraySimbolosNotasEnTipoDeAcordeSegunSeleccion()[n]);
        if (texto->texto() != nombre)
            f << "string " << c << " reads " << texto->texto().toStdString() << ", the chord spells "
              << nombre.toStdString() << "; ";
    }
    return f.str();
}

}  // namespace comun
