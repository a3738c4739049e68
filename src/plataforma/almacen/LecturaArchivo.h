#pragma once

#include <sys/types.h>

#include <cstddef>
#include <filesystem>
#include <string>

namespace almacen {

// Every plain read the store layer makes of the user's files (a look at a header or a journal, a
// copy aside, the pages of a damaged store) goes through here: a read the disk fails is an errno to
// act on, never an exception (a standard stream's buffer throws one when the system call fails).
// As SQLite's unix layer lets its system calls be replaced, so does this one, so that a test can
// fail reads the way a bad disk does.
class LecturaArchivo {
  public:
    using Llamada = ssize_t (*)(int fd, void* bufer, std::size_t bytes, off_t desde);
    // Replaces pread for every read below; nullptr puts the system's own back.
    static void sustituir(Llamada llamada);
    // Up to `bytes` from offset `desde`, read until they are all there or the file ends (EINTR
    // retried): how many were read, or -1 with errno set.
    static ssize_t leer(int fd, void* bufer, std::size_t bytes, off_t desde);
    // The first `bytes` of the file (fewer when it is shorter); false with `error` (an errno) when
    // it cannot be opened or read.
    static bool leerInicio(const std::filesystem::path& ruta, std::size_t bytes, std::string& salida,
                           int& error);
    // The whole file, with each block the disk cannot read left as zeros: false only when it cannot be
    // opened; `error` is the errno of the first block that failed (0 when none did). After many
    // failing blocks the rest is given as zeros unread: a dying disk takes long over each.
    // A file larger than `maximo` is not read: false, with `error` EFBIG.
    static bool leerLoQueSePueda(const std::filesystem::path& ruta, std::string& salida, int& error,
                                 std::size_t maximo = std::size_t{256} << 20);
    // Whether the disk reads the file through, up to its first `maximo` bytes (`error`: the errno
    // of the read that failed, or of the open).
    static bool seLee(const std::filesystem::path& ruta, int& error,
                      std::size_t maximo = std::size_t{1} << 30);
    // Whether two files hold the same bytes; false too when either cannot be read.
    static bool mismoContenido(const std::filesystem::path& a, const std::filesystem::path& b);
};

}  // namespace almacen
