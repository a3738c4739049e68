/*
 * Builds the SQL text for an entity's table, indexes, full read and insert, quoting names through
 * citarIdentificador. Column lists follow the order of e.atributos, so attribute i is read from
 * result column i + 1, after rowid, and bound to insert parameter i + 1.
 */
#include "plataforma/almacen/SqlEsquema.h"

namespace almacen {

std::string citarIdentificador(const std::string& nombre) {
    std::string s = "\"";
    for (char c : nombre) {
        // A doubled quote stays inside the identifier: a"b becomes "a""b".
        if (c == '"')
            s += '"';
        s += c;
    }
    return s + "\"";
}

namespace {
std::string listaColumnas(const Entidad& e) {
    std::string s;
    for (const auto& a : e.atributos) {
        if (!s.empty())
            s += ", ";
        s += citarIdentificador(a.nombre);
    }
    return s;
}
}  // namespace

std::string sqlCrearTabla(const Entidad& e) {
    // Declared explicitly, the key survives VACUUM, which may renumber an implicit rowid.
    std::string s = "CREATE TABLE " + citarIdentificador(e.nombre) + " (rowid INTEGER PRIMARY KEY";
    for (const auto& a : e.atributos)
        s += ", " + citarIdentificador(a.nombre) + (a.tipo == TipoAtributo::Entero ? " INTEGER" : " TEXT");
    return s + ")";
}

std::vector<std::string> sqlCrearIndices(const Entidad& e) {
    std::vector<std::string> salida;
    for (const auto& indice : e.indices) {
        // Entity T with index {a, b} gives "indice_T_a_b" on ("a", "b").
        std::string nombre = e.nombre, columnas;
        for (const auto& c : indice) {
            nombre += "_" + c;
            columnas += (columnas.empty() ? "" : ", ") + citarIdentificador(c);
        }
        salida.push_back("CREATE INDEX " + citarIdentificador("indice_" + nombre) + " ON " +
                         citarIdentificador(e.nombre) + " (" + columnas + ")");
    }
    for (const auto& c : e.unicos)
        salida.push_back("CREATE UNIQUE INDEX " + citarIdentificador("unico_" + e.nombre + "_" + c) + " ON " +
                         citarIdentificador(e.nombre) + " (" + citarIdentificador(c) + ")");
    return salida;
}

std::string sqlSeleccionarTodo(const Entidad& e) {
    return "SELECT rowid, " + listaColumnas(e) + " FROM " + citarIdentificador(e.nombre) + " ORDER BY rowid";
}

std::string sqlInsertar(const Entidad& e) {
    std::string marcas;
    // Two attributes give "?, ?"; rowid is not listed, so SQLite assigns it.
    for (std::size_t i = 0; i < e.atributos.size(); ++i)
        marcas += i ? ", ?" : "?";
    return "INSERT INTO " + citarIdentificador(e.nombre) + " (" + listaColumnas(e) + ") VALUES (" + marcas +
           ")";
}

}  // namespace almacen
