// Every named row of the base store (chord and scale types, tunings, categories) carries its
// name in all nine languages, so no list ever falls back to a blank or to English unnoticed.
#include "compiladorBase/Comprobaciones.h"

namespace {

using namespace compiladorBase;

void comprobarNombres(const DatosBase& datos, Informe& informe) {
    const auto& columnas = almacen::EsquemaModelo::columnasIdioma();
    for (const auto& [nombre, t] : datos.tablas) {
        if (t.entidad->indiceAtributo("en") < 0)
            continue;
        for (const auto& f : t.filas)
            for (const auto& c : columnas)
                if (t.texto(f, c).empty())
                    informe.error(t, f, c, "the name in this language is empty");
    }
}

const RegistroComprobacion registro("Nombres", comprobarNombres);

}  // namespace
