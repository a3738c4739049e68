#pragma once

// User stores written as the application and its older versions wrote them, and what tests read
// back from a store file, for the suites of the store coordinator and its components.
#include <gtest/gtest.h>
#include <sqlite3.h>

#include <filesystem>
#include <string>
#include <vector>

#include "plataforma/almacen/AlmacenesPrueba.h"
#include "plataforma/almacen/ContextoObjetos.h"
#include "plataforma/almacen/CoordinadorAlmacenes.h"

// Runs `sql` on the file at `ruta` as another program would, outside the store's coordinator;
// SQLite's result code.
inline int ejecutarSql(const std::filesystem::path& ruta, const char* sql) {
    sqlite3* db = nullptr;
    int rc = sqlite3_open(ruta.c_str(), &db);
    if (rc == SQLITE_OK)
        rc = sqlite3_exec(db, sql, nullptr, nullptr, nullptr);
    sqlite3_close(db);
    return rc;
}

// The whole number a one-value query (a pragma) reads from the file at `ruta`; -1 where none.
inline int enteroDe(const std::filesystem::path& ruta, const char* sql) {
    sqlite3* db = nullptr;
    sqlite3_open_v2(ruta.c_str(), &db, SQLITE_OPEN_READONLY, nullptr);
    sqlite3_stmt* st = nullptr;
    sqlite3_prepare_v2(db, sql, -1, &st, nullptr);
    const int v = st && sqlite3_step(st) == SQLITE_ROW ? sqlite3_column_int(st, 0) : -1;
    sqlite3_finalize(st);
    sqlite3_close(db);
    return v;
}

inline int versionDe(const std::filesystem::path& ruta) {
    return enteroDe(ruta, "PRAGMA user_version");
}

inline int archivosApartados(const std::filesystem::path& carpeta) {
    int n = 0;
    for (const auto& f : std::filesystem::directory_iterator(carpeta))
        n += f.path().filename().string().find(".corrupto-") != std::string::npos;
    return n;
}

// An older user store (version 0): a user-tunings table lacking most columns, with `n` rows.
inline void escribirAlmacenAntiguo(const std::filesystem::path& ruta, int n, int relleno = 0) {
    sqlite3* db = nullptr;
    sqlite3_open(ruta.c_str(), &db);
    sqlite3_exec(db,
                 "CREATE TABLE AfinacionesUsuario (rowid INTEGER PRIMARY KEY, identificador INTEGER, "
                 "nombre_usuario TEXT)",
                 nullptr, nullptr, nullptr);
    sqlite3_stmt* st = nullptr;
    sqlite3_prepare_v2(db, "INSERT INTO AfinacionesUsuario VALUES (?, ?, ?)", -1, &st, nullptr);
    for (int i = 1; i <= n; ++i) {
        sqlite3_reset(st);
        sqlite3_bind_int(st, 1, i);
        sqlite3_bind_int(st, 2, i);
        const std::string nombre =
            "Mía " + std::to_string(i) + (relleno ? " " + std::string(relleno, 'x') : "");
        sqlite3_bind_text(st, 3, nombre.c_str(), -1, SQLITE_TRANSIENT);
        sqlite3_step(st);
    }
    sqlite3_finalize(st);
    sqlite3_close(db);
}

// A store of the current version holding `afinaciones` user tunings with long names (so they span
// many pages) and `favoritas` favourites, written through the context as the application does.
inline void escribirAlmacenConFilas(const AlmacenesPrueba& p, int afinaciones, int favoritas) {
    almacen::CoordinadorAlmacenes c(p.opciones());
    ASSERT_TRUE(c.abrir()) << c.error();
    almacen::ContextoObjetos ctx(c);
    ASSERT_TRUE(ctx.cargar());
    for (int i = 1; i <= afinaciones; ++i) {
        auto t = ctx.insertar("AfinacionesUsuario");
        t->escribir("nombre_usuario", "Afinación " + std::to_string(i) + " " + std::string(200, 'x'));
        t->escribir("identificador", i);
    }
    for (int i = 1; i <= favoritas; ++i)
        ctx.insertar("AfinacionesFavoritas")->escribir("id_afinacion", "favorita_" + std::to_string(i));
    ASSERT_TRUE(ctx.guardar()) << ctx.ultimoError();
}

inline std::vector<std::string> nombresUsuario(almacen::ContextoObjetos& ctx) {
    std::vector<std::string> nombres;
    for (const auto& o : ctx.objetosEntidad("AfinacionesUsuario"))
        nombres.push_back(o->texto("nombre_usuario").substr(0, 14));
    return nombres;
}

// Rows of `tabla` held by page `pagina` itself (0 for an interior page, the schema or another table).
inline int filasDeTablaEnPagina(const std::filesystem::path& ruta, const std::string& tabla, int pagina) {
    sqlite3* db = nullptr;
    sqlite3_open_v2(ruta.c_str(), &db, SQLITE_OPEN_READONLY, nullptr);
    sqlite3_stmt* st = nullptr;
    sqlite3_prepare_v2(db, "SELECT ncell FROM dbstat WHERE pageno = ? AND name = ? AND pagetype = 'leaf'", -1,
                       &st, nullptr);
    sqlite3_bind_int(st, 1, pagina);
    sqlite3_bind_text(st, 2, tabla.c_str(), -1, SQLITE_TRANSIENT);
    const int n = sqlite3_step(st) == SQLITE_ROW ? sqlite3_column_int(st, 0) : 0;
    sqlite3_finalize(st);
    sqlite3_close(db);
    return n;
}
