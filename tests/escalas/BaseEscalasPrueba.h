/*
 * Copies the scale types and tunings out of the stored base into plain vectors, on the first call
 * to compartida; later calls get the same read-only object, so no test can disturb another. The
 * private loaders run inside the callback that leerBaseGuardada gives the open context to, and
 * keep values, not stored objects.
 */
#pragma once

// The shipped base store's scale types and built-in tunings, read once per suite, as the engine
// takes them.
#include <gtest/gtest.h>

#include <filesystem>
#include <memory>
#include <string>
#include <vector>

#include "comun/BaseGuardada.h"
#include "escalas/BusquedaEscalas.h"
#include "escalas/Mastil.h"
#include "modelo/Escalas.h"
#include "plataforma/almacen/ContextoObjetos.h"

namespace prueba {

struct TipoGuardado {
    std::string nombre;  // English
    escalas::TipoEscalaBuscable tipo;
};

using comun::afinacionesGuardadas;
using comun::AfinacionGuardada;
using comun::leerBaseGuardada;

struct BaseEscalas {
    std::vector<TipoGuardado> tipos;
    std::vector<AfinacionGuardada> afinaciones;

    static const BaseEscalas& compartida() {
        static const BaseEscalas b = cargar();
        return b;
    }

    std::vector<escalas::TipoEscalaBuscable> buscables() const {
        std::vector<escalas::TipoEscalaBuscable> v;
        for (const auto& t : tipos)
            v.push_back(t.tipo);
        return v;
    }
    // The first type with that exact name, or null when none has it. The pointer reaches into
    // tipos, so it lasts as long as this object.
    const TipoGuardado* porNombre(const std::string& nombre) const {
        for (const auto& t : tipos)
            if (t.nombre == nombre)
                return &t;
        return nullptr;
    }

  private:
    static BaseEscalas cargar() {
        BaseEscalas b;
        leerBaseGuardada("dq_base_escalas_", [&b](almacen::ContextoObjetos& contexto) {
            leerTipos(contexto, b);
            b.afinaciones = afinacionesGuardadas(contexto);
        });
        return b;
    }
    static void leerTipos(almacen::ContextoObjetos& contexto, BaseEscalas& b) {
        for (const auto& o : contexto.objetosEntidad("Escalas")) {
            auto e = std::dynamic_pointer_cast<modelo::Escalas>(o);
            if (!e)
                continue;
            escalas::TipoEscalaBuscable t;
            // The size before the push is the type's own position, so tipos[indice] leads from a
            // search result back to its name, and skipped objects leave no gap.
            t.indice = static_cast<int>(b.tipos.size());
            t.identificador = static_cast<int>(e->entero("identificador").value_or(0));
            t.categoria = static_cast<int>(e->entero("categoria").value_or(0));
            t.intervalos = e->arrayIntervalosEnTipoDeEscala();
            b.tipos.push_back({e->nombreEscalaEnIdioma("en"), t});
        }
    }
};

}  // namespace prueba
