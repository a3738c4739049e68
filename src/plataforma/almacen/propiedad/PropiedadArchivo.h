#pragma once

#include <filesystem>
#include <string>

struct sqlite3;

namespace almacen {

// Whose a file at the user store's path is: this application's store, another program's SQLite
// database, or nothing anyone can tell. Judged without changing the file or anything beside it, so
// that another program's files keep every byte and a damaged store of ours can still be copied
// aside exactly as it was.
class PropiedadArchivo {
  public:
    // The application id this application writes into its store's header: "DQuF".
    static constexpr int kIdAplicacion = 0x44517546;
    // The side files SQLite keeps beside a database: its rollback journal, its WAL and the WAL's index.
    static constexpr const char* kLaterales[] = {"-journal", "-wal", "-shm"};

    // Whose a file is, as far as one connection to it can tell.
    enum class Dueno {
        Propio,    // this application's application id, or none and only the user tables
        Ajeno,     // another application id, or tables that are not the user's
        Nadie,     // no application id and no table at all: an empty file says nothing
        Ilegible,  // the schema cannot be read
        // Only the user tables under an application id that is not ours: no other program made
        // them, so the header is damaged (one flipped bit is enough) and the file is ours.
        PropioDanado,
    };

    // Whether the open file is this application's user store: it carries its application id, or
    // it carries none and holds nothing but the user tables (an older store, or an empty file).
    // False with `legible` false when the schema cannot be read (the file is damaged).
    static bool esAlmacenPropio(sqlite3* db, bool& legible);
    static Dueno duenoSegun(sqlite3* db);
    // Whose the file at `ruta` is, judged without changing it or anything beside it: read as it
    // lies (immutable, so no journal is rolled back and no WAL read), and when that cannot say and
    // a journal or WAL beside it holds a write, from a copy of all of them that SQLite may recover
    // as it likes.
    // `errorLectura` (when given) takes the errno of a read of the file the disk failed.
    static Dueno duenoSinTocar(const std::filesystem::path& ruta, int* errorLectura = nullptr);
    // Whether a journal or a WAL beside `ruta` (where SQLite looks: beside the file a link leads
    // to) holds a write that opening the file would play back.
    static bool escrituraPendiente(const std::filesystem::path& ruta);
    // Whether the rollback journal beside `ruta` is hot: a save was left half done (its header is
    // there and the store is not empty) and no other process is writing the store now (none holds
    // SQLite's reserved lock on it). Opening the store for writing plays such a journal back.
    static bool diarioCaliente(const std::filesystem::path& ruta);
    // Whether the file is shorter than the pages its header counts, or ends part-way through a page:
    // cut short by a copy or a disk that ended early. SQLite reads the missing pages as zeros, and its quick
    // check passes over a long text whose end is gone.
    static bool cortado(const std::filesystem::path& ruta);
    // A read-only URI that ignores locks and journals: the file is read exactly as it lies.
    static std::string uriInmutable(const std::filesystem::path& ruta);

  private:
    static Dueno duenoArchivo(const std::string& uri, int banderas, int* errorLectura);
};

}  // namespace almacen
