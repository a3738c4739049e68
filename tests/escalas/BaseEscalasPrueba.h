#pragma once

// The shipped base store's scale types and built-in tunings, read once per suite, as the engine
// takes them.
#include <gtest/gtest.h>

#include <filesystem>
#include <memory>
#include <string>
#include <vector>

#include "comun/CarpetaTemporal.h"
#include "escalas/BusquedaEscalas.h"
#include "escalas/Mastil.h"
#include "modelo/Afinaciones.h"
#include "modelo/Escalas.h"
#include "plataforma/almacen/ContextoObjetos.h"
#include "plataforma/almacen/CoordinadorAlmacenes.h"
#include "plataforma/recursos/Recursos.h"

namespace prueba {

struct TipoGuardado {
    std::string nombre;  // English
    escalas::TipoEscalaBuscable tipo;
};

struct AfinacionGuardada {
    std::string id;
    escalas::Mastil mastil;
};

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
    const TipoGuardado* porNombre(const std::string& nombre) const {
        for (const auto& t : tipos)
            if (t.nombre == nombre)
                return &t;
        return nullptr;
    }

  private:
    static BaseEscalas cargar() {
        BaseEscalas b;
        const auto base = recursos::rutaRecurso("DudavuQuillfretBase", "sqlite");
        if (base.empty())
            return b;
        comun::CarpetaTemporal carpeta("dq_base_escalas_");
        almacen::CoordinadorAlmacenes coordinador({base, carpeta.ruta(), "Usuario.sqlite"});
        if (!coordinador.abrir())
            return b;
        almacen::ContextoObjetos contexto(coordinador);
        if (!contexto.cargar())
            return b;
        for (const auto& o : contexto.objetosEntidad("Escalas")) {
            auto e = std::dynamic_pointer_cast<modelo::Escalas>(o);
            if (!e)
                continue;
            escalas::TipoEscalaBuscable t;
            t.indice = static_cast<int>(b.tipos.size());
            t.identificador = static_cast<int>(e->entero("identificador").value_or(0));
            t.categoria = static_cast<int>(e->entero("categoria").value_or(0));
            t.intervalos = e->arrayIntervalosEnTipoDeEscala();
            b.tipos.push_back({e->nombreEscalaEnIdioma("en"), t});
        }
        for (const auto& o : contexto.objetosEntidad("Afinaciones")) {
            auto a = std::dynamic_pointer_cast<modelo::Afinaciones>(o);
            if (!a)
                continue;
            escalas::Mastil m;
            m.numeroCuerdas = a->numero_cuerdas().value_or(0);
            for (int s = 0; s < escalas::Mastil::kMaximoCuerdas; ++s)
                m.alAire[s] = a->notaCuerda(s);
            b.afinaciones.push_back({a->id_afinacion(), m});
        }
        return b;
    }
};

}  // namespace prueba
