#include "modelo/Notas.h"

#include "modelo/Localizador.h"
#include "modelo/SeleccionIdiomas.h"

namespace modelo {

namespace {
std::string nombreDeClave(const std::string& clave) {
    // An absent key would otherwise look up "En" (or "") and show a stray word.
    if (clave.empty())
        return {};
    return modelo::localizado(modelo::seleccionIdiomas().idiomaNotas == 1 ? clave + "En" : clave);
}
}  // namespace

std::string Notas::nombreNota() const {
    return nombreDeClave(nombre());
}
std::string Notas::nombreNotaAlt() const {
    return nombreDeClave(nombre_alt());
}

int Notas::identificador() const {
    return static_cast<int>(entero("identificador").value_or(-1));
}

}  // namespace modelo
