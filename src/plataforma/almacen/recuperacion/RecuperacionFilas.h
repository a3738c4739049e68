#pragma once

#include <filesystem>
#include <string>
#include <utility>
#include <vector>

struct sqlite3;

namespace almacen {

struct Entidad;

// The two readers that take the rows still readable out of a damaged user store, each keeping what
// the other misses: SQLite's own walk of each table's tree, which knows which rows are live, and a
// reader of the file's pages, which reaches the leaves a damaged root page, interior page or page 1
// no longer leads to. Rows already copied are not copied twice (both insert by rowid).
class RecuperacionFilas {
  public:
    // Copies every row of `e` that `origen` can still read through its tree into the same table of
    // `destino`, with the columns the old table has, and returns how many were copied. A damaged
    // page ends a scan in rowid order; the scan then seeks past it (doubling the jump until a seek
    // reads a whole row, then halving back to the first rowid from which one does) and goes on from that
    // rowid itself, so the first row after the damage is kept too.
    // `errorLectura` (when given) takes the errno of a read of `origen` that the disk failed.
    static int porArbol(sqlite3* origen, sqlite3* destino, const Entidad& e, int* errorLectura = nullptr);
    // Whether a row of a user table that `origen` can read is missing from `destino` (by rowid).
    static bool faltanFilas(sqlite3* origen, sqlite3* destino);
    // Copies into `destino` every row of the user tables found on the intact table leaves of the
    // file at `ruta`, whether or not its schema and tree still reach them: a leaf reached from a
    // table's root is that table's; any other leaf goes to the one table all its records fit. Pages
    // on the free list hold deleted rows and are skipped. `origen` (null when SQLite cannot open the
    // file) tells the tables' roots and columns. Adds to `recuperadas` the rows copied per entity.
    // False when the file cannot be read so (too large to hold in memory, or not in UTF-8): the
    // caller then reads through SQLite only.
    // A spot of the file the disk cannot read costs the rows on it, and its errno goes to
    // `errorLectura` (when given).
    static bool porPaginas(const std::filesystem::path& ruta, sqlite3* origen, sqlite3* destino,
                           std::vector<std::pair<std::string, int>>& recuperadas,
                           int* errorLectura = nullptr);
};

}  // namespace almacen
