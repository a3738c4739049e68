#include "plataforma/almacen/CoordinadorAlmacenes.h"

#include <fcntl.h>
#include <sqlite3.h>
#include <sys/file.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <chrono>
#include <cstdlib>
#include <cstring>
#include <set>
#include <system_error>
#include <thread>
#include <vector>

#include "plataforma/almacen/Esquema.h"
#include "plataforma/almacen/LecturaArchivo.h"
#include "plataforma/almacen/SentenciaSQLite.h"
#include "plataforma/almacen/SqlEsquema.h"
#include "plataforma/almacen/apartado/CopiaAparte.h"
#include "plataforma/almacen/propiedad/DiarioPendiente.h"
#include "plataforma/almacen/propiedad/PropiedadArchivo.h"
#include "plataforma/almacen/recuperacion/RecuperacionFilas.h"

namespace almacen {

namespace fs = std::filesystem;

namespace {

using Dueno = PropiedadArchivo::Dueno;
constexpr int kIdAplicacion = PropiedadArchivo::kIdAplicacion;
// Not an SQLite code: the file is an SQLite database of another program.
constexpr int kCodigoAjeno = 0x10000;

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
        case 1:
            // Marks the file as this application's store, so another program's is told apart.
            return ejecutarSql(db, "PRAGMA application_id = " + std::to_string(kIdAplicacion));
        default:
            return false;
    }
}

constexpr int kVersionUsuario = 2;

int codigoPrimario(sqlite3* db) {
    return db ? (sqlite3_errcode(db) & 0xff) : SQLITE_CANTOPEN;
}

// Failures that say the file cannot be written now, not that it cannot be read.
bool escrituraImposible(int codigo) {
    return codigo == SQLITE_FULL || codigo == SQLITE_IOERR || codigo == SQLITE_CANTOPEN ||
           codigo == SQLITE_READONLY || codigo == SQLITE_PERM;
}

// Whether a line of SQLite's quick check says that a page could not be read at all (the disk
// failed to give it), not that what was read is damaged.
bool paginaIlegible(const std::string& linea) {
    const std::size_t codigo = linea.find("error code=");
    if (linea.find("unable to get the page") != std::string::npos && codigo != std::string::npos)
        return (std::atoi(linea.c_str() + codigo + 11) & 0xff) == SQLITE_IOERR;
    return linea.rfind("failed to get page", 0) == 0;
}

// SQLite's quick check: true when it reports "ok". A store it finds damaged (or cannot check
// because a page is damaged) gives SQLITE_CORRUPT in `codigo`; a page the disk failed to read gives
// SQLITE_IOERR with `ilegible` set, wherever it lies among the damage; any other failure its own code.
bool integro(sqlite3* db, std::string& motivo, int& codigo, bool& ilegible) {
    ilegible = false;
    SentenciaSQLite st(db, "PRAGMA quick_check");
    if (!st.valida()) {
        codigo = codigoPrimario(db);
        motivo = mensajeSqlite(db);
        return false;
    }
    int r = st.paso();
    if (r == SQLITE_ROW) {
        const auto* texto = reinterpret_cast<const char*>(sqlite3_column_text(st.get(), 0));
        const std::string primera = texto ? texto : "";
        if (primera == "ok" && st.paso() == SQLITE_DONE)
            return true;
        codigo = SQLITE_CORRUPT;
        motivo = "damaged: " + primera;
        for (std::string linea = primera;;) {
            if (paginaIlegible(linea)) {
                ilegible = true;
                codigo = SQLITE_IOERR;
                motivo = "cannot read: " + linea;
                break;
            }
            if (st.paso() != SQLITE_ROW)
                break;
            const auto* otra = reinterpret_cast<const char*>(sqlite3_column_text(st.get(), 0));
            linea = otra ? otra : "";
        }
        return false;
    }
    codigo = (r & 0xff) == SQLITE_NOTADB ? SQLITE_CORRUPT : r & 0xff;
    motivo = mensajeSqlite(db);
    return false;
}

// The lock on the user store's folder that a repair holds, exclusively, while it writes beside the
// store: another window starting meanwhile waits for it instead of taking the half-made files for
// its own. A folder that cannot be opened locks nothing.
class CerrojoCarpeta {
  public:
    explicit CerrojoCarpeta(const fs::path& carpeta)
        : fd_(::open(carpeta.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC)) {}
    ~CerrojoCarpeta() {
        if (fd_ >= 0)
            ::close(fd_);
    }
    CerrojoCarpeta(const CerrojoCarpeta&) = delete;
    CerrojoCarpeta& operator=(const CerrojoCarpeta&) = delete;

    // Takes the lock (LOCK_SH or LOCK_EX), waiting at most `ms`; false when it was still held then.
    // `espero` tells whether another held it at first.
    bool tomar(int tipo, int ms, bool& espero) {
        espero = false;
        if (fd_ < 0)
            return true;
        for (int esperado = 0;; esperado += 20) {
            if (::flock(fd_, tipo | LOCK_NB) == 0 || (errno != EWOULDBLOCK && errno != EINTR))
                return true;
            espero = true;
            if (esperado >= ms)
                return false;
            std::this_thread::sleep_for(std::chrono::milliseconds(20));
        }
    }
    void soltar() {
        if (fd_ >= 0)
            ::flock(fd_, LOCK_UN);
    }

  private:
    int fd_;
};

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

int CoordinadorAlmacenes::filasRecuperadas(const std::string& entidad) const {
    for (const auto& [nombre, n] : recuperadas_)
        if (nombre == entidad)
            return n;
    return 0;
}

bool CoordinadorAlmacenes::abrir() {
    error_.clear();
    aviso_.clear();
    claveAviso_.clear();
    argumentoAviso_.clear();
    argumentosAviso_.clear();
    claveCausa_.clear();
    enMemoria_ = false;
    soloLectura_ = false;
    baseDanada_ = false;
    errnoLectura_ = 0;
    esperoReparacion_ = false;
    reparadoPorOtra_ = false;
    recuperadas_.clear();
    apartado_.clear();
    guardado_.clear();
    guardadoIntacto_ = false;
    if (!abrirBase())
        return false;
    const bool bien = abrirUsuario();
    // The bytes kept before a journal's playback go once the playback is known to be sound and to
    // have lost nothing.
    if (!guardado_.empty() && guardado_ != apartado_) {
        std::error_code ec;
        fs::remove(guardado_.string() + "-journal", ec);
        fs::remove(guardado_, ec);
    }
    return bien;
}

bool CoordinadorAlmacenes::diarioPerdioFilas() {
    sqlite3* antes = nullptr;
    bool perdio = false;
    if (sqlite3_open_v2(PropiedadArchivo::uriInmutable(guardado_).c_str(), &antes,
                        SQLITE_OPEN_READONLY | SQLITE_OPEN_URI | SQLITE_OPEN_NOMUTEX, nullptr) == SQLITE_OK)
        perdio = RecuperacionFilas::faltanFilas(antes, usuario_);
    sqlite3_close_v2(antes);
    return perdio;
}

bool CoordinadorAlmacenes::abrirBase() {
    const fs::path& ruta = opciones_.rutaBase;
    std::error_code ec;
    if (ruta.empty() || !fs::is_regular_file(ruta, ec)) {
        error_ = "the base store was not found" + (ruta.empty() ? std::string() : " at " + ruta.string());
        return false;
    }
    // Opened as the unchanging file it is: SQLite then never looks for a journal beside it, which a
    // FIFO in its place would make wait for ever, and takes no locks.
    if (sqlite3_open_v2(PropiedadArchivo::uriInmutable(ruta).c_str(), &base_,
                        SQLITE_OPEN_READONLY | SQLITE_OPEN_URI | SQLITE_OPEN_NOMUTEX, nullptr) != SQLITE_OK) {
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
    // A damaged page would only show when a screen first reads it: check every page now.
    std::string motivo;
    int codigo = SQLITE_OK;
    bool ilegible = false;
    if (!integro(base_, motivo, codigo, ilegible)) {
        baseDanada_ = codigo == SQLITE_CORRUPT;
        error_ = "the base store " + ruta.string() +
                 (baseDanada_ ? " is damaged (" : " cannot be checked (") + motivo + ")";
        sqlite3_close_v2(base_);
        base_ = nullptr;
        return false;
    }
    return true;
}

void CoordinadorAlmacenes::anotarFallo() {
    errnoEscritura_ = errnoFallo(usuario_);
    extendido_ = usuario_ ? sqlite3_extended_errcode(usuario_) : 0;
    if (usuario_ && lecturaFallida(usuario_) && errnoLectura_ == 0)
        errnoLectura_ = errnoEscritura_ ? errnoEscritura_ : EIO;
}

bool CoordinadorAlmacenes::lecturaFallida(sqlite3* db) {
    return falloDeLectura(db);
}

bool CoordinadorAlmacenes::seLeeEntero() {
    const fs::path ruta = rutaUsuario();
    for (const fs::path& archivo : {ruta, fs::path(ruta.string() + "-journal")}) {
        std::error_code ec;
        if (!fs::is_regular_file(archivo, ec))
            continue;
        int error = 0;
        if (!LecturaArchivo::seLee(archivo, error) && error != 0 && error != ENOENT) {
            if (errnoLectura_ == 0)
                errnoLectura_ = error;
            return false;
        }
    }
    return true;
}

bool CoordinadorAlmacenes::seguirConLoQueSePueda() {
    if (errnoLectura_ == 0)
        errnoLectura_ = EIO;
    return abrirIlegible();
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
        anotarFallo();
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
        anotarFallo();
        cerrarUsuario();
        return false;
    }
    configurarConexion(usuario_, opciones_.esperaOcupadoMs);
    // Reading the version is also the first real read: a file that is not a store fails here.
    int version = -1;
    {
        SentenciaSQLite st(usuario_, "PRAGMA user_version");
        if (!st.valida() || st.paso() != SQLITE_ROW)
            return fallo(mensajeSqlite(usuario_));
        version = sqlite3_column_int(st.get(), 0);
    }
    // No version of this application wrote a negative one (the header's bit 31 set): the header is
    // damaged, and the rows are recovered into a sound store.
    if (version < 0) {
        motivo = "damaged: impossible version " + std::to_string(version);
        codigo = SQLITE_CORRUPT;
        cerrarUsuario();
        return false;
    }
    // Nothing is written before the file is known to be this application's and whole: another
    // program's file is left as it is, and a damaged one is copied aside exactly as it was.
    bool legible = false;
    if (!PropiedadArchivo::esAlmacenPropio(usuario_, legible)) {
        if (!legible)
            return fallo(mensajeSqlite(usuario_));
        const Dueno dueno = PropiedadArchivo::duenoSegun(usuario_);
        // Whose it is cannot be told when the disk fails to give its schema: never another program's.
        if (dueno == Dueno::Ilegible)
            return fallo(mensajeSqlite(usuario_));
        if (dueno == Dueno::PropioDanado) {
            motivo = "damaged: the header's application id is not this application's";
            codigo = SQLITE_CORRUPT;
            cerrarUsuario();
            return false;
        }
        motivo = "the file is another program's SQLite database";
        codigo = kCodigoAjeno;
        cerrarUsuario();
        return false;
    }
    bool ilegible = false;
    if (!integro(usuario_, motivo, codigo, ilegible)) {
        anotarFallo();
        if (ilegible && errnoLectura_ == 0)
            errnoLectura_ = EIO;
        cerrarUsuario();
        return false;
    }
    if (PropiedadArchivo::cortado(ruta)) {
        motivo = "damaged: the file ends before its last page";
        codigo = SQLITE_CORRUPT;
        cerrarUsuario();
        return false;
    }
    // The application declares each table's rowid as its INTEGER PRIMARY KEY. A damaged schema (that
    // key garbled) leaves a column named rowid, NULL in every record, which would read, and be
    // written, in place of each row's id: the rows are recovered into a sound store.
    for (const auto& e : EsquemaModelo::instancia().entidades()) {
        if (!e.esUsuario())
            continue;
        SentenciaSQLite st(usuario_,
                           "SELECT count(*) FROM pragma_table_info(?) WHERE lower(name) IN ('rowid', "
                           "'_rowid_', 'oid') AND NOT (pk = 1 AND upper(type) = 'INTEGER')");
        if (st.valida() && st.enlazar(1, Valor(e.nombre)) && st.paso() == SQLITE_ROW &&
            sqlite3_column_int(st.get(), 0) > 0) {
            motivo = "damaged: the schema of " + e.nombre + " declares a rowid that is not the row's id";
            codigo = SQLITE_CORRUPT;
            cerrarUsuario();
            return false;
        }
    }
    // Before anything is written: a trigger planted in the store would run on the first save.
    if (!quitarObjetosAjenos(motivo))
        return fallo(motivo);
    if (!ejecutarSql(usuario_, "PRAGMA journal_mode=DELETE"))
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
        anotarFallo();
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
    const fs::path destino = CopiaAparte::rutaApartada(ruta);
    fs::rename(ruta, destino, ec);
    if (ec) {
        motivo = "cannot move " + ruta.string() + " aside: " + ec.message();
        return false;
    }
    // A journal or WAL left by the old file goes with it, never to be played into the fresh one.
    CopiaAparte::apartarLaterales(ruta, destino);
    apartado_ = destino;
    return true;
}

bool CoordinadorAlmacenes::conectarSoloLectura(std::string& motivo, int& codigo) {
    cerrarUsuario();
    const auto fallo = [&]() {
        codigo = codigoPrimario(usuario_);
        anotarFallo();
        motivo = mensajeSqlite(usuario_);
        cerrarUsuario();
        return false;
    };
    if (sqlite3_open_v2(rutaUsuario().c_str(), &usuario_, SQLITE_OPEN_READONLY | SQLITE_OPEN_NOMUTEX,
                        nullptr) != SQLITE_OK)
        return fallo();
    configurarConexion(usuario_, opciones_.esperaOcupadoMs);
    // The views below live in memory: the disk may have no room even for a temporary file.
    if (!ejecutarSql(usuario_, "PRAGMA temp_store = MEMORY"))
        return fallo();
    bool ilegible = false;
    if (!integro(usuario_, motivo, codigo, ilegible)) {
        anotarFallo();
        if (ilegible && errnoLectura_ == 0)
            errnoLectura_ = EIO;
        cerrarUsuario();
        return false;
    }
    // An older file lacks tables or columns the migration would have added: temporary views of
    // the same names (found before the file's own tables) read them as absent values.
    for (const auto& e : EsquemaModelo::instancia().entidades()) {
        if (!e.esUsuario())
            continue;
        std::set<std::string> tiene;
        const bool existe = tablaExiste(usuario_, e.nombre);
        if (existe && !columnas(usuario_, e.nombre, tiene))
            return fallo();
        bool completa = existe;
        std::string lista;
        for (const auto& a : e.atributos) {
            const bool esta = tiene.count(a.nombre) > 0;
            completa = completa && esta;
            lista += ", " + (esta ? citarIdentificador(a.nombre) : "NULL AS " + citarIdentificador(a.nombre));
        }
        if (completa)
            continue;
        const std::string vista =
            "CREATE TEMP VIEW " + citarIdentificador(e.nombre) +
            (existe ? " AS SELECT rowid AS rowid" + lista + " FROM main." + citarIdentificador(e.nombre)
                    : " AS SELECT NULL AS rowid" + lista + " WHERE 0");
        if (!ejecutarSql(usuario_, vista))
            return fallo();
    }
    if (!tablasLegibles(motivo)) {
        codigo = SQLITE_ERROR;
        cerrarUsuario();
        return false;
    }
    soloLectura_ = true;
    return true;
}

bool CoordinadorAlmacenes::copiarLegibles(const std::vector<fs::path>& fuentes, bool aunConFallos) {
    recuperadas_.clear();
    for (const auto& e : EsquemaModelo::instancia().entidades())
        if (e.esUsuario())
            recuperadas_.emplace_back(e.nombre, 0);
    bool bien = ejecutarSql(usuario_, "BEGIN");
    int errorLectura = 0;
    // Each file in turn: a row already taken from an earlier one (by rowid) is not taken again.
    for (const fs::path& desde : fuentes) {
        sqlite3* origen = nullptr;
        if (sqlite3_open_v2(PropiedadArchivo::uriInmutable(desde).c_str(), &origen,
                            SQLITE_OPEN_READONLY | SQLITE_OPEN_URI | SQLITE_OPEN_NOMUTEX,
                            nullptr) != SQLITE_OK) {
            sqlite3_close_v2(origen);
            origen = nullptr;  // its schema cannot be asked: the pages alone are read
        }
        configurarConexion(origen, opciones_.esperaOcupadoMs);
        // Both readers, each keeping what the other missed: SQLite's tree walk first, as it knows which
        // rows are live, then the pages, which reach leaves a damaged tree no longer leads to. Where
        // one row has a cell that neither can read, only that row is left out.
        if (bien) {
            std::size_t i = 0;
            for (const auto& e : EsquemaModelo::instancia().entidades())
                if (e.esUsuario())
                    recuperadas_[i++].second +=
                        origen ? RecuperacionFilas::porArbol(origen, usuario_, e, &errorLectura) : 0;
            std::vector<std::pair<std::string, int>> porPaginas;
            if (RecuperacionFilas::porPaginas(desde, origen, usuario_, porPaginas, &errorLectura))
                for (std::size_t j = 0; j < porPaginas.size() && j < recuperadas_.size(); ++j)
                    recuperadas_[j].second += porPaginas[j].second;
        }
        sqlite3_close_v2(origen);
    }
    // A repair that could not read all of the file would replace it with less than it holds.
    if (errorLectura != 0 && !aunConFallos) {
        if (errnoLectura_ == 0)
            errnoLectura_ = errorLectura;
        bien = false;
    }
    bien = bien && ejecutarSql(usuario_, "COMMIT");
    if (!bien) {
        anotarFallo();
        ejecutarSql(usuario_, "ROLLBACK");
        recuperadas_.clear();
    }
    return bien;
}

bool CoordinadorAlmacenes::recuperarUsuario(std::string& motivo) {
    const fs::path ruta = rutaUsuario();
    cerrarUsuario();
    std::error_code ec;
    // One repair at a time: a window that finds another repairing reads what that one leaves.
    CerrojoCarpeta cerrojo(opciones_.carpetaUsuario);
    bool espero = false;
    cerrojo.tomar(LOCK_EX, esperaReparacionMs(), espero);
    if (espero) {
        esperoReparacion_ = true;
        int codigoOtra = SQLITE_OK;
        if (guardado_.empty() && conectarUsuario(ruta.string(), motivo, codigoOtra)) {
            reparadoPorOtra_ = true;
            return true;
        }
    }
    // The damaged file is copied, never moved, until a fresh store holding its rows replaces it:
    // at every moment one of the two is at the store's path, and the copy aside stays.
    // A copy a run ended part-way already made serves: one copy aside per damaged file.
    // A store whose hot journal was played back is kept aside as it was before, with the journal
    // beside it. A damaged journal's playback is trusted least: the rows come from the bytes kept
    // first, then from what the playback left. One whose checks pass gives the last save's rows
    // where its playback reads, and the bytes kept before fill what the damage hides.
    const fs::path hecha = guardado_.empty() ? CopiaAparte::copiaIgual(ruta) : guardado_;
    const fs::path destino = hecha.empty() ? CopiaAparte::rutaApartada(ruta) : hecha;
    const fs::path nuevo = ruta.string() + ".nuevo";
    const std::vector<fs::path> fuentes = guardado_.empty()  ? std::vector<fs::path>{destino}
                                          : guardadoIntacto_ ? std::vector<fs::path>{ruta, guardado_}
                                                             : std::vector<fs::path>{guardado_, ruta};
    int codigo = SQLITE_OK;
    const auto quitarNuevo = [&] {
        cerrarUsuario();
        fs::remove(nuevo, ec);
        fs::remove(nuevo.string() + "-journal", ec);
    };
    quitarNuevo();
    fallo_ = {};
    if ((!hecha.empty() || CopiaAparte::copiar(ruta, destino, fallo_)) &&
        conectarUsuario(nuevo.string(), motivo, codigo) && copiarLegibles(fuentes)) {
        cerrarUsuario();
        fs::rename(nuevo, ruta, ec);
        if (!ec) {
            // A journal or WAL left by the damaged file belongs to its copy, not to the fresh store.
            if (guardado_.empty())
                CopiaAparte::apartarLaterales(ruta, destino);
            apartado_ = destino;
            return conectarUsuario(ruta.string(), motivo, codigo);
        }
        motivo = "cannot replace " + ruta.string() + ": " + ec.message();
    }
    // No room for the copy or the fresh store: the damaged file stays exactly as it is, and this
    // run keeps in memory what can be read of it. A copy the disk failed to read is a read error.
    if (fallo_.error && fallo_.alLeer && errnoLectura_ == 0)
        errnoLectura_ = fallo_.error;
    if (fallo_.error)
        motivo = (fallo_.alLeer ? "cannot read " + ruta.string() : "cannot write " + destino.string()) +
                 ": " + std::generic_category().message(fallo_.error);
    quitarNuevo();
    if (hecha.empty())
        fs::remove(destino, ec);
    const std::vector<fs::path> enMemoria = guardado_.empty() ? std::vector<fs::path>{ruta} : fuentes;
    // Bytes kept before a playback that lost rows stay aside; those kept before a journal whose
    // checks pass go when only the disk failing a read stopped the repair, as after any read error.
    if (!guardadoIntacto_ || errnoLectura_ == 0)
        guardado_.clear();
    enMemoria_ = true;
    const std::string porque = motivo;
    if (!conectarUsuario(":memory:", motivo, codigo) || !copiarLegibles(enMemoria, true))
        return false;
    motivo = porque;
    return true;
}

void CoordinadorAlmacenes::avisar(std::string aviso, std::string clave, std::vector<std::string> argumentos,
                                  std::string causa) {
    ++numeroAviso_;
    claveCausa_ = std::move(causa);
    aviso_ = std::move(aviso);
    claveAviso_ = std::move(clave);
    argumentosAviso_ = std::move(argumentos);
    argumentoAviso_ = argumentosAviso_.empty() ? std::string() : argumentosAviso_.front();
}

const char* CoordinadorAlmacenes::claveCausa(int extendido, int errnoSistema, bool alLeer) {
    const int primario = extendido & 0xff;
    // SQLite calls a write refused for want of room a full disk only for ENOSPC; a quota comes back
    // as an I/O error with its own errno and means the same to the user. A file-size limit does not:
    // freeing space would not help.
    if (primario == SQLITE_FULL || errnoSistema == ENOSPC || errnoSistema == EDQUOT)
        return "Causa sin espacio";
    if (errnoSistema == EFBIG)
        return "Causa limite tamano";
    if (primario == SQLITE_READONLY || primario == SQLITE_PERM || errnoSistema == EROFS ||
        errnoSistema == EACCES || errnoSistema == EPERM)
        return "Causa solo lectura";
    if (primario == SQLITE_BUSY || primario == SQLITE_LOCKED)
        return "Causa bloqueado";
    if (primario == SQLITE_CORRUPT || primario == SQLITE_NOTADB)
        return "Causa danado";
    if (primario == SQLITE_IOERR)
        return codigoDeLectura(extendido) ? "Causa error lectura" : "Causa error escritura";
    if (extendido == 0 && errnoSistema == EIO)
        return alLeer ? "Causa error lectura" : "Causa error escritura";
    return "";
}

const char* CoordinadorAlmacenes::claveAvisoEscritura(int codigo, int errnoSistema) {
    const std::string causa = claveCausa(codigo, errnoSistema, false);
    if (causa == "Causa sin espacio")
        return "Aviso usuario sin espacio";
    if (causa == "Causa limite tamano")
        return "Aviso usuario limite tamano";
    if ((codigo & 0xff) == SQLITE_IOERR)
        return "Aviso usuario error escritura";
    return "Aviso usuario solo lectura";
}

void CoordinadorAlmacenes::avisarSoloLectura(int codigo, int errnoSistema) {
    const std::string carpeta = opciones_.carpetaUsuario.string();
    const std::string clave = claveAvisoEscritura(codigo, errnoSistema);
    if (clave == "Aviso usuario sin espacio")
        avisar("The saved tunings can be read, but changes cannot be saved in " + carpeta +
                   " until there is free space.",
               clave, {carpeta});
    else if (clave == "Aviso usuario limite tamano")
        avisar("The saved tunings can be read, but changes cannot be saved in " + carpeta +
                   ": the file has reached the largest size this system allows.",
               clave, {carpeta});
    else if (clave == "Aviso usuario error escritura")
        avisar("The saved tunings can be read, but the disk reported an error while writing to " + carpeta +
                   ": changes cannot be saved.",
               clave, {carpeta});
    else
        avisar(
            "The saved tunings can be read, but " + carpeta + " cannot be written: changes cannot be saved.",
            clave, {carpeta});
}

void CoordinadorAlmacenes::comprobarEscritura() {
    // A store that opens and needs no migration writes nothing at start, so a folder or file that
    // cannot be written would only show at the first save: try the folder now.
    int error = 0;
    std::string prueba = (opciones_.carpetaUsuario / ".escritura-XXXXXX").string();
    const int fd = mkstemp(prueba.data());
    if (fd < 0) {
        error = errno;
    } else {
        close(fd);
        unlink(prueba.c_str());
    }
    if (error == 0 && sqlite3_db_readonly(usuario_, "main") != 1)
        return;
    soloLectura_ = true;
    avisarSoloLectura(error == EIO ? SQLITE_IOERR : SQLITE_READONLY, error);
}

bool CoordinadorAlmacenes::abrirUsuario() {
    std::error_code ec;
    fs::create_directories(opciones_.carpetaUsuario, ec);
    const fs::path ruta = rutaUsuario();
    // Another window repairing the store holds its folder's lock: this one reads the store once
    // that repair has ended, never the half-made files beside it.
    bool espero = false;
    bool libre = true;
    {
        CerrojoCarpeta cerrojo(opciones_.carpetaUsuario);
        libre = cerrojo.tomar(LOCK_SH, esperaReparacionMs(), espero);
    }
    esperoReparacion_ = espero;
    if (!libre) {
        std::string motivo;
        int codigo = SQLITE_OK;
        enMemoria_ = true;
        if (!conectarUsuario(":memory:", motivo, codigo)) {
            error_ = "no user store can be created: " + motivo;
            return false;
        }
        avisar(
            "The saved tunings are being repaired by another window of the application and could not be "
            "read in time from " +
                ruta.string() + ". Changes made now will be lost when the application ends.",
            "Aviso usuario en reparacion sin leer", {ruta.string()});
        return true;
    }
    const bool bien = abrirUsuarioSinEspera();
    if (bien && esperoReparacion_ && claveAviso_.empty())
        avisar("The saved tunings were being repaired by another window of the application; " +
                   ruta.string() + " was read once that window had finished.",
               "Aviso usuario en reparacion", {ruta.string()});
    return bien;
}

bool CoordinadorAlmacenes::abrirUsuarioSinEspera() {
    std::error_code ec;
    const fs::path ruta = rutaUsuario();
    const std::string carpeta = opciones_.carpetaUsuario.string();
    std::string motivo;
    int codigo = SQLITE_OK;
    CopiaAparte::limpiarAMedias(ruta);
    if (!ec && !CopiaAparte::apartarNoRegulares(ruta)) {
        ec = std::make_error_code(std::errc::permission_denied);
        motivo = "a file beside the store cannot be moved";
    }
    // A FIFO, a device or a folder at the store's path would block or fail SQLite on every start:
    // it is moved aside like a damaged store, without being opened.
    std::error_code ecEstado;
    const fs::file_status estado = fs::status(ruta, ecEstado);
    const bool noEsArchivo = fs::exists(estado) && !fs::is_regular_file(estado);
    const bool teniaDatos =
        !noEsArchivo && fs::exists(estado) && fs::file_size(ruta, ecEstado) > 0 && !ecEstado;
    const auto apartadoYNuevo = [&] {
        if (!apartarUsuario(motivo) || !conectarUsuario(ruta.string(), motivo, codigo))
            return false;
        avisar("The saved tunings could not be read. The old file was kept as " + apartado_.string() +
                   " and a new one was started.",
               "Aviso usuario apartado", {apartado_.string()});
        return true;
    };
    if (!ec && noEsArchivo && apartadoYNuevo())
        return true;
    if (!ec && !noEsArchivo) {
        // Judged before SQLite opens it for writing, which would play back a journal or a WAL
        // beside it: another program's files must keep every byte.
        int errorJuicio = 0;
        const Dueno dueno =
            fs::exists(estado) ? PropiedadArchivo::duenoSinTocar(ruta, &errorJuicio) : Dueno::Nadie;
        if (errorJuicio != 0) {
            // Whose it is cannot be told without reading it: nothing opens it for writing.
            errnoLectura_ = errorJuicio;
            return abrirIlegible();
        }
        if (dueno == Dueno::Ajeno) {
            codigo = kCodigoAjeno;
        } else {
            // Opening it for writing plays a hot journal back. One whose own checks pass gives the
            // store as it was before the save; a damaged one, or another copy's beside a restored
            // backup, would cost rows. The checks sum only some bytes of each page, so a journal
            // that passes them may still write a damaged page: the bytes are kept first whatever
            // the judgement, and go again once the playback is known to be sound. Where they
            // cannot be kept, nothing is played back in the file.
            const bool caliente = fs::exists(estado) && PropiedadArchivo::diarioCaliente(ruta);
            bool danado = false;
            guardadoIntacto_ = false;
            if (caliente) {
                const DiarioPendiente::Juicio juicio = DiarioPendiente::juzgar(ruta);
                if (juicio.estado == DiarioPendiente::Estado::Ilegible) {
                    errnoLectura_ = juicio.error ? juicio.error : EIO;
                    return abrirIlegible();
                }
                danado = juicio.estado == DiarioPendiente::Estado::Danado;
                FalloArchivo fallo;
                guardado_ = CopiaAparte::guardarConDiario(ruta, fallo);
                if (guardado_.empty()) {
                    if (fallo.alLeer) {
                        errnoLectura_ = fallo.error ? fallo.error : EIO;
                        return abrirIlegible();
                    }
                    if (danado)
                        return abrirSinEscribir(fallo.error);
                    // Played back in memory only, told with the reason the copy failed.
                    extendido_ = 0;
                    errnoEscritura_ = fallo.error ? fallo.error : EIO;
                    return abrirDeshecho(false);
                }
                guardadoIntacto_ = !danado;
                // Kept aside byte for byte, the journal whose playback would grow the store
                // to a size it never had goes: the store is opened as it lies.
                if (danado && !juicio.reproducible) {
                    std::error_code ecReal;
                    fs::path real = fs::canonical(ruta, ecReal);
                    if (ecReal)
                        real = ruta;
                    fs::remove(real.string() + "-journal", ecReal);
                }
            }
            if (conectarUsuario(ruta.string(), motivo, codigo)) {
                // A sound playback of a journal whose checks pass is the store of the last save: the
                // rows it takes away were never committed.
                if (guardado_.empty() || guardadoIntacto_ || !diarioPerdioFilas()) {
                    comprobarEscritura();
                    return true;
                }
                motivo = "damaged: playing back the journal lost rows";
                codigo = SQLITE_CORRUPT;
            } else if (errnoLectura_ != 0) {
                return abrirIlegible();
            } else if (caliente && escrituraImposible(codigo) && PropiedadArchivo::diarioCaliente(ruta)) {
                // The journal could not be played back in the file: it stays there for the next start.
                if (danado)
                    apartado_ = guardado_;
                return abrirDeshecho(danado);
            }
        }
        if (codigo == kCodigoAjeno) {
            // Only the name at the store's path moves (a link stays a link): the other program's
            // file itself is never opened for writing.
            if (apartarUsuario(motivo) && conectarUsuario(ruta.string(), motivo, codigo)) {
                avisar(ruta.string() +
                           " is another program's database; it was left untouched and moved aside as " +
                           apartado_.string() + ", and a new file was started for the tunings.",
                       "Aviso usuario ajeno", {ruta.string(), apartado_.string()});
                return true;
            }
        }
        // Readable but not writable now: the user's rows are shown from the untouched file.
        const int codigoEscritura = codigo;
        if (teniaDatos && escrituraImposible(codigo) && conectarSoloLectura(motivo, codigo)) {
            avisarSoloLectura(codigoEscritura, errnoEscritura_);
            return true;
        }
        const bool danado = codigo == SQLITE_CORRUPT || codigo == SQLITE_ERROR || codigo == SQLITE_NOTADB;
        // SQLite gives a read the disk failed (of the journal, say) as damage: a file is damaged only
        // when the disk reads it whole.
        if (danado && !seLeeEntero())
            return abrirIlegible();
        if (danado && recuperarUsuario(motivo)) {
            if (reparadoPorOtra_) {
                comprobarEscritura();
                return true;
            }
            if (enMemoria_ && errnoLectura_ != 0)
                return abrirIlegible();
            const int afinaciones = filasRecuperadas("AfinacionesUsuario");
            const int favoritas = filasRecuperadas("AfinacionesFavoritas");
            if (enMemoria_) {
                // Said as it happened: no room, a file-size limit, the damaged file itself failing
                // to read, a write error, a folder that cannot be written.
                const std::string causa = fallo_.error ? claveCausa(0, fallo_.error, fallo_.alLeer)
                                                       : claveCausa(extendido_, errnoEscritura_, false);
                const std::string leidas =
                    std::to_string(afinaciones) + " tunings and " + std::to_string(favoritas) +
                    " favourites could be read and are shown for this run; the damaged "
                    "file was left as it is, and changes will be lost when the "
                    "application ends.";
                if (causa == "Causa sin espacio")
                    avisar("The saved tunings are damaged and there is no room in " + carpeta +
                               " to repair them (" + motivo + "): " + leidas,
                           "Aviso usuario danado sin espacio",
                           {std::to_string(afinaciones), std::to_string(favoritas), carpeta});
                else
                    avisar("The saved tunings are damaged and could not be repaired in " + carpeta + " (" +
                               motivo + "): " + leidas,
                           "Aviso usuario danado sin reparar",
                           {std::to_string(afinaciones), std::to_string(favoritas), carpeta, motivo}, causa);
            } else if (afinaciones + favoritas > 0) {
                avisar("The saved tunings were damaged. " + std::to_string(afinaciones) + " tunings and " +
                           std::to_string(favoritas) +
                           " favourites could be read and were kept; the damaged file was kept as " +
                           apartado_.string() + ".",
                       "Aviso usuario recuperado",
                       {std::to_string(afinaciones), std::to_string(favoritas), apartado_.string()});
            } else {
                avisar("The saved tunings could not be read. The old file was kept as " + apartado_.string() +
                           " and a new one was started.",
                       "Aviso usuario apartado", {apartado_.string()});
            }
            return true;
        }
    }
    if (errnoLectura_ != 0)
        return abrirIlegible();
    // No writable user store at all: keep running on an in-memory one and say so.
    std::string razon = ec ? (motivo.empty() ? ec.message() : motivo) : motivo;
    const bool bloqueado = !ec && (codigo == SQLITE_BUSY || codigo == SQLITE_LOCKED);
    // The file is there but the disk failed reading it: a read, not a write, went wrong.
    const bool errorLectura =
        !ec && teniaDatos && apartado_.empty() &&
        std::string(claveCausa(extendido_, errnoEscritura_, true)) == "Causa error lectura";
    // SQLite's file layer opens no path longer than its limit (with room for the name it appends
    // a folder with): the file may be fine, but it cannot be reached.
    const sqlite3_vfs* vfs = sqlite3_vfs_find(nullptr);
    const int limite = vfs ? vfs->mxPathname : 0;
    const bool rutaLarga = !ec && codigo == SQLITE_CANTOPEN && limite > 0 &&
                           ruta.string().size() + 2 >= static_cast<std::size_t>(limite);
    enMemoria_ = true;
    soloLectura_ = false;
    if (!conectarUsuario(":memory:", motivo, codigo)) {
        error_ = "no user store can be created: " + motivo;
        return false;
    }
    if (rutaLarga) {
        avisar("The saved tunings could not be read: the path of their file, " + ruta.string() +
                   ", is longer than the " + std::to_string(limite) +
                   " bytes the store can open. Changes made now will be lost when the application ends.",
               "Aviso usuario ruta larga", {ruta.string(), std::to_string(limite)});
        return true;
    }
    if (bloqueado) {
        // The file is fine and is left alone; only this run goes without it.
        avisar("The saved tunings could not be read for this run: " + ruta.string() +
                   " is in use by another program. Changes made now will be lost when the application ends.",
               "Aviso usuario bloqueado", {ruta.string()});
        return true;
    }
    if (errorLectura) {
        avisar("The saved tunings could not be read: the disk reported an error while reading " +
                   ruta.string() + " (" + razon +
                   "). The file was left as it is; changes made now will be lost when the "
                   "application ends.",
               "Aviso usuario error lectura", {ruta.string()});
        return true;
    }
    std::string aviso = "The saved tunings cannot be stored in " + carpeta + " (" + razon +
                        "); changes will be lost when the application ends.";
    if (!apartado_.empty())
        aviso += " The unreadable file was kept as " + apartado_.string() + ".";
    avisar(std::move(aviso), "Aviso usuario en memoria", {carpeta});
    return true;
}

bool CoordinadorAlmacenes::quitarObjetosAjenos(std::string& motivo) {
    // The application makes tables and their indexes only. A trigger runs on a save (one that
    // deletes every tuning when a favourite is added, say), and a view reads as whatever it says.
    std::vector<std::pair<std::string, std::string>> ajenos;
    {
        SentenciaSQLite st(usuario_,
                           "SELECT type, name FROM main.sqlite_master WHERE type IN ('trigger', 'view')");
        if (!st.valida()) {
            motivo = mensajeSqlite(usuario_);
            return false;
        }
        while (st.paso() == SQLITE_ROW) {
            const auto* tipo = reinterpret_cast<const char*>(sqlite3_column_text(st.get(), 0));
            const auto* nombre = reinterpret_cast<const char*>(sqlite3_column_text(st.get(), 1));
            ajenos.emplace_back(tipo ? tipo : "", nombre ? nombre : "");
        }
    }
    if (ajenos.empty())
        return true;
    bool bien = ejecutarSql(usuario_, "BEGIN IMMEDIATE");
    for (const auto& [tipo, nombre] : ajenos)
        bien = bien && ejecutarSql(usuario_, std::string(tipo == "view" ? "DROP VIEW IF EXISTS main."
                                                                        : "DROP TRIGGER IF EXISTS main.") +
                                                 citarIdentificador(nombre));
    bien = bien && ejecutarSql(usuario_, "COMMIT");
    if (!bien) {
        motivo = "cannot drop what the application never creates: " + mensajeSqlite(usuario_);
        ejecutarSql(usuario_, "ROLLBACK");
    }
    return bien;
}

int CoordinadorAlmacenes::copiarAMemoria(const std::vector<fs::path>& desde, bool soloLectura) {
    cerrarUsuario();
    std::string motivo;
    int codigo = SQLITE_OK;
    enMemoria_ = true;
    soloLectura_ = false;
    if (!conectarUsuario(":memory:", motivo, codigo)) {
        error_ = "no user store can be created: " + motivo;
        return -1;
    }
    recuperadas_.clear();
    if (!desde.empty())
        copiarLegibles(desde, true);
    if (soloLectura) {
        ejecutarSql(usuario_, "PRAGMA query_only = 1");
        soloLectura_ = true;
    }
    return filasRecuperadas("AfinacionesUsuario") + filasRecuperadas("AfinacionesFavoritas");
}

bool CoordinadorAlmacenes::abrirIlegible() {
    // Nothing is written or set aside for a disk that fails to read: the rows it still gives are
    // shown for this run, read from the file as it lies.
    const fs::path ruta = rutaUsuario();
    const std::string carpeta = opciones_.carpetaUsuario.string();
    if (copiarAMemoria({ruta}, false) < 0)
        return false;
    const int afinaciones = filasRecuperadas("AfinacionesUsuario");
    const int favoritas = filasRecuperadas("AfinacionesFavoritas");
    if (afinaciones + favoritas == 0) {
        avisar("The saved tunings could not be read: the disk reported an error while reading " +
                   ruta.string() + " (" + std::generic_category().message(errnoLectura_) +
                   "). The file was left as it is; changes made now will be lost when the application ends.",
               "Aviso usuario error lectura", {ruta.string()});
        return true;
    }
    avisar(
        "Some of the saved tunings cannot be read from " + carpeta +
            ": the disk reported an error while reading them (" +
            std::generic_category().message(errnoLectura_) + "). " + std::to_string(afinaciones) +
            " tunings and " + std::to_string(favoritas) +
            " favourites could be read and are shown for this run; the file was left as it is, and changes "
            "made now will be lost when the application ends.",
        "Aviso usuario error lectura parcial",
        {std::to_string(afinaciones), std::to_string(favoritas), carpeta});
    return true;
}

bool CoordinadorAlmacenes::abrirSinEscribir(int errnoCopia) {
    // A damaged journal is never played back unkept: the store is read as it lies, and nothing on
    // the disk changes until the pair can be kept aside.
    const fs::path ruta = rutaUsuario();
    const std::string carpeta = opciones_.carpetaUsuario.string();
    if (copiarAMemoria({ruta}, true) < 0)
        return false;
    const int afinaciones = filasRecuperadas("AfinacionesUsuario");
    const int favoritas = filasRecuperadas("AfinacionesFavoritas");
    const std::string porque = std::generic_category().message(errnoCopia ? errnoCopia : EIO);
    avisar(
        "A save of the tunings was interrupted, and what was kept to undo it is damaged; it could not be "
        "kept aside in " +
            carpeta + " (" + porque + "), so nothing was undone or changed. " + std::to_string(afinaciones) +
            " tunings and " + std::to_string(favoritas) +
            " favourites could be read and are shown read-only for this run.",
        "Aviso usuario diario sin apartar",
        {std::to_string(afinaciones), std::to_string(favoritas), carpeta, porque},
        claveCausa(0, errnoCopia ? errnoCopia : EIO, false));
    return true;
}

bool CoordinadorAlmacenes::abrirDeshecho(bool diarioDanado) {
    // The save's journal cannot be played back in the file (a read-only disk, writes failing): it is
    // played back in memory instead, where the file is never touched, and the next start tries the
    // file again. A damaged journal is not played anywhere: the file is read as it lies.
    const fs::path ruta = rutaUsuario();
    const std::string carpeta = opciones_.carpetaUsuario.string();
    const int extendido = extendido_;
    const int errnoSistema = errnoEscritura_;
    std::string bytes;
    int error = 0;
    sqlite3* deshecho = nullptr;
    if (!diarioDanado && DiarioPendiente::deshacerEnMemoria(ruta, bytes, error) && !bytes.empty()) {
        auto* copia = static_cast<unsigned char*>(sqlite3_malloc64(bytes.size()));
        if (copia && sqlite3_open_v2(":memory:", &deshecho, SQLITE_OPEN_READWRITE | SQLITE_OPEN_NOMUTEX,
                                     nullptr) == SQLITE_OK) {
            std::memcpy(copia, bytes.data(), bytes.size());
            const auto n = static_cast<sqlite3_int64>(bytes.size());
            if (sqlite3_deserialize(deshecho, "main", copia, n, n,
                                    SQLITE_DESERIALIZE_FREEONCLOSE | SQLITE_DESERIALIZE_READONLY) !=
                SQLITE_OK) {
                sqlite3_close_v2(deshecho);
                deshecho = nullptr;
            }
        } else {
            sqlite3_free(copia);
            sqlite3_close_v2(deshecho);
            deshecho = nullptr;
        }
    } else if (error != 0) {
        errnoLectura_ = error;
        return abrirIlegible();
    }
    if (copiarAMemoria(deshecho ? std::vector<fs::path>{} : std::vector<fs::path>{ruta}, false) < 0) {
        sqlite3_close_v2(deshecho);
        return false;
    }
    if (deshecho) {
        for (const auto& e : EsquemaModelo::instancia().entidades())
            if (e.esUsuario())
                recuperadas_.emplace_back(e.nombre, 0);
        ejecutarSql(usuario_, "BEGIN");
        std::size_t i = 0;
        for (const auto& e : EsquemaModelo::instancia().entidades())
            if (e.esUsuario())
                recuperadas_[i++].second = RecuperacionFilas::porArbol(deshecho, usuario_, e);
        ejecutarSql(usuario_, "COMMIT");
        sqlite3_close_v2(deshecho);
    }
    ejecutarSql(usuario_, "PRAGMA query_only = 1");
    soloLectura_ = true;
    const int afinaciones = filasRecuperadas("AfinacionesUsuario");
    const int favoritas = filasRecuperadas("AfinacionesFavoritas");
    const std::string causa = claveCausa(extendido, errnoSistema, false);
    const std::string porque =
        errnoSistema ? std::generic_category().message(errnoSistema) : sqlite3_errstr(extendido);
    avisar(
        "A save of the tunings was interrupted and cannot be undone in " + carpeta + " (" + porque + "). " +
            std::to_string(afinaciones) + " tunings and " + std::to_string(favoritas) +
            " favourites are shown read-only for this run; the file was left as it is and will be read again "
            "at the next start.",
        "Aviso usuario diario sin deshacer",
        {std::to_string(afinaciones), std::to_string(favoritas), carpeta, porque}, causa);
    return true;
}

}  // namespace almacen
