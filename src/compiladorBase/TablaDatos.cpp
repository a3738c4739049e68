/*
 * Finds a row's value by attribute name, and the file and column it was read from; a row's own
 * origin takes precedence over the table's.
 */
#include "compiladorBase/TablaDatos.h"

namespace compiladorBase {

const almacen::Valor& TablaDatos::valor(const FilaDatos& fila, std::string_view atributo) const {
    // Static because a reference is returned; it answers for an unknown attribute, a table without
    // entity and a row that is too short.
    static const almacen::Valor nulo;
    int i = entidad ? entidad->indiceAtributo(atributo) : -1;
    if (i < 0 || static_cast<std::size_t>(i) >= fila.valores.size())
        return nulo;
    return fila.valores[static_cast<std::size_t>(i)];
}

int TablaDatos::columna(std::string_view atributo) const {
    int i = entidad ? entidad->indiceAtributo(atributo) : -1;
    auto it = columnaDeAtributo.find(i);
    return it == columnaDeAtributo.end() ? 0 : it->second;
}

const std::filesystem::path& TablaDatos::archivoDe(const FilaDatos& fila) const {
    return fila.origen ? fila.origen->archivo : archivo;
}

int TablaDatos::columna(const FilaDatos& fila, std::string_view atributo) const {
    if (!fila.origen)
        return columna(atributo);
    int i = entidad ? entidad->indiceAtributo(atributo) : -1;
    auto it = fila.origen->columnaDeAtributo.find(i);
    return it == fila.origen->columnaDeAtributo.end() ? 0 : it->second;
}

}  // namespace compiladorBase
