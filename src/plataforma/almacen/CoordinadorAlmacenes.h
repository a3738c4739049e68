#pragma once

#include <filesystem>
#include <string>

struct sqlite3;

namespace almacen {

struct OpcionesAlmacenes {
    std::filesystem::path rutaBase{};        // the read-only base store file
    std::filesystem::path carpetaUsuario{};  // folder of the user store (created when missing)
    std::string nombreArchivoUsuario = "DudavuQuillfretUsuario.sqlite";
    int esperaOcupadoMs = 5000;  // how long each connection waits for another one's lock
};

// Holds the two SQLite stores (main thread only; connections are opened without SQLite mutexes): "base"
// opened read-only, "usuario" writable with journal_mode DELETE and migrated by PRAGMA user_version. A base
// store that is missing or unreadable is a failure the caller must treat as fatal. A user store that SQLite
// reports as not a database or malformed, or whose tables no migration can make readable, is never deleted:
// it is renamed aside (".corrupto-<date>") and a fresh one is created; usuarioApartado() tells where. A
// store that only fails for now (locked by another connection past the busy timeout, a full disk, an I/O
// or permission error) is left exactly where it is and the session runs on an in-memory store.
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
    // The same for the user's eyes: a string-table key ("" when all went well) whose "%@" takes
    // argumentoAviso(), the file kept aside or the folder that cannot be written.
    const std::string& claveAviso() const { return claveAviso_; }
    const std::string& argumentoAviso() const { return argumentoAviso_; }
    // True when no user file could be written and the user store lives in memory for this run.
    bool usuarioEnMemoria() const { return enMemoria_; }

    // Version the user store's tables are migrated to.
    static int versionUsuario();
    // $XDG_DATA_HOME/DudavuQuillfret, else ~/.local/share/DudavuQuillfret.
    static std::filesystem::path carpetaDatosUsuario();

  private:
    bool abrirBase();
    bool abrirUsuario();
    bool conectarUsuario(const std::string& ruta, std::string& motivo, int& codigo);
    bool apartarUsuario(std::string& motivo);
    bool tablasLegibles(std::string& motivo);
    void cerrarUsuario();

    OpcionesAlmacenes opciones_;
    sqlite3* base_ = nullptr;
    sqlite3* usuario_ = nullptr;
    std::string error_;
    std::string aviso_;
    std::string claveAviso_;
    std::string argumentoAviso_;
    bool enMemoria_ = false;
    std::filesystem::path apartado_;
};

}  // namespace almacen
