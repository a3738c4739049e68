#pragma once

#include <string>
#include <vector>

#include "plataforma/almacen/Predicado.h"

namespace almacen {

struct OrdenBusqueda {
    std::string atributo{};
    bool ascendente = true;
};

// What to fetch: one entity, an optional predicate, sort keys, an optional section key.
// Batch size and cache name are kept for the callers that set them; everything is in memory,
// so neither changes the result.
struct PeticionBusqueda {
    std::string entidad{};
    Predicado predicado{};
    std::vector<OrdenBusqueda> ordenes{};
    std::string claveSeccion{};
    int tamanoLote = 0;
    std::string nombreCache{};
};

struct InfoSeccion {
    std::string nombre{};  // the section key's value as text ("" when absent)
    std::size_t numeroObjetos = 0;
    std::size_t inicio = 0;  // index of its first object in the fetched list
};

}  // namespace almacen
