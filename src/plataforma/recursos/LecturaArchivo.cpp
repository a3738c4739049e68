/*
 * Reads a file block by block through one function that also plays the failing disk for tests. The
 * simulation lives in process-wide atomics, armed and disarmed by the lifetime of a FallosLectura.
 * A failure, real or simulated, comes back as an errno beside the bytes read before it.
 */
#include "plataforma/recursos/LecturaArchivo.h"

#include <fcntl.h>
#include <unistd.h>

#include <algorithm>
#include <atomic>

namespace recursos {

namespace {

// Reads left before the simulated disk fails; negative when no test simulates one.
std::atomic<int> lecturasRestantes{-1};
std::atomic<int> errorSimulado{EIO};
std::atomic<int> lecturasFallidas{0};

ssize_t leerBloque(int fd, char* destino, std::size_t n) {
    for (int restantes = lecturasRestantes.load(); restantes >= 0;) {
        if (restantes == 0) {
            lecturasFallidas.fetch_add(1);
            errno = errorSimulado.load();
            return -1;
        }
        // A failed exchange reloads `restantes`, so two threads never take the same read: with 1
        // left, one gets it and the other finds 0.
        if (lecturasRestantes.compare_exchange_weak(restantes, restantes - 1))
            break;
    }
    ssize_t leidos;
    do
        leidos = ::read(fd, destino, n);
    while (leidos < 0 && errno == EINTR);
    return leidos;
}

}  // namespace

LecturaArchivo leerArchivo(const std::string& ruta, std::size_t maximo) {
    LecturaArchivo r;
    const int fd = ::open(ruta.c_str(), O_RDONLY | O_CLOEXEC | O_NOCTTY);
    if (fd < 0) {
        r.error = errno;
        return r;
    }
    constexpr std::size_t kBloque = 4096;
    while (r.bytes.size() < maximo) {
        const std::size_t antes = r.bytes.size();
        const std::size_t pedir = std::min(kBloque, maximo - antes);
        r.bytes.resize(antes + pedir);
        const ssize_t leidos = leerBloque(fd, r.bytes.data() + antes, pedir);
        if (leidos <= 0) {
            r.bytes.resize(antes);
            if (leidos < 0) {
                r.error = errno;
                r.alLeer = true;
            }
            break;
        }
        // A short read does not end the loop: 4096 bytes, then 100, leave 4196, and only a read of
        // 0 marks the end.
        r.bytes.resize(antes + static_cast<std::size_t>(leidos));
    }
    ::close(fd);
    return r;
}

FallosLectura::FallosLectura(int lecturasBuenas, int error) {
    errorSimulado.store(error);
    lecturasFallidas.store(0);
    lecturasRestantes.store(lecturasBuenas < 0 ? 0 : lecturasBuenas);
}

FallosLectura::~FallosLectura() {
    lecturasRestantes.store(-1);
}

int FallosLectura::fallidas() const {
    return lecturasFallidas.load();
}

}  // namespace recursos
