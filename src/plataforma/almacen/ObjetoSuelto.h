#pragma once

#include <map>
#include <memory>
#include <string>
#include <vector>

#include "plataforma/almacen/Esquema.h"
#include "plataforma/almacen/ObjetoAlmacenado.h"

namespace almacen {

// Fills an object that belongs to no context, as if its row had been loaded (the load hook runs).
void prepararObjetoSuelto(ObjetoAlmacenado& objeto, const Entidad& entidad, std::vector<Valor> valores);

// An object of class T for `entidad` with the given attribute values and no store behind it,
// for tests and previews. Unknown attributes are ignored; nullptr for an unknown entity.
template <class T = ObjetoAlmacenado>
std::shared_ptr<T> crearObjetoSuelto(const std::string& entidad,
                                     const std::map<std::string, Valor>& valores) {
    const Entidad* e = EsquemaModelo::instancia().entidad(entidad);
    if (!e)
        return nullptr;
    std::vector<Valor> v(e->atributos.size());
    for (const auto& [nombre, valor] : valores) {
        int i = e->indiceAtributo(nombre);
        if (i >= 0)
            v[static_cast<std::size_t>(i)] = valor;
    }
    auto objeto = std::make_shared<T>();
    prepararObjetoSuelto(*objeto, *e, std::move(v));
    return objeto;
}

}  // namespace almacen
