#pragma once

// A disk that fails reads, for the store's tests and its fuzz target: while a DiscoFallido lives,
// SQLite's default file layer is its own unix layer behind a counter, and the store's plain reads
// (almacen::LecturaArchivo) go through the same counter. Reads of the files named (by what they are,
// not by name: a file renamed aside keeps its bad spot, and a file written afterwards lies elsewhere
// on the disk) are counted; the one numbered `fallida` (from 1) fails as a bad sector fails, the
// kernel answering EIO, so that SQLite's unix layer reports what it reports for a real one. With
// Modo::Sector the bytes that read covered stay unreadable (every later read touching them fails
// too, as a bad spot of the disk does); with Modo::Desde every read from that one on fails.
#include <fcntl.h>
#include <sqlite3.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <cstring>
#include <filesystem>
#include <string>
#include <utility>
#include <vector>

#include "plataforma/almacen/LecturaArchivo.h"

namespace comun {

class DiscoFallido {
  public:
    enum class Modo { Sector, Desde };

    // `fallida` 0 counts reads and fails none. Files of `archivos` that do not exist are left out.
    DiscoFallido(const std::vector<std::filesystem::path>& archivos, long fallida, Modo modo = Modo::Sector) {
        auto& e = estado();
        e = Estado{};
        for (const auto& a : archivos) {
            struct stat st {};
            if (::stat(a.c_str(), &st) != 0)
                continue;
            e.archivos.push_back({st.st_dev, st.st_ino});
            // Held open, a file deleted meanwhile keeps its inode: a file written afterwards never
            // takes its number, and so never its bad spot.
            fds_.push_back(::open(a.c_str(), O_RDONLY | O_CLOEXEC));
        }
        e.fallida = fallida;
        e.modo = modo;
        e.unix = sqlite3_vfs_find("unix");
        vfs_ = *e.unix;
        vfs_.szOsFile = static_cast<int>(sizeof(Archivo)) + e.unix->szOsFile;
        vfs_.zName = "dq-disco-fallido";
        vfs_.pNext = nullptr;
        vfs_.xOpen = abrir;
        sqlite3_vfs_register(&vfs_, 1);
        almacen::LecturaArchivo::sustituir(leerPlano);
    }
    ~DiscoFallido() {
        almacen::LecturaArchivo::sustituir(nullptr);
        sqlite3_vfs_unregister(&vfs_);
        sqlite3_vfs_register(estado().unix, 1);
        for (const int fd : fds_)
            if (fd >= 0)
                ::close(fd);
    }
    DiscoFallido(const DiscoFallido&) = delete;
    DiscoFallido& operator=(const DiscoFallido&) = delete;

    // Reads of the chosen files so far, and whether one failed.
    long lecturas() const { return estado().lecturas; }
    bool fallo() const { return estado().fallos > 0; }

  private:
    using Identidad = std::pair<dev_t, ino_t>;
    struct Estado {
        std::vector<Identidad> archivos;
        long fallida = 0;
        Modo modo = Modo::Sector;
        long lecturas = 0;
        long fallos = 0;
        sqlite3_vfs* unix = nullptr;
        // The unreadable bytes: file, first byte, end.
        std::vector<std::pair<Identidad, std::pair<long long, long long>>> malos;
    };
    static Estado& estado() {
        static Estado e;
        return e;
    }

    static Identidad identidad(int fd) {
        struct stat st {};
        return ::fstat(fd, &st) == 0 ? Identidad{st.st_dev, st.st_ino} : Identidad{};
    }

    // Whether this read of the file `ruta` fails (and counts it).
    static bool falla(const Identidad& ruta, long long desde, long long bytes) {
        auto& e = estado();
        if (std::find(e.archivos.begin(), e.archivos.end(), ruta) == e.archivos.end())
            return false;
        ++e.lecturas;
        bool mala =
            e.fallida > 0 && (e.lecturas == e.fallida || (e.modo == Modo::Desde && e.lecturas > e.fallida));
        if (e.lecturas == e.fallida && e.modo == Modo::Sector)
            e.malos.push_back({ruta, {desde, desde + std::max(bytes, 1LL)}});
        for (const auto& [archivo, tramo] : e.malos)
            mala = mala || (archivo == ruta && desde < tramo.second && desde + bytes > tramo.first);
        if (mala)
            ++e.fallos;
        return mala;
    }

    static ssize_t leerPlano(int fd, void* bufer, std::size_t bytes, off_t desde) {
        if (falla(identidad(fd), desde, static_cast<long long>(bytes))) {
            errno = EIO;
            return -1;
        }
        return ::pread(fd, bufer, bytes, desde);
    }

    // The system calls SQLite's unix layer reads with, failing as the disk does for one read.
    static ssize_t preadFallido(int, void*, size_t, off_t) {
        errno = EIO;
        return -1;
    }
    static ssize_t pread64Fallido(int, void*, size_t, off64_t) {
        errno = EIO;
        return -1;
    }
    static ssize_t readFallido(int, void*, size_t) {
        errno = EIO;
        return -1;
    }

    struct Archivo {
        sqlite3_file base;
        sqlite3_file* real;
        Identidad ruta;
    };
    static sqlite3_file* real(sqlite3_file* f) { return reinterpret_cast<Archivo*>(f)->real; }

    static int leer(sqlite3_file* f, void* bufer, int bytes, sqlite3_int64 desde) {
        auto* a = reinterpret_cast<Archivo*>(f);
        if (!falla(a->ruta, desde, bytes))
            return a->real->pMethods->xRead(a->real, bufer, bytes, desde);
        sqlite3_vfs* unix = estado().unix;
        unix->xSetSystemCall(unix, "pread", reinterpret_cast<sqlite3_syscall_ptr>(preadFallido));
        unix->xSetSystemCall(unix, "pread64", reinterpret_cast<sqlite3_syscall_ptr>(pread64Fallido));
        unix->xSetSystemCall(unix, "read", reinterpret_cast<sqlite3_syscall_ptr>(readFallido));
        const int r = a->real->pMethods->xRead(a->real, bufer, bytes, desde);
        for (const char* llamada : {"pread", "pread64", "read"})
            unix->xSetSystemCall(unix, llamada, nullptr);
        return r;
    }
    static int cerrar(sqlite3_file* f) {
        sqlite3_file* r = real(f);
        return r->pMethods ? r->pMethods->xClose(r) : SQLITE_OK;
    }
    // Mapped pages would be read without a read call: SQLite reads through xRead instead.
    static int traer(sqlite3_file*, sqlite3_int64, int, void** p) {
        *p = nullptr;
        return SQLITE_OK;
    }
    static int soltar(sqlite3_file*, sqlite3_int64, void*) { return SQLITE_OK; }

    static const sqlite3_io_methods* metodos() {
        static const sqlite3_io_methods m = {
            3,
            cerrar,
            leer,
            [](sqlite3_file* f, const void* b, int n, sqlite3_int64 o) {
                return real(f)->pMethods->xWrite(real(f), b, n, o);
            },
            [](sqlite3_file* f, sqlite3_int64 n) { return real(f)->pMethods->xTruncate(real(f), n); },
            [](sqlite3_file* f, int banderas) { return real(f)->pMethods->xSync(real(f), banderas); },
            [](sqlite3_file* f, sqlite3_int64* n) { return real(f)->pMethods->xFileSize(real(f), n); },
            [](sqlite3_file* f, int n) { return real(f)->pMethods->xLock(real(f), n); },
            [](sqlite3_file* f, int n) { return real(f)->pMethods->xUnlock(real(f), n); },
            [](sqlite3_file* f, int* n) { return real(f)->pMethods->xCheckReservedLock(real(f), n); },
            [](sqlite3_file* f, int op, void* arg) {
                return real(f)->pMethods->xFileControl(real(f), op, arg);
            },
            [](sqlite3_file* f) { return real(f)->pMethods->xSectorSize(real(f)); },
            [](sqlite3_file* f) { return real(f)->pMethods->xDeviceCharacteristics(real(f)); },
            [](sqlite3_file* f, int i, int n, int e, void volatile** p) {
                return real(f)->pMethods->xShmMap(real(f), i, n, e, p);
            },
            [](sqlite3_file* f, int o, int n, int b) {
                return real(f)->pMethods->xShmLock(real(f), o, n, b);
            },
            [](sqlite3_file* f) { real(f)->pMethods->xShmBarrier(real(f)); },
            [](sqlite3_file* f, int borrar) { return real(f)->pMethods->xShmUnmap(real(f), borrar); },
            traer,
            soltar,
        };
        return &m;
    }

    static int abrir(sqlite3_vfs*, sqlite3_filename nombre, sqlite3_file* f, int banderas, int* salida) {
        auto* a = reinterpret_cast<Archivo*>(f);
        a->base.pMethods = nullptr;
        a->real = reinterpret_cast<sqlite3_file*>(a + 1);
        std::memset(a->real, 0, static_cast<std::size_t>(estado().unix->szOsFile));
        a->ruta = {};
        sqlite3_vfs* unix = estado().unix;
        const int r = unix->xOpen(unix, nombre, a->real, banderas, salida);
        struct stat st {};
        if (nombre && ::stat(nombre, &st) == 0)
            a->ruta = {st.st_dev, st.st_ino};
        if (a->real->pMethods)
            a->base.pMethods = metodos();
        return r;
    }

    sqlite3_vfs vfs_{};
    std::vector<int> fds_;
};

}  // namespace comun
