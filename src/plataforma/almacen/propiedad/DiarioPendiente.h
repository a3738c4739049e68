#pragma once

#include <filesystem>
#include <string>

namespace almacen {

// The rollback journal a save killed mid-way leaves beside the store, judged by its own checks before
// SQLite plays it back. A journal whose checks pass is what SQLite's atomic commit is for: played
// back, it gives the store as it was before the save, and nothing needs keeping or telling. One whose
// checks fail (a damaged header or record, or a journal written for another copy of the store, as
// beside a restored backup) would cost rows if played, and is kept aside with its store first.
class DiarioPendiente {
  public:
    enum class Estado {
        Intacto,   // its header and records agree with each other and with the store beside it
        Danado,    // a check failed (`motivo` says which)
        Ilegible,  // the disk failed to read the journal or the store's first page (`error`)
    };
    struct Juicio {
        Estado estado = Estado::Intacto;
        int error = 0;
        std::string motivo;
        // False for a journal whose playback would grow the store to a size neither it nor the
        // journal's records come near (a damaged original-size field): it is kept aside, never played.
        bool reproducible = true;
    };

    // Judges the journal beside the store at `ruta` (where a link leads), reading both without
    // changing either.
    static Juicio juzgar(const std::filesystem::path& ruta);
    // The store at `ruta` as playing its journal back leaves it, built in memory and written
    // nowhere: for a store whose file cannot be written now. False when either file cannot be read
    // (`error`) or the journal is not whole.
    static bool deshacerEnMemoria(const std::filesystem::path& ruta, std::string& bytes, int& error);
};

}  // namespace almacen
