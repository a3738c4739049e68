#pragma once

#include <cerrno>
#include <cstddef>
#include <string>

// Whole-file reads of the user's small files (settings, keychain), by the system's bytes of their
// path. A disk that fails mid-file is an outcome the caller handles, never an exception: a stream
// reader throws from deep inside on a bad sector, and these files must survive one.
namespace recursos {

struct LecturaArchivo {
    std::string bytes;    // what was read, up to the limit asked for
    int error = 0;        // errno of the failed open or read; 0 when read to its end or to the limit
    bool alLeer = false;  // the file opened, then a read of it failed

    bool leido() const { return error == 0; }
    bool noExiste() const { return error == ENOENT; }
    // The disk reported an error: the bytes are not what the file holds, and nothing about the file
    // (damaged, not ours) can be concluded from them.
    bool errorDisco() const { return error != 0 && (alLeer || error == EIO); }
};

// Reads `ruta` from its start, in blocks of a page, until its end or `maximo` bytes. Callers make
// sure it is a regular file first (a FIFO would block).
LecturaArchivo leerArchivo(const std::string& ruta, std::size_t maximo);

// For tests, a disk that goes bad: while one is alive, the first `lecturasBuenas` block reads made
// through leerArchivo (in any thread) succeed and every later one fails with `error`, as a bad
// sector past a file's first blocks would. Not nested.
class FallosLectura {
  public:
    explicit FallosLectura(int lecturasBuenas, int error = EIO);
    ~FallosLectura();
    FallosLectura(const FallosLectura&) = delete;
    FallosLectura& operator=(const FallosLectura&) = delete;

    // Block reads that failed so far.
    int fallidas() const;
};

}  // namespace recursos
