/*
 * Holds two registries, data checks in a list and conversions by entity name, which the
 * registration objects fill on construction and undo on destruction.
 */
#include "compiladorBase/Comprobaciones.h"

#include <algorithm>
#include <map>

namespace compiladorBase {

namespace {
std::vector<ComprobacionNombrada>& comprobaciones() {
    // Created on first use, so a registration during another file's static initialisation finds it
    // ready; it also outlives that registration's destructor.
    static std::vector<ComprobacionNombrada> c;
    return c;
}
std::map<std::string, Conversion>& conversiones() {
    static std::map<std::string, Conversion> c;
    return c;
}
}  // namespace

RegistroComprobacion::RegistroComprobacion(std::string nombre, Comprobacion c) {
    static int siguiente = 0;
    // The id tells apart checks that share a name, so the destructor removes just its own.
    id_ = ++siguiente;
    comprobaciones().push_back({std::move(nombre), std::move(c), id_});
}

RegistroComprobacion::~RegistroComprobacion() {
    auto& c = comprobaciones();
    c.erase(std::remove_if(c.begin(), c.end(), [this](const auto& x) { return x.id == id_; }), c.end());
}

RegistroConversion::RegistroConversion(std::string entidad, Conversion c) : entidad_(std::move(entidad)) {
    auto& todas = conversiones();
    auto it = todas.find(entidad_);
    // The replaced conversion is kept and put back by the destructor, so nested registrations for
    // one entity must end in reverse order.
    if (it != todas.end())
        previa_ = std::move(it->second);
    todas[entidad_] = std::move(c);
}

RegistroConversion::~RegistroConversion() {
    if (previa_)
        conversiones()[entidad_] = std::move(previa_);
    else
        conversiones().erase(entidad_);
}

const std::vector<ComprobacionNombrada>& comprobacionesRegistradas() {
    auto& c = comprobaciones();
    // Static initialisation order varies between builds; the report should not.
    std::stable_sort(c.begin(), c.end(), [](const auto& a, const auto& b) { return a.nombre < b.nombre; });
    return c;
}

const Conversion* conversionDe(const std::string& entidad) {
    auto it = conversiones().find(entidad);
    return it == conversiones().end() ? nullptr : &it->second;
}

void ejecutarComprobaciones(const DatosBase& datos, Informe& informe) {
    for (const auto& c : comprobacionesRegistradas())
        c.comprobacion(datos, informe);
}

}  // namespace compiladorBase
