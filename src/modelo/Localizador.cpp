#include "modelo/Localizador.h"

namespace modelo {

namespace {
FuncionLocalizacion& actual() {
    static FuncionLocalizacion f;
    return f;
}
}  // namespace

FuncionLocalizacion establecerLocalizador(FuncionLocalizacion funcion) {
    FuncionLocalizacion previa = std::move(actual());
    actual() = std::move(funcion);
    return previa;
}

std::string localizado(const std::string& clave) {
    const auto& f = actual();
    if (!f)
        return clave;
    std::string texto = f(clave);
    // Whatever the table, a missing entry shows its key, never an empty text.
    return texto.empty() && !clave.empty() ? clave : texto;
}

}  // namespace modelo
