#pragma once

#include <sqlite3.h>

#include <cerrno>

#include <set>
#include <string>

#include "plataforma/almacen/Valor.h"

namespace almacen {

// A prepared statement that finalises itself; values are always bound, never spliced.
class SentenciaSQLite {
  public:
    SentenciaSQLite(sqlite3* db, const std::string& sql) {
        if (db)
            codigo_ = sqlite3_prepare_v2(db, sql.c_str(), -1, &st_, nullptr);
    }
    ~SentenciaSQLite() { sqlite3_finalize(st_); }
    SentenciaSQLite(const SentenciaSQLite&) = delete;
    SentenciaSQLite& operator=(const SentenciaSQLite&) = delete;

    bool valida() const { return st_ != nullptr && codigo_ == SQLITE_OK; }
    sqlite3_stmt* get() const { return st_; }

    bool enlazar(int posicion, const Valor& v) {
        if (v.esEntero())
            return sqlite3_bind_int64(st_, posicion, *v.entero()) == SQLITE_OK;
        if (v.esTexto())
            return sqlite3_bind_text(st_, posicion, v.texto().data(), static_cast<int>(v.texto().size()),
                                     SQLITE_TRANSIENT) == SQLITE_OK;
        return sqlite3_bind_null(st_, posicion) == SQLITE_OK;
    }
    // SQLITE_ROW, SQLITE_DONE or an error code.
    int paso() { return st_ ? sqlite3_step(st_) : SQLITE_MISUSE; }
    void reiniciar() {
        sqlite3_reset(st_);
        sqlite3_clear_bindings(st_);
    }

  private:
    sqlite3_stmt* st_ = nullptr;
    int codigo_ = SQLITE_ERROR;
};

// How long a connection waits for another one's lock before giving up with "database is locked".
inline constexpr int kEsperaOcupadoMs = 5000;

// Double-quoted names that match no column must be errors, not string literals, or a store
// missing an attribute would read the attribute's name as its value. A store another connection
// is writing is waited for, so a lock held for a moment is never mistaken for a failure.
inline void configurarConexion(sqlite3* db, int esperaOcupadoMs = kEsperaOcupadoMs) {
    if (!db)
        return;
    sqlite3_db_config(db, SQLITE_DBCONFIG_DQS_DML, 0, nullptr);
    sqlite3_db_config(db, SQLITE_DBCONFIG_DQS_DDL, 0, nullptr);
    sqlite3_busy_timeout(db, esperaOcupadoMs);
}

// Runs one statement without results; false on failure.
inline bool ejecutarSql(sqlite3* db, const std::string& sql) {
    return db && sqlite3_exec(db, sql.c_str(), nullptr, nullptr, nullptr) == SQLITE_OK;
}

inline std::string mensajeSqlite(sqlite3* db) {
    return db ? sqlite3_errmsg(db) : "no database";
}

// The errno of the connection's last failed file call. SQLite's unix layer keeps it per file, but
// sqlite3_system_errno() answers the errno the process has once the statement is over, after the
// rollback's own calls: a write refused at a file-size limit (EFBIG) during a commit then reads as
// an unexplained I/O error. The store's file, then its journal, say what failed them.
inline int errnoFallo(sqlite3* db) {
    if (!db)
        return 0;
    int error = 0;
    if (sqlite3_file_control(db, "main", SQLITE_FCNTL_LAST_ERRNO, &error) == SQLITE_OK && error != 0)
        return error;
    sqlite3_file* diario = nullptr;
    if (sqlite3_file_control(db, "main", SQLITE_FCNTL_JOURNAL_POINTER, &diario) == SQLITE_OK && diario &&
        diario->pMethods &&
        diario->pMethods->xFileControl(diario, SQLITE_FCNTL_LAST_ERRNO, &error) == SQLITE_OK && error != 0)
        return error;
    return sqlite3_system_errno(db);
}

// The extended codes of SQLite's file layer that say reading failed: the unix layer gives a read
// the disk failed (EIO, and ERANGE or ENXIO) as SQLITE_IOERR_CORRUPTFS, not as SQLITE_IOERR_READ;
// MMAP is a failed mapping of the file to read it, FSTAT a failed look at its size.
inline bool codigoDeLectura(int extendido) {
    switch (extendido) {
        case SQLITE_IOERR_READ:
        case SQLITE_IOERR_SHORT_READ:
        case SQLITE_IOERR_CORRUPTFS:
        case SQLITE_IOERR_MMAP:
        case SQLITE_IOERR_FSTAT:
            return true;
        default:
            return false;
    }
}

// Whether the connection's last failure was the disk failing to read its file. A failed read that
// reaches the caller as SQLITE_CORRUPT is told from damage by the errno the file kept.
inline bool falloDeLectura(sqlite3* db) {
    if (!db)
        return false;
    const int extendido = sqlite3_extended_errcode(db);
    if (codigoDeLectura(extendido))
        return true;
    const int error = errnoFallo(db);
    return (extendido & 0xff) == SQLITE_CORRUPT && (error == EIO || error == ERANGE || error == ENXIO);
}

inline bool tablaExiste(sqlite3* db, const std::string& tabla) {
    SentenciaSQLite st(db, "SELECT 1 FROM sqlite_master WHERE type = 'table' AND name = ? COLLATE NOCASE");
    return st.valida() && st.enlazar(1, Valor(tabla)) && st.paso() == SQLITE_ROW;
}

// Column names of a table, or false when the store cannot be read.
inline bool columnas(sqlite3* db, const std::string& tabla, std::set<std::string>& salida) {
    SentenciaSQLite st(db, "SELECT name FROM pragma_table_info(?)");
    if (!st.valida() || !st.enlazar(1, Valor(tabla)))
        return false;
    int r;
    while ((r = st.paso()) == SQLITE_ROW)
        salida.insert(reinterpret_cast<const char*>(sqlite3_column_text(st.get(), 0)));
    return r == SQLITE_DONE;
}

}  // namespace almacen
