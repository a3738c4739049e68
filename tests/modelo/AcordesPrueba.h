#pragma once

#include <map>
#include <memory>
#include <sstream>
#include <string>

#include "comun/ValoresGrados.h"
#include "modelo/Acordes.h"
#include "modelo/NotaNatural.h"
#include "plataforma/almacen/ObjetoSuelto.h"

// Chord types for tests written as their degrees ("1 b3 5", "?5" = optional), and how they spell.
namespace acordes_prueba {

// A chord type with no store behind it, loaded as from a row (the load hook runs).
inline std::shared_ptr<modelo::Acordes> acorde(const std::string& degrees,
                                               std::map<std::string, almacen::Valor> extra = {}) {
    auto v = comun::valoresGrados(degrees);
    for (auto& [k, x] : extra)
        v[k] = x;
    return almacen::crearObjetoSuelto<modelo::Acordes>("Acordes", v);
}

// The spelled members in chord order, "C E♭ G".
inline std::string deletreo(const modelo::InterfazTipoAcorde& a) {
    std::string s;
    for (int k = 0; k < a.numeroNotas(); ++k) {
        const int p = a.getArrayNotasEnOrdenAcorde()[k];
        if (!s.empty())
            s += ' ';
        s += a.arrayNombresNotasEnTipoDeAcordeSegunSeleccion()[p] +
             a.arraySimbolosNotasEnTipoDeAcordeSegunSeleccion()[p];
    }
    return s;
}

}  // namespace acordes_prueba
