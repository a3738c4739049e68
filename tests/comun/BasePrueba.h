#pragma once

// Writes a small base store for a test: every base table of the schema, holding only the rows the
// test gives (attribute -> value; attributes left out are NULL).
#include <sqlite3.h>

#include <algorithm>
#include <filesystem>
#include <map>
#include <string>
#include <vector>

#include "plataforma/almacen/Esquema.h"
#include "plataforma/almacen/SqlEsquema.h"
#include "plataforma/almacen/Valor.h"

namespace comun {

using Fila = std::map<std::string, almacen::Valor>;
using FilasPorEntidad = std::map<std::string, std::vector<Fila>>;

// Tables named in `omitir` are left out, to stand for a damaged store.
inline void escribirBase(const std::filesystem::path& ruta, const FilasPorEntidad& filas,
                         const std::vector<std::string>& omitir = {}) {
    std::filesystem::remove(ruta);
    sqlite3* db = nullptr;
    sqlite3_open(ruta.c_str(), &db);
    for (const auto& e : almacen::EsquemaModelo::instancia().entidades()) {
        if (e.esUsuario() || std::find(omitir.begin(), omitir.end(), e.nombre) != omitir.end())
            continue;
        sqlite3_exec(db, almacen::sqlCrearTabla(e).c_str(), nullptr, nullptr, nullptr);
        auto it = filas.find(e.nombre);
        if (it == filas.end())
            continue;
        for (const auto& fila : it->second) {
            sqlite3_stmt* st = nullptr;
            sqlite3_prepare_v2(db, almacen::sqlInsertar(e).c_str(), -1, &st, nullptr);
            for (std::size_t i = 0; i < e.atributos.size(); ++i) {
                auto v = fila.find(e.atributos[i].nombre);
                const int pos = static_cast<int>(i + 1);
                if (v == fila.end() || v->second.esNulo())
                    sqlite3_bind_null(st, pos);
                else if (v->second.esEntero())
                    sqlite3_bind_int64(st, pos, *v->second.entero());
                else
                    sqlite3_bind_text(st, pos, v->second.texto().c_str(), -1, SQLITE_TRANSIENT);
            }
            sqlite3_step(st);
            sqlite3_finalize(st);
        }
    }
    sqlite3_close(db);
}

}  // namespace comun
