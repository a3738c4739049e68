/*
 * Reads a value as text, either strictly or with integers converted to decimal.
 */
#include "plataforma/almacen/Valor.h"

namespace almacen {

const std::string& Valor::texto() const {
    // Static, so the returned reference outlives the call.
    static const std::string vacio;
    if (auto* p = std::get_if<std::string>(&dato_))
        return *p;
    return vacio;
}

std::string Valor::comoTexto() const {
    if (auto* p = std::get_if<std::int64_t>(&dato_))
        return std::to_string(*p);
    return texto();
}

}  // namespace almacen
