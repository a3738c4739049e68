#pragma once

// The shipped base store as the engine suites read it: opened beside an empty user store, and its
// tunings as the engines take them.
#include <memory>
#include <string>
#include <vector>

#include "comun/CarpetaTemporal.h"
#include "escalas/Mastil.h"
#include "modelo/Afinaciones.h"
#include "plataforma/almacen/ContextoObjetos.h"
#include "plataforma/almacen/CoordinadorAlmacenes.h"
#include "plataforma/recursos/Recursos.h"

namespace comun {

struct AfinacionGuardada {
    std::string id;
    escalas::Mastil mastil;
};

// Reads the shipped base store, opened beside an empty user store in a folder of its own, through
// `leer`; a missing or unreadable store reads as nothing.
template <class Leer>
void leerBaseGuardada(const std::string& prefijoCarpeta, Leer&& leer) {
    const auto base = recursos::rutaRecurso("DudavuQuillfretBase", "sqlite");
    if (base.empty())
        return;
    comun::CarpetaTemporal carpeta(prefijoCarpeta);
    almacen::CoordinadorAlmacenes coordinador({base, carpeta.ruta(), "Usuario.sqlite"});
    if (!coordinador.abrir())
        return;
    almacen::ContextoObjetos contexto(coordinador);
    if (contexto.cargar())
        leer(contexto);
}

// Every stored tuning as the engines take it: its id and its open strings.
inline std::vector<AfinacionGuardada> afinacionesGuardadas(almacen::ContextoObjetos& contexto) {
    std::vector<AfinacionGuardada> v;
    for (const auto& o : contexto.objetosEntidad("Afinaciones")) {
        auto a = std::dynamic_pointer_cast<modelo::Afinaciones>(o);
        if (!a)
            continue;
        escalas::Mastil m;
        m.numeroCuerdas = a->numero_cuerdas().value_or(0);
        for (int s = 0; s < escalas::Mastil::kMaximoCuerdas; ++s)
            m.alAire[s] = a->notaCuerda(s);
        v.push_back({a->id_afinacion(), m});
    }
    return v;
}

}  // namespace comun
