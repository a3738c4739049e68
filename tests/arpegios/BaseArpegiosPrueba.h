#pragma once

// The shipped base store's chord types and tunings, read once per suite, as the arpeggio engine
// takes them.
#include <array>
#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "comun/BaseGuardada.h"
#include "modelo/Acordes.h"

namespace prueba {

struct BaseArpegios {
    std::vector<std::pair<std::string, std::array<int, 12>>> tipos;  // id, interval slots
    std::vector<comun::AfinacionGuardada> afinaciones;               // every stored tuning

    static const BaseArpegios& compartida() {
        static const BaseArpegios b = cargar();
        return b;
    }

  private:
    static BaseArpegios cargar() {
        BaseArpegios b;
        comun::leerBaseGuardada("dq_base_arpegios_", [&b](almacen::ContextoObjetos& contexto) {
            for (const auto& o : contexto.objetosEntidad("Acordes"))
                if (auto a = std::dynamic_pointer_cast<modelo::Acordes>(o))
                    b.tipos.emplace_back(a->id_acorde(), a->arrayIntervalosEnTipoDeAcorde());
            b.afinaciones = comun::afinacionesGuardadas(contexto);
        });
        return b;
    }
};

}  // namespace prueba
