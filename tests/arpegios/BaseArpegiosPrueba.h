#pragma once

// The shipped base store's chord types and tunings, read once per suite, as the arpeggio engine
// takes them.
#include <array>
#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "comun/CarpetaTemporal.h"
#include "escalas/Mastil.h"
#include "modelo/Acordes.h"
#include "modelo/Afinaciones.h"
#include "plataforma/almacen/ContextoObjetos.h"
#include "plataforma/almacen/CoordinadorAlmacenes.h"
#include "plataforma/recursos/Recursos.h"

namespace prueba {

struct BaseArpegios {
    std::vector<std::pair<std::string, std::array<int, 12>>> tipos;    // id, interval slots
    std::vector<std::pair<std::string, escalas::Mastil>> afinaciones;  // every stored tuning

    static const BaseArpegios& compartida() {
        static const BaseArpegios b = cargar();
        return b;
    }

  private:
    static BaseArpegios cargar() {
        BaseArpegios b;
        const auto ruta = recursos::rutaRecurso("DudavuQuillfretBase", "sqlite");
        if (ruta.empty())
            return b;
        comun::CarpetaTemporal carpeta("dq_base_arpegios_");
        almacen::CoordinadorAlmacenes coordinador({ruta, carpeta.ruta(), "Usuario.sqlite"});
        if (!coordinador.abrir())
            return b;
        almacen::ContextoObjetos contexto(coordinador);
        if (!contexto.cargar())
            return b;
        for (const auto& o : contexto.objetosEntidad("Acordes"))
            if (auto a = std::dynamic_pointer_cast<modelo::Acordes>(o))
                b.tipos.emplace_back(a->id_acorde(), a->arrayIntervalosEnTipoDeAcorde());
        for (const auto& o : contexto.objetosEntidad("Afinaciones")) {
            auto a = std::dynamic_pointer_cast<modelo::Afinaciones>(o);
            if (!a)
                continue;
            escalas::Mastil m;
            m.numeroCuerdas = a->numero_cuerdas().value_or(0);
            for (int s = 0; s < escalas::Mastil::kMaximoCuerdas; ++s)
                m.alAire[s] = a->notaCuerda(s);
            b.afinaciones.emplace_back(a->id_afinacion(), m);
        }
        return b;
    }
};

}  // namespace prueba
