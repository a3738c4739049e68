#include "plataforma/almacen/CoordinadorAlmacenes.h"

#include <sqlite3.h>

#include <cstdlib>
#include <ctime>
#include <set>
#include <system_error>

#include "plataforma/almacen/Esquema.h"
#include "plataforma/almacen/SentenciaSQLite.h"
#include "plataforma/almacen/SqlEsquema.h"

namespace almacen {

namespace fs = std::filesystem;

namespace {

// Each step brings the user store from version i to i + 1. Append steps; never edit one.
bool pasoMigracion(sqlite3* db, int version) {
    const auto& esquema = EsquemaModelo::instancia();
    switch (version) {
        case 0:
            for (const char* n : {"AfinacionesUsuario", "AfinacionesFavoritas"}) {
                const Entidad* e = esquema.entidad(n);
                if (!ejecutarSql(db, sqlCrearTabla(*e).insert(13, "IF NOT EXISTS ")))
                    return false;
            }
            return true;
        default:
            return false;
    }
}

constexpr int kVersionUsuario = 1;

bool tablaExiste(sqlite3* db, const std::string& tabla) {
    SentenciaSQLite st(db, "SELECT 1 FROM sqlite_master WHERE type = 'table' AND name = ?");
    return st.valida() && st.enlazar(1, Valor(tabla)) && st.paso() == SQLITE_ROW;
}

// Column names of a table, or false when the store cannot be read.
bool columnas(sqlite3* db, const std::string& tabla, std::set<std::string>& salida) {
    SentenciaSQLite st(db, "SELECT name FROM pragma_table_info(?)");
    if (!st.valida() || !st.enlazar(1, Valor(tabla)))
        return false;
    int r;
    while ((r = st.paso()) == SQLITE_ROW)
        salida.insert(reinterpret_cast<const char*>(sqlite3_column_text(st.get(), 0)));
    return r == SQLITE_DONE;
}

// Only a file SQLite itself calls damaged, or one it reads but whose tables are in a shape no
// migration can use, is moved aside. Anything else (a lock, a full disk, an I/O or permission
// error) says nothing about the file, and moving a healthy store aside loses the user's data.
bool hayQueApartar(int codigo) {
    return codigo == SQLITE_NOTADB || codigo == SQLITE_CORRUPT || codigo == SQLITE_ERROR;
}

int codigoPrimario(sqlite3* db) {
    return db ? (sqlite3_errcode(db) & 0xff) : SQLITE_CANTOPEN;
}

std::string marcaFecha() {
    std::time_t t = std::time(nullptr);
    std::tm tm{};
    gmtime_r(&t, &tm);
    char b[32];
    std::strftime(b, sizeof b, "%Y%m%d-%H%M%S", &tm);
    return b;
}

}  // namespace

CoordinadorAlmacenes::CoordinadorAlmacenes(OpcionesAlmacenes opciones) : opciones_(std::move(opciones)) {}

CoordinadorAlmacenes::~CoordinadorAlmacenes() {
    sqlite3_close_v2(base_);
    cerrarUsuario();
}

int CoordinadorAlmacenes::versionUsuario() {
    return kVersionUsuario;
}

fs::path CoordinadorAlmacenes::carpetaDatosUsuario() {
    const char* xdg = std::getenv("XDG_DATA_HOME");
    if (xdg && *xdg && fs::path(xdg).is_absolute())
        return fs::path(xdg) / "DudavuQuillfret";
    const char* home = std::getenv("HOME");
    return fs::path(home && *home ? home : ".") / ".local" / "share" / "DudavuQuillfret";
}

fs::path CoordinadorAlmacenes::rutaUsuario() const {
    return opciones_.carpetaUsuario / opciones_.nombreArchivoUsuario;
}

bool CoordinadorAlmacenes::abrir() {
    error_.clear();
    aviso_.clear();
    claveAviso_.clear();
    argumentoAviso_.clear();
    enMemoria_ = false;
    apartado_.clear();
    if (!abrirBase())
        return false;
    return abrirUsuario();
}

bool CoordinadorAlmacenes::abrirBase() {
    const fs::path& ruta = opciones_.rutaBase;
    std::error_code ec;
    if (ruta.empty() || !fs::is_regular_file(ruta, ec)) {
        error_ = "the base store was not found" + (ruta.empty() ? std::string() : " at " + ruta.string());
        return false;
    }
    if (sqlite3_open_v2(ruta.c_str(), &base_, SQLITE_OPEN_READONLY | SQLITE_OPEN_NOMUTEX, nullptr) !=
        SQLITE_OK) {
        error_ = "the base store " + ruta.string() + " cannot be opened: " + mensajeSqlite(base_);
        sqlite3_close_v2(base_);
        base_ = nullptr;
        return false;
    }
    configurarConexion(base_, opciones_.esperaOcupadoMs);
    ejecutarSql(base_, "PRAGMA journal_mode=DELETE");
    // Every base entity must be there with every attribute, or the app would show empty lists.
    for (const auto& e : EsquemaModelo::instancia().entidades()) {
        if (e.esUsuario())
            continue;
        SentenciaSQLite st(base_, sqlSeleccionarTodo(e) + " LIMIT 0");
        if (!st.valida()) {
            error_ = "the base store " + ruta.string() + " is unreadable (" + e.nombre +
                     "): " + mensajeSqlite(base_);
            sqlite3_close_v2(base_);
            base_ = nullptr;
            return false;
        }
    }
    return true;
}

void CoordinadorAlmacenes::cerrarUsuario() {
    sqlite3_close_v2(usuario_);
    usuario_ = nullptr;
}

bool CoordinadorAlmacenes::conectarUsuario(const std::string& ruta, std::string& motivo, int& codigo) {
    motivo.clear();
    codigo = SQLITE_OK;
    // Every failure below records SQLite's own reason, which decides whether the file is set aside.
    const auto fallo = [&](std::string texto) {
        codigo = codigoPrimario(usuario_);
        if (motivo.empty())
            motivo = std::move(texto);
        cerrarUsuario();
        return false;
    };
    const int abierto = sqlite3_open_v2(
        ruta.c_str(), &usuario_, SQLITE_OPEN_READWRITE | SQLITE_OPEN_CREATE | SQLITE_OPEN_NOMUTEX, nullptr);
    if (abierto != SQLITE_OK) {
        motivo = mensajeSqlite(usuario_);
        codigo = abierto & 0xff;
        cerrarUsuario();
        return false;
    }
    configurarConexion(usuario_, opciones_.esperaOcupadoMs);
    // Reading the version is also the first real read: a file that is not a store fails here.
    int version = -1;
    {
        SentenciaSQLite st(usuario_, "PRAGMA user_version");
        if (st.valida() && st.paso() == SQLITE_ROW)
            version = sqlite3_column_int(st.get(), 0);
    }
    if (version < 0 || !ejecutarSql(usuario_, "PRAGMA journal_mode=DELETE"))
        return fallo(mensajeSqlite(usuario_));
    // Tables or columns missing from the file (an older version, or a partly made file).
    std::vector<std::string> faltan;
    bool sinTablas = false;
    for (const auto& e : EsquemaModelo::instancia().entidades()) {
        if (!e.esUsuario())
            continue;
        if (!tablaExiste(usuario_, e.nombre)) {
            sinTablas = true;
            continue;
        }
        std::set<std::string> tiene;
        if (!columnas(usuario_, e.nombre, tiene))
            return fallo(mensajeSqlite(usuario_));
        for (const auto& a : e.atributos)
            if (!tiene.count(a.nombre))
                faltan.push_back("ALTER TABLE " + citarIdentificador(e.nombre) + " ADD COLUMN " +
                                 citarIdentificador(a.nombre) +
                                 (a.tipo == TipoAtributo::Entero ? " INTEGER" : " TEXT"));
    }
    if (version >= kVersionUsuario && faltan.empty() && !sinTablas) {
        if (tablasLegibles(motivo))
            return true;  // nothing to write
        return fallo(motivo);
    }

    bool bien = ejecutarSql(usuario_, "BEGIN IMMEDIATE");
    for (int v = version; bien && v < kVersionUsuario; ++v)
        bien = pasoMigracion(usuario_, v);
    if (bien && sinTablas && version >= kVersionUsuario)
        bien = pasoMigracion(usuario_, 0);
    for (std::size_t i = 0; bien && i < faltan.size(); ++i)
        bien = ejecutarSql(usuario_, faltan[i]);
    if (bien && version < kVersionUsuario)
        bien = ejecutarSql(usuario_, "PRAGMA user_version = " + std::to_string(kVersionUsuario));
    // Checked before committing, so a migration that cannot give readable tables changes nothing.
    if (bien)
        bien = tablasLegibles(motivo);
    if (bien)
        bien = ejecutarSql(usuario_, "COMMIT");
    if (!bien) {
        if (motivo.empty())
            motivo = "migration failed: " + mensajeSqlite(usuario_);
        codigo = codigoPrimario(usuario_);
        ejecutarSql(usuario_, "ROLLBACK");
        cerrarUsuario();
        return false;
    }
    return true;
}

bool CoordinadorAlmacenes::tablasLegibles(std::string& motivo) {
    // Every user table must read with every attribute, or loading would fail after start-up.
    for (const auto& e : EsquemaModelo::instancia().entidades()) {
        if (!e.esUsuario())
            continue;
        SentenciaSQLite st(usuario_, sqlSeleccionarTodo(e) + " LIMIT 0");
        if (!st.valida()) {
            motivo = e.nombre + " cannot be read: " + mensajeSqlite(usuario_);
            return false;
        }
    }
    return true;
}

bool CoordinadorAlmacenes::apartarUsuario(std::string& motivo) {
    const fs::path ruta = rutaUsuario();
    std::error_code ec;
    if (!fs::exists(ruta, ec))
        return true;
    fs::path destino = ruta.string() + ".corrupto-" + marcaFecha();
    for (int n = 2; fs::exists(destino, ec); ++n)
        destino = ruta.string() + ".corrupto-" + marcaFecha() + "-" + std::to_string(n);
    fs::rename(ruta, destino, ec);
    if (ec) {
        motivo = "cannot move " + ruta.string() + " aside: " + ec.message();
        return false;
    }
    // A journal left by the old file must not be played back into the fresh one.
    fs::path diario = ruta.string() + "-journal";
    if (fs::exists(diario, ec))
        fs::rename(diario, destino.string() + "-journal", ec);
    apartado_ = destino;
    return true;
}

bool CoordinadorAlmacenes::abrirUsuario() {
    std::error_code ec;
    fs::create_directories(opciones_.carpetaUsuario, ec);
    std::string motivo;
    int codigo = SQLITE_OK;
    // A FIFO, a device or a folder at the store's path would block or fail SQLite on every start:
    // it is moved aside like a damaged store, without being opened.
    std::error_code ecEstado;
    const fs::file_status estado = fs::status(rutaUsuario(), ecEstado);
    const bool noEsArchivo = fs::exists(estado) && !fs::is_regular_file(estado);
    if (!ec && !noEsArchivo && conectarUsuario(rutaUsuario().string(), motivo, codigo))
        return true;
    if (!ec && (noEsArchivo || hayQueApartar(codigo)) && apartarUsuario(motivo) &&
        conectarUsuario(rutaUsuario().string(), motivo, codigo)) {
        aviso_ = "The saved tunings could not be read. The old file was kept as " + apartado_.string() +
                 " and a new one was started.";
        claveAviso_ = "Aviso usuario apartado";
        argumentoAviso_ = apartado_.string();
        return true;
    }
    // No writable user store at all: keep running on an in-memory one and say so.
    std::string razon = ec ? ec.message() : motivo;
    enMemoria_ = true;
    if (!conectarUsuario(":memory:", motivo, codigo)) {
        error_ = "no user store can be created: " + motivo;
        return false;
    }
    aviso_ = "The saved tunings cannot be stored in " + opciones_.carpetaUsuario.string() + " (" + razon +
             "); changes will be lost when the application ends.";
    if (!apartado_.empty())
        aviso_ += " The unreadable file was kept as " + apartado_.string() + ".";
    claveAviso_ = "Aviso usuario en memoria";
    argumentoAviso_ = opciones_.carpetaUsuario.string();
    return true;
}

}  // namespace almacen
