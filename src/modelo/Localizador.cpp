#include "modelo/Localizador.h"

namespace modelo {

namespace {

struct Estado {
    FuncionLocalizacion funcion;
    FuncionVersionIdioma version;
    std::uint64_t versionVista = 0;  // the function's version when the count last moved
    std::uint64_t cuenta = 0;
};

Estado& actual() {
    static Estado e;
    return e;
}

}  // namespace

FuncionLocalizacion establecerLocalizador(FuncionLocalizacion funcion, FuncionVersionIdioma version) {
    Estado& e = actual();
    FuncionLocalizacion previa = std::move(e.funcion);
    e.funcion = std::move(funcion);
    e.version = std::move(version);
    e.versionVista = e.version ? e.version() : 0;
    ++e.cuenta;
    return previa;
}

const FuncionVersionIdioma& versionIdiomaInstalada() {
    return actual().version;
}

std::string localizado(const std::string& clave) {
    const auto& f = actual().funcion;
    if (!f)
        return clave;
    std::string texto = f(clave);
    // Whatever the table, a missing entry shows its key, never an empty text.
    return texto.empty() && !clave.empty() ? clave : texto;
}

std::uint64_t versionTextos() {
    Estado& e = actual();
    if (!e.funcion)
        return e.cuenta;  // keys answer themselves, always the same
    if (!e.version)
        return ++e.cuenta;
    const std::uint64_t v = e.version();
    if (v != e.versionVista) {
        e.versionVista = v;
        ++e.cuenta;
    }
    return e.cuenta;
}

}  // namespace modelo
