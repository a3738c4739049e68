#pragma once

#include <string>
#include <vector>

#include "plataforma/almacen/Esquema.h"

namespace almacen {

// SQL text derived from the schema table only (never from data), shared by the run-time layer
// and the base-store compiler so both create the same tables.

// "name" with embedded quotes doubled.
std::string citarIdentificador(const std::string& nombre);
// CREATE TABLE with an explicit rowid key (stable row identity) and one column per attribute.
std::string sqlCrearTabla(const Entidad& entidad);
// CREATE INDEX / CREATE UNIQUE INDEX statements of the entity.
std::vector<std::string> sqlCrearIndices(const Entidad& entidad);
// SELECT rowid, <every attribute> FROM <table> ORDER BY rowid.
std::string sqlSeleccionarTodo(const Entidad& entidad);
// INSERT INTO <table> (<every attribute>) VALUES (?, …).
std::string sqlInsertar(const Entidad& entidad);

}  // namespace almacen
