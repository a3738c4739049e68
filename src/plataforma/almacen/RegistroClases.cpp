/*
 * Keeps one factory per entity name and builds objects through it, falling back to a plain
 * ObjetoAlmacenado.
 */
#include "plataforma/almacen/RegistroClases.h"

namespace almacen {

RegistroClases& RegistroClases::global() {
    // Built on the first call, so registrations made during static initialisation find it ready.
    static RegistroClases registro;
    return registro;
}

void RegistroClases::registrar(const std::string& entidad, Fabrica fabrica) {
    fabricas_[entidad] = std::move(fabrica);
}

std::shared_ptr<ObjetoAlmacenado> RegistroClases::crear(const std::string& entidad) const {
    auto it = fabricas_.find(entidad);
    if (it != fabricas_.end() && it->second) {
        if (auto o = it->second())
            return o;
    }
    return std::make_shared<ObjetoAlmacenado>();
}

}  // namespace almacen
