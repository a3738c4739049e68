#pragma once

#include <filesystem>

namespace almacen {

// Why a file could not be copied: whether reading it or writing the copy failed, and the errno.
struct FalloArchivo {
    bool alLeer = false;
    int error = 0;
};

// Keeping a user store aside, never deleting it: a damaged file is copied ".corrupto-<date>" byte
// for byte, once per damaged file (a run ended part-way leaves a copy the next run finds, never a
// second one nor a half-written one posing as whole), and the side files SQLite keeps beside a
// store go with the file they belong to.
class CopiaAparte {
  public:
    // A free name beside `ruta` for a file set aside now: ".corrupto-<UTC date>", then "-2", "-3"...
    static std::filesystem::path rutaApartada(const std::filesystem::path& ruta);
    // Copies the damaged file byte for byte under a ".parcial" name, flushed to the disk, and
    // renames it to `destino` only once whole: a run ended mid-copy leaves no empty copy posing as
    // the user's. On failure `fallo` says whether reading the file or writing the copy failed, and
    // why.
    static bool copiar(const std::filesystem::path& ruta, const std::filesystem::path& destino,
                       FalloArchivo& fallo);
    // A copy aside of the file at `ruta` already made, byte for byte the file as it is now: what a
    // run ended between copying the file and replacing it leaves. Empty when there is none.
    static std::filesystem::path copiaIgual(const std::filesystem::path& ruta);
    // Moves the side files beside `ruta` to the same names beside `destino`: a file set aside keeps
    // its pending write, and the fresh store started at `ruta` never plays back one that is not its
    // own.
    static void apartarLaterales(const std::filesystem::path& ruta, const std::filesystem::path& destino);
    // Removes the ".parcial" copies of `ruta` a run ended mid-copy left.
    static void limpiarAMedias(const std::filesystem::path& ruta);
    // Moves aside, unopened, whatever beside `ruta` in a side file's place is not a regular file
    // (a FIFO would block SQLite's look for a journal for ever). False when one cannot be moved.
    static bool apartarNoRegulares(const std::filesystem::path& ruta);
    // Copies the store at `ruta` (where a link leads) and its journal aside, byte for byte, before
    // the journal is played back; answers the copy's path (its journal beside it), or an empty
    // path when either could not be copied (nothing is left then, and `fallo` says why). A copy of
    // this same store a try ended part-way left is the copy: a second try leaves no second one.
    static std::filesystem::path guardarConDiario(const std::filesystem::path& ruta, FalloArchivo& fallo);
    // Whether two files hold the same bytes.
    static bool mismoContenido(const std::filesystem::path& a, const std::filesystem::path& b);
};

}  // namespace almacen
