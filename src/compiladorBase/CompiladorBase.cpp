/*
 * Compiles a folder of tab-separated tables into a SQLite store. compilarBase drives the stages in
 * order: cargarDatos turns the files into a DatosBase, comprobarGenerales and then the registered
 * checks read it, and escribirBase writes it out. The shared Informe is the gate between stages: a
 * failure recorded in it stops the later ones. Writing goes through a temporary file, and its
 * failure comes back as a text that compilarBase adds to the report.
 */
#include "compiladorBase/CompiladorBase.h"

#include <sqlite3.h>

#include <algorithm>
#include <set>

#include "compiladorBase/Comprobaciones.h"
#include "compiladorBase/internal/LectorTsv.h"
#include "plataforma/almacen/SentenciaSQLite.h"
#include "plataforma/almacen/SqlEsquema.h"

namespace compiladorBase {

namespace fs = std::filesystem;

namespace {
std::string entreComillas(const std::string& texto) {
    std::string s = "\"";
    s += texto;
    s += '"';
    return s;
}
}  // namespace

DatosBase cargarDatos(const fs::path& carpeta, Informe& informe) {
    DatosBase datos;
    const auto& esquema = almacen::EsquemaModelo::instancia();
    std::vector<fs::path> archivos;
    std::error_code ec;
    for (const auto& entrada : fs::directory_iterator(carpeta, ec))
        if (entrada.path().extension() == ".tsv")
            archivos.push_back(entrada.path());
    // Without this error, a folder that cannot be read would look like an empty one and pass as a
    // base with no rows.
    if (ec)
        informe.error(carpeta, 0, 0, "", "cannot be listed: " + ec.message());
    // Directory order is unspecified, while file order decides row order and which file counts as
    // a table's first. Names compare by character, so Acordes.extra.tsv comes before Acordes.tsv
    // ('e' before 't').
    std::sort(archivos.begin(), archivos.end());

    std::vector<TablaCruda> conConversion;
    for (const auto& archivo : archivos) {
        auto cruda = leerTsv(archivo, informe);
        if (!cruda)
            continue;
        const almacen::Entidad* e = esquema.entidad(cruda->entidad);
        if (!e) {
            informe.error(archivo, 0, 0, "", "names no entity (the file name must be an entity name)");
            continue;
        }
        if (e->esUsuario()) {
            informe.error(archivo, 0, 0, "",
                          "\"" + e->nombre + "\" lives in the user store and has no base rows");
            continue;
        }
        if (conversionDe(e->nombre)) {
            conConversion.push_back(std::move(*cruda));
            continue;
        }
        convertirTabla(*cruda, *e, datos.tablas[e->nombre], informe);
    }
    // Converted tables may read the others (a fret shape needs its tuning), so they come last.
    std::map<std::string, TablaDatos> convertidas;
    for (const auto& cruda : conConversion) {
        TablaDatos& salida = convertidas[cruda.entidad];  // several files of one entity append
        // Set before the conversion so that it can look up attributes by name in `salida`, and
        // again afterwards because the conversion can write to the whole table.
        salida.entidad = esquema.entidad(cruda.entidad);
        if (salida.archivo.empty())
            salida.archivo = cruda.archivo;
        auto origen = std::make_shared<OrigenFilas>();
        origen->archivo = cruda.archivo;
        // Marks where this file's rows begin: if an earlier file left 10 rows, only rows from
        // index 10 on can get this file as origin. That origin lists no columns, so messages about
        // such rows stop at the line number.
        const std::size_t antes = salida.filas.size();
        (*conversionDe(cruda.entidad))(cruda, datos, salida, informe);
        salida.entidad = esquema.entidad(cruda.entidad);
        for (std::size_t i = antes; i < salida.filas.size(); ++i)
            if (!salida.filas[i].origen)
                salida.filas[i].origen = origen;
    }
    // Merged only after the loop, so no conversion finds another's output in `datos`.
    for (auto& [nombre, tabla] : convertidas)
        datos.tablas[nombre] = std::move(tabla);
    return datos;
}

void comprobarGenerales(const DatosBase& datos, Informe& informe) {
    for (const auto& [nombre, t] : datos.tablas) {
        // One set per table: two tables may use the same identifier, two rows of one table may
        // not.
        std::set<std::int64_t> ids;
        for (const auto& f : t.filas) {
            auto id = t.entero(f, "identificador");
            if (!id)
                informe.error(t, f, "identificador", "is missing");
            else if (!ids.insert(*id).second)
                informe.error(t, f, "identificador", std::to_string(*id) + " is used by an earlier row");
        }
        for (const auto& u : t.entidad->unicos) {
            std::set<std::string> vistos;
            for (const auto& f : t.filas) {
                const auto& v = t.valor(f, u);
                // Nulls are skipped, so several rows may leave a unique attribute empty; other
                // values are compared by their text form.
                if (!v.esNulo() && !vistos.insert(v.comoTexto()).second)
                    informe.error(t, f, u, entreComillas(v.comoTexto()) + " is used by an earlier row");
            }
        }
    }
}

namespace {

bool exec(sqlite3* db, const std::string& sql, std::string& error) {
    char* m = nullptr;
    if (sqlite3_exec(db, sql.c_str(), nullptr, nullptr, &m) == SQLITE_OK)
        return true;
    error = std::string(m ? m : "error") + " in: " + sql.substr(0, 80);
    // SQLite allocated this text, so SQLite must free it, and only after it was copied into
    // `error`.
    sqlite3_free(m);
    return false;
}

bool escribirEn(sqlite3* db, const DatosBase& datos, std::string& error) {
    // In DELETE mode the committed store is a single file, which a rename can move whole. The mode
    // comes before BEGIN because SQLite cannot switch to or from WAL inside a transaction. A
    // failure further down returns with the transaction open, and closing the connection rolls it
    // back.
    if (!exec(db, "PRAGMA journal_mode=DELETE", error) || !exec(db, "BEGIN", error))
        return false;
    for (const auto& e : almacen::EsquemaModelo::instancia().entidades()) {
        if (e.esUsuario())
            continue;
        if (!exec(db, almacen::sqlCrearTabla(e), error))
            return false;
        for (const auto& sql : almacen::sqlCrearIndices(e))
            if (!exec(db, sql, error))
                return false;
        const TablaDatos* t = datos.tabla(e.nombre);
        if (!t)
            continue;
        sqlite3_stmt* st = nullptr;
        if (sqlite3_prepare_v2(db, almacen::sqlInsertar(e).c_str(), -1, &st, nullptr) != SQLITE_OK) {
            error = sqlite3_errmsg(db);
            return false;
        }
        for (const auto& f : t->filas) {
            for (std::size_t i = 0; i < f.valores.size(); ++i) {
                const auto& v = f.valores[i];
                // SQLite numbers parameters from 1. Values are bound by position, so a row must
                // hold them in the order sqlInsertar lists the attributes.
                int pos = static_cast<int>(i + 1);
                if (v.esEntero())
                    sqlite3_bind_int64(st, pos, *v.entero());
                else if (v.esTexto())
                    sqlite3_bind_text(st, pos, v.texto().data(), static_cast<int>(v.texto().size()),
                                      SQLITE_TRANSIENT);
                else
                    sqlite3_bind_null(st, pos);
            }
            if (sqlite3_step(st) != SQLITE_DONE) {
                error = t->archivo.string() + ":" + std::to_string(f.linea) + ": " + sqlite3_errmsg(db);
                sqlite3_finalize(st);
                return false;
            }
            sqlite3_reset(st);
            // A reset keeps the old bindings; without this, a row with fewer values than the one
            // before would insert that row's leftovers.
            sqlite3_clear_bindings(st);
        }
        sqlite3_finalize(st);
    }
    return exec(db, "COMMIT", error);
}

}  // namespace

bool escribirBase(const DatosBase& datos, const fs::path& salida, std::string& error) {
    std::error_code ec;
    if (!salida.parent_path().empty())
        fs::create_directories(salida.parent_path(), ec);
    // base.db is written as base.db.tmp in the same folder, so the rename stays within one file
    // system.
    fs::path temporal = salida;
    temporal += ".tmp";
    // A leftover from an interrupted run would be opened as an existing database, old contents
    // included.
    fs::remove(temporal, ec);
    sqlite3* db = nullptr;
    bool bien = sqlite3_open(temporal.c_str(), &db) == SQLITE_OK;
    almacen::configurarConexion(db);
    if (!bien)
        error = db ? sqlite3_errmsg(db) : "cannot create " + temporal.string();
    if (bien)
        bien = escribirEn(db, datos, error);
    // Closed before the rename, but after the error text was copied, since sqlite3_errmsg points
    // into the connection. Closing a null handle does nothing.
    sqlite3_close(db);
    if (bien) {
        fs::rename(temporal, salida, ec);
        if (ec) {
            error = "cannot write " + salida.string() + ": " + ec.message();
            bien = false;
        }
    }
    if (!bien)
        fs::remove(temporal, ec);
    return bien;
}

bool compilarBase(const fs::path& carpeta, const fs::path& salida, Informe& informe) {
    std::error_code ec;
    DatosBase datos = cargarDatos(carpeta, informe);
    // The general checks need data that loaded without failures, and the registered ones run only
    // once identifiers and unique values hold, so a report covers one stage at a time.
    if (informe.correcto())
        comprobarGenerales(datos, informe);
    if (informe.correcto())
        ejecutarComprobaciones(datos, informe);
    std::string error;
    // An empty `salida` means check only: nothing is written, and nothing is removed below.
    if (informe.correcto() && !salida.empty() && !escribirBase(datos, salida, error))
        informe.error(salida, 0, 0, "", error);
    if (!informe.correcto() && !salida.empty())
        fs::remove(salida, ec);  // never leave a stale store behind
    return informe.correcto();
}

}  // namespace compiladorBase
