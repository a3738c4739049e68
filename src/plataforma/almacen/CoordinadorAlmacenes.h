#pragma once

#include <algorithm>
#include <filesystem>
#include <string>
#include <vector>

#include "plataforma/almacen/apartado/CopiaAparte.h"

struct sqlite3;

namespace almacen {

struct OpcionesAlmacenes {
    std::filesystem::path rutaBase{};        // the read-only base store file
    std::filesystem::path carpetaUsuario{};  // folder of the user store (created when missing)
    std::string nombreArchivoUsuario = "DudavuQuillfretUsuario.sqlite";
    int esperaOcupadoMs = 5000;  // how long each connection waits for another one's lock
};

// Holds the two SQLite stores (main thread only; connections are opened without SQLite mutexes): "base"
// opened read-only, "usuario" writable with journal_mode DELETE and migrated by PRAGMA user_version. Both
// pass SQLite's quick check when opened. A base store that is missing, unreadable or damaged is a failure
// the caller must treat as fatal (baseDanada() tells a damaged one apart). A user store is never deleted:
// - nothing is written to a file before it is known to be this application's store (its
//   application id, or only the user tables in it) and whole;
// - one that is damaged, or whose tables no migration can make readable, is copied aside
//   (".corrupto-<date>", byte for byte as it was; once per damaged file, so a run ended part-way
//   leaves no second copy) and replaced by a fresh one holding every row that can still be read
//   from it: through SQLite, and page by page where a damaged root page, interior page or page 1
//   keeps SQLite from reaching intact leaves; a row whose own cell or overflow chain cannot be
//   read is the only one left out;
// - another program's SQLite file (behind a link, say) is not touched: it is judged without SQLite
//   playing back a journal or WAL beside it, the name at the store's path is moved aside with its
//   side files, a fresh store is started and the user is told;
// - a file that is not a store at all is handled as a damaged one (nothing of it can be read);
// - one that can be read but not written (a full disk during its migration, a read-only folder or
//   file) is left untouched and opened read-only: the user sees their tunings, saves fail, and the
//   user is told at start that changes cannot be saved;
// - one with a hot journal beside it (a save killed mid-way) is rolled back by SQLite, quietly, when
//   the journal's own checks pass; one whose journal fails them (damaged, or another copy's beside a
//   restored backup) is kept aside with its journal, byte for byte, before the journal is played
//   back, and when the playback damages the store or loses rows the kept bytes hold, the rows of
//   both come back in a fresh store and the kept copy stays aside. Where that copy cannot be made,
//   or the journal cannot be played back (a read-only disk, writes failing), nothing is played and
//   nothing changes: what can be read (rolled back in memory, for a journal whose checks pass) is
//   shown read-only for this run, and the file is read again at the next start;
// - one the disk fails to read, anywhere, is an I/O error, never damage: nothing is set aside or
//   changed, and what can still be read is shown for this run;
// - one with triggers or views the application never creates (they would run on its saves) has
//   them dropped before anything else is written;
// - one another window of the application is repairing is read once that repair has ended;
// - one that only fails for now (locked by another connection past the busy timeout) is left where it
//   is and the session runs on an in-memory store.
// usuarioApartado() tells where a file was kept aside.
// The coordinator takes these decisions in this order; whose a file is (propiedad/), the copy
// aside (apartado/) and the rows read back from a damaged file (recuperacion/) are its components.
class CoordinadorAlmacenes {
  public:
    explicit CoordinadorAlmacenes(OpcionesAlmacenes opciones);
    ~CoordinadorAlmacenes();
    CoordinadorAlmacenes(const CoordinadorAlmacenes&) = delete;
    CoordinadorAlmacenes& operator=(const CoordinadorAlmacenes&) = delete;

    // False (with error()) when the base store cannot be used or no user store can be made.
    bool abrir();
    const std::string& error() const { return error_; }

    sqlite3* storeBase() const { return base_; }
    sqlite3* storeUsuario() const { return usuario_; }
    std::filesystem::path rutaUsuario() const;
    const std::filesystem::path& rutaBase() const { return opciones_.rutaBase; }
    // Non-empty once an unreadable user store was moved aside during abrir().
    const std::filesystem::path& usuarioApartado() const { return apartado_; }
    // What the user must be told once about the user store ("" when all went well): the file
    // was kept aside, or no user store could be written and changes will not be kept.
    const std::string& aviso() const { return aviso_; }
    // The same for the user's eyes: a string-table key ("" when all went well) whose "%@" (or
    // "%1$@", "%2$@", ...) take argumentosAviso(): the file kept aside or the folder that cannot be
    // written, and for a recovered store the tunings and favourites kept before the file.
    const std::string& claveAviso() const { return claveAviso_; }
    const std::string& argumentoAviso() const { return argumentoAviso_; }
    const std::vector<std::string>& argumentosAviso() const { return argumentosAviso_; }
    // Where the notice names a cause, its last argument is the cause in the system's own words and
    // this is the string-table key of the same cause for the user's language ("" when none fits).
    const std::string& claveCausaAviso() const { return claveCausa_; }
    // True when no user file could be written and the user store lives in memory for this run.
    bool usuarioEnMemoria() const { return enMemoria_; }
    // True when the user store is the user's file but nothing can be written to it this run.
    bool usuarioSoloLectura() const { return soloLectura_; }
    // Rows of the user tables recovered from a damaged store (by entity name); empty otherwise.
    int filasRecuperadas(const std::string& entidad) const;
    // True when abrir() failed because the base store is damaged (the installation is).
    bool baseDanada() const { return baseDanada_; }

    // The notice for a user store that can be read but not written, from SQLite's primary code
    // and the system's errno of the failed write.
    static const char* claveAvisoEscritura(int codigoSqlite, int errnoSistema);
    // The string-table key of a phrase that names why a file could not be read or written, from
    // SQLite's extended result code (0 when SQLite did not fail), the system's errno and whether a
    // read failed; "" when they say no more than "an error".
    static const char* claveCausa(int codigoExtendido, int errnoSistema, bool alLeer);
    // Whether the last failure on `db` was the disk failing to read its file.
    static bool lecturaFallida(sqlite3* db);
    // The disk failed a read of the user store after it opened: this run goes on with what can still
    // be read of it, in memory, and aviso() says so. False when not even a store in memory can be had.
    bool seguirConLoQueSePueda();
    // Counts the notices given so far: one given after abrir() (by seguirConLoQueSePueda()) is new.
    int numeroAviso() const { return numeroAviso_; }
    // Version the user store's tables are migrated to.
    static int versionUsuario();
    // $XDG_DATA_HOME/DudavuQuillfret, else ~/.local/share/DudavuQuillfret.
    static std::filesystem::path carpetaDatosUsuario();

  private:
    bool abrirBase();
    bool abrirUsuario();
    bool abrirUsuarioSinEspera();
    // The outcomes that show what can be read without writing anything: the disk failed a read;
    // a damaged journal could not be kept aside; a journal that passes its checks cannot be
    // played back in the file.
    bool abrirIlegible();
    bool abrirSinEscribir(int errnoCopia);
    bool abrirDeshecho(bool diarioDanado);
    int copiarAMemoria(const std::vector<std::filesystem::path>& desde, bool soloLectura);
    bool quitarObjetosAjenos(std::string& motivo);
    // Whether the disk reads the user store and its journal whole (errnoLectura_ when it does not).
    bool seLeeEntero();
    // How long a window waits for another's repair of the store.
    int esperaReparacionMs() const { return std::max(opciones_.esperaOcupadoMs, 0) * 12; }
    bool conectarUsuario(const std::string& ruta, std::string& motivo, int& codigo);
    bool conectarSoloLectura(std::string& motivo, int& codigo);
    bool apartarUsuario(std::string& motivo);
    bool recuperarUsuario(std::string& motivo);
    bool diarioPerdioFilas();
    // False too, with errnoLectura_, when the disk failed a read of one of them, unless `aunConFallos`:
    // then what could be read is kept.
    bool copiarLegibles(const std::vector<std::filesystem::path>& desde, bool aunConFallos = false);
    bool tablasLegibles(std::string& motivo);
    void comprobarEscritura();
    void avisarSoloLectura(int codigo, int errnoSistema);
    void avisar(std::string aviso, std::string clave, std::vector<std::string> argumentos,
                std::string causa = {});
    void cerrarUsuario();
    // Keeps SQLite's extended code and the errno of the user store's last failure.
    void anotarFallo();

    OpcionesAlmacenes opciones_;
    sqlite3* base_ = nullptr;
    sqlite3* usuario_ = nullptr;
    std::string error_;
    std::string aviso_;
    std::string claveAviso_;
    std::string argumentoAviso_;
    std::vector<std::string> argumentosAviso_;
    bool enMemoria_ = false;
    bool soloLectura_ = false;
    bool baseDanada_ = false;
    int errnoEscritura_ = 0;         // of the last failed write to the user store
    int errnoLectura_ = 0;           // of a read of the user's files that the disk failed (0: none did)
    bool esperoReparacion_ = false;  // another window was repairing the store when this one began
    bool reparadoPorOtra_ = false;   // and this one found the store it left whole
    int numeroAviso_ = 0;
    int extendido_ = 0;   // SQLite's extended code of the last failure of the user store
    FalloArchivo fallo_;  // of the last copy aside that failed
    std::string claveCausa_;
    std::vector<std::pair<std::string, int>> recuperadas_;
    std::filesystem::path apartado_;
    // The store as it lay before its hot journal was played back, with the journal beside it.
    std::filesystem::path guardado_;
    bool guardadoIntacto_ = false;  // and that journal passed its own checks
};

}  // namespace almacen
