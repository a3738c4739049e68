/*
 * Reads files through POSIX descriptors and reports failures as return values, with an errno where
 * the method has a place for it. Each method that takes a path opens it with Descriptor, which
 * closes it on every way out, and reads through leer, the one place that picks between pread and
 * the substitute set by sustituir.
 */
#include "plataforma/almacen/LecturaArchivo.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <cstring>
#include <vector>

namespace almacen {

namespace {

LecturaArchivo::Llamada llamada_ = nullptr;

// Closes the file when it goes out of scope.
struct Descriptor {
    explicit Descriptor(const std::filesystem::path& ruta) : fd(::open(ruta.c_str(), O_RDONLY | O_CLOEXEC)) {}
    ~Descriptor() {
        if (fd >= 0)
            ::close(fd);
    }
    Descriptor(const Descriptor&) = delete;
    Descriptor& operator=(const Descriptor&) = delete;
    int fd;
};

}  // namespace

void LecturaArchivo::sustituir(Llamada llamada) {
    llamada_ = llamada;
}

ssize_t LecturaArchivo::leer(int fd, void* bufer, std::size_t bytes, off_t desde) {
    auto* destino = static_cast<char*>(bufer);
    std::size_t hechos = 0;
    // One call may give fewer bytes than asked, so the rest is requested from the advanced offset
    // until the buffer is full or 0 marks the end of the file.
    while (hechos < bytes) {
        const off_t donde = desde + static_cast<off_t>(hechos);
        const ssize_t n = llamada_ ? llamada_(fd, destino + hechos, bytes - hechos, donde)
                                   : ::pread(fd, destino + hechos, bytes - hechos, donde);
        if (n < 0 && errno == EINTR)
            continue;
        // An error after some bytes still gives -1: the count is lost, though those bytes are
        // already in the buffer.
        if (n < 0)
            return -1;
        if (n == 0)
            break;
        hechos += static_cast<std::size_t>(n);
    }
    return static_cast<ssize_t>(hechos);
}

bool LecturaArchivo::leerInicio(const std::filesystem::path& ruta, std::size_t bytes, std::string& salida,
                                int& error) {
    error = 0;
    salida.clear();
    const Descriptor f(ruta);
    if (f.fd < 0) {
        error = errno;
        return false;
    }
    salida.resize(bytes);
    const ssize_t n = leer(f.fd, salida.data(), bytes, 0);
    if (n < 0) {
        // Copied first, because closing the file on return may change errno.
        error = errno;
        salida.clear();
        return false;
    }
    salida.resize(static_cast<std::size_t>(n));
    return true;
}

bool LecturaArchivo::leerLoQueSePueda(const std::filesystem::path& ruta, std::string& salida, int& error,
                                      std::size_t maximo) {
    constexpr std::size_t kBloque = 1 << 16;
    constexpr std::size_t kTrozo = 512;  // a disk's sector: what one bad spot costs
    constexpr int kFallosMaximos = 64;
    error = 0;
    salida.clear();
    const Descriptor f(ruta);
    struct stat estado {};
    if (f.fd < 0 || ::fstat(f.fd, &estado) != 0) {
        error = errno;
        return false;
    }
    // A negative size would turn into a huge one when made unsigned.
    const auto tamano = static_cast<std::size_t>(std::max<off_t>(estado.st_size, 0));
    // Checked before the buffer is allocated, so an oversized file costs no memory.
    if (tamano > maximo) {
        error = EFBIG;
        return false;
    }
    salida.assign(tamano, '\0');
    int fallos = 0;
    // Keeps the first errno only; EIO stands in when the failed read left errno at 0, so `error`
    // is never 0 after a failure.
    const auto fallar = [&] {
        if (error == 0)
            error = errno ? errno : EIO;
        ++fallos;
    };
    // A failed block counts as one failure and each failed sector in it as another: a 65536-byte
    // block with one bad sector takes 128 sector reads and adds 2 towards the limit of 64.
    for (std::size_t inicio = 0; inicio < tamano && fallos < kFallosMaximos; inicio += kBloque) {
        const std::size_t largo = std::min(kBloque, tamano - inicio);
        if (leer(f.fd, salida.data() + inicio, largo, static_cast<off_t>(inicio)) >= 0)
            continue;
        // The block holds a spot the disk cannot read: each sector of it on its own, the
        // unreadable ones left as zeros.
        fallar();
        for (std::size_t s = inicio; s < inicio + largo && fallos < kFallosMaximos; s += kTrozo) {
            // The last piece may be shorter: 1000 bytes are read as 512 and 488.
            const std::size_t n = std::min(kTrozo, inicio + largo - s);
            if (leer(f.fd, salida.data() + s, n, static_cast<off_t>(s)) < 0) {
                // The failed read may have filled part of the sector before it stopped.
                std::memset(salida.data() + s, 0, n);
                fallar();
            }
        }
    }
    return true;
}

bool LecturaArchivo::seLee(const std::filesystem::path& ruta, int& error, std::size_t maximo) {
    error = 0;
    const Descriptor f(ruta);
    if (f.fd < 0) {
        error = errno;
        return false;
    }
    std::vector<char> bufer(1 << 16);
    // Reads go in whole blocks, so a `maximo` of 70000 makes two reads, at 0 and 65536.
    for (std::size_t desde = 0; desde < maximo; desde += bufer.size()) {
        const ssize_t n = leer(f.fd, bufer.data(), bufer.size(), static_cast<off_t>(desde));
        if (n < 0) {
            error = errno ? errno : EIO;
            return false;
        }
        // leer comes back short only at the end of the file.
        if (n < static_cast<ssize_t>(bufer.size()))
            break;
    }
    return true;
}

bool LecturaArchivo::mismoContenido(const std::filesystem::path& a, const std::filesystem::path& b) {
    const Descriptor fa(a), fb(b);
    struct stat ea {
    }, eb{};
    if (fa.fd < 0 || fb.fd < 0 || ::fstat(fa.fd, &ea) != 0 || ::fstat(fb.fd, &eb) != 0 ||
        ea.st_size != eb.st_size)
        return false;
    std::vector<char> ba(1 << 16), bb(1 << 16);
    for (off_t desde = 0;; desde += static_cast<off_t>(ba.size())) {
        const ssize_t na = leer(fa.fd, ba.data(), ba.size(), desde);
        const ssize_t nb = leer(fb.fd, bb.data(), bb.size(), desde);
        if (na < 0 || nb < 0 || na != nb || !std::equal(ba.begin(), ba.begin() + na, bb.begin()))
            return false;
        // A file of exactly 65536 bytes needs a second round, which reads 0 bytes from both and
        // ends here.
        if (na < static_cast<ssize_t>(ba.size()))
            return true;
    }
}

}  // namespace almacen
