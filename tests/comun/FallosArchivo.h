#pragma once

// Hostile file conditions for store tests: a disk that takes no byte, a folder the test process
// cannot write even when it runs as root, and a page of an SQLite file overwritten with garbage.
#include <linux/capability.h>
#include <sqlite3.h>
#include <sys/resource.h>
#include <sys/syscall.h>
#include <unistd.h>

#include <csignal>
#include <cstdint>
#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

namespace comun {

// While alive, no file of this process can grow past `bytes` (none by a byte, by default): every
// write that would extend one there fails with EFBIG, as `ulimit -f` makes it (SIGXFSZ is ignored,
// so the write returns an error instead).
class DiscoLleno {
  public:
    explicit DiscoLleno(long bytes = 0) {
        getrlimit(RLIMIT_FSIZE, &antes_);
        senal_ = std::signal(SIGXFSZ, SIG_IGN);
        rlimit lleno = antes_;
        lleno.rlim_cur = static_cast<rlim_t>(bytes);
        activo_ = setrlimit(RLIMIT_FSIZE, &lleno) == 0;
    }
    ~DiscoLleno() { liberar(); }
    DiscoLleno(const DiscoLleno&) = delete;
    DiscoLleno& operator=(const DiscoLleno&) = delete;

    bool activo() const { return activo_; }
    void liberar() {
        if (!activo_)
            return;
        setrlimit(RLIMIT_FSIZE, &antes_);
        std::signal(SIGXFSZ, senal_);
        activo_ = false;
    }

  private:
    rlimit antes_{};
    void (*senal_)(int) = SIG_DFL;
    bool activo_ = false;
};

// While alive, this thread obeys file permissions even as root: the capabilities that override
// them leave its effective set. activo() is false when they could not be dropped (the test should
// then skip); a process that is not root obeys permissions anyway.
class SinPrivilegiosArchivos {
  public:
    SinPrivilegiosArchivos() {
        if (geteuid() != 0) {
            activo_ = true;
            return;
        }
        if (syscall(SYS_capget, &cabecera_, antes_) != 0)
            return;
        __user_cap_data_struct sin[2] = {antes_[0], antes_[1]};
        sin[0].effective &= ~((1u << CAP_DAC_OVERRIDE) | (1u << CAP_DAC_READ_SEARCH) | (1u << CAP_FOWNER));
        restaurar_ = activo_ = syscall(SYS_capset, &cabecera_, sin) == 0;
    }
    ~SinPrivilegiosArchivos() {
        if (restaurar_)
            syscall(SYS_capset, &cabecera_, antes_);
    }
    SinPrivilegiosArchivos(const SinPrivilegiosArchivos&) = delete;
    SinPrivilegiosArchivos& operator=(const SinPrivilegiosArchivos&) = delete;

    bool activo() const { return activo_; }

  private:
    __user_cap_header_struct cabecera_{_LINUX_CAPABILITY_VERSION_3, 0};
    __user_cap_data_struct antes_[2]{};
    bool activo_ = false;
    bool restaurar_ = false;
};

// The leaf pages of one table of an SQLite file, in file order (read through SQLite's dbstat).
inline std::vector<int> paginasHoja(const std::filesystem::path& ruta, const std::string& tabla) {
    std::vector<int> paginas;
    sqlite3* db = nullptr;
    sqlite3_open_v2(ruta.c_str(), &db, SQLITE_OPEN_READONLY, nullptr);
    sqlite3_stmt* st = nullptr;
    sqlite3_prepare_v2(db, "SELECT pageno FROM dbstat WHERE name = ? AND pagetype = 'leaf' ORDER BY pageno",
                       -1, &st, nullptr);
    sqlite3_bind_text(st, 1, tabla.c_str(), -1, SQLITE_TRANSIENT);
    while (sqlite3_step(st) == SQLITE_ROW)
        paginas.push_back(sqlite3_column_int(st, 0));
    sqlite3_finalize(st);
    sqlite3_close(db);
    return paginas;
}

inline int tamanoPagina(const std::filesystem::path& ruta) {
    sqlite3* db = nullptr;
    sqlite3_open_v2(ruta.c_str(), &db, SQLITE_OPEN_READONLY, nullptr);
    sqlite3_stmt* st = nullptr;
    sqlite3_prepare_v2(db, "PRAGMA page_size", -1, &st, nullptr);
    const int tamano = sqlite3_step(st) == SQLITE_ROW ? sqlite3_column_int(st, 0) : 4096;
    sqlite3_finalize(st);
    sqlite3_close(db);
    return tamano;
}

// Overwrites page `pagina` (numbered from 1) with bytes no SQLite page holds.
inline void danarPagina(const std::filesystem::path& ruta, int pagina) {
    const int tamano = tamanoPagina(ruta);
    std::fstream f(ruta, std::ios::in | std::ios::out | std::ios::binary);
    f.seekp(static_cast<std::streamoff>(pagina - 1) * tamano);
    std::uint32_t x = 0x9e3779b9u;
    for (int i = 0; i < tamano; ++i) {
        x ^= x << 13;
        x ^= x >> 17;
        x ^= x << 5;
        f.put(static_cast<char>(x));
    }
}

// Overwrites page `pagina` (numbered from 1) with one byte repeated: zeros as a lost write leaves, 0xFF as
// an erased flash block reads.
inline void rellenarPagina(const std::filesystem::path& ruta, int pagina, char relleno) {
    const int tamano = tamanoPagina(ruta);
    std::fstream f(ruta, std::ios::in | std::ios::out | std::ios::binary);
    f.seekp(static_cast<std::streamoff>(pagina - 1) * tamano);
    f << std::string(static_cast<std::size_t>(tamano), relleno);
}

// The overflow chains of the rows of one table, each one's pages in chain order (through dbstat,
// whose path of an overflow page is its cell's path, "+" and its place in the chain).
inline std::vector<std::vector<int>> cadenasDesborde(const std::filesystem::path& ruta,
                                                     const std::string& tabla) {
    std::vector<std::vector<int>> cadenas;
    sqlite3* db = nullptr;
    sqlite3_open_v2(ruta.c_str(), &db, SQLITE_OPEN_READONLY, nullptr);
    sqlite3_stmt* st = nullptr;
    sqlite3_prepare_v2(
        db, "SELECT pageno, path FROM dbstat WHERE name = ? AND pagetype = 'overflow' ORDER BY path", -1, &st,
        nullptr);
    sqlite3_bind_text(st, 1, tabla.c_str(), -1, SQLITE_TRANSIENT);
    std::string anterior;
    while (sqlite3_step(st) == SQLITE_ROW) {
        const std::string camino = reinterpret_cast<const char*>(sqlite3_column_text(st, 1));
        const std::string celda = camino.substr(0, camino.find('+'));
        if (cadenas.empty() || celda != anterior)
            cadenas.emplace_back();
        anterior = celda;
        cadenas.back().push_back(sqlite3_column_int(st, 0));
    }
    sqlite3_finalize(st);
    sqlite3_close(db);
    return cadenas;
}

// SQLite's quick check of a file: "ok" when it finds nothing wrong.
inline std::string comprobacionRapida(const std::filesystem::path& ruta) {
    sqlite3* db = nullptr;
    sqlite3_open_v2(ruta.c_str(), &db, SQLITE_OPEN_READONLY, nullptr);
    sqlite3_stmt* st = nullptr;
    sqlite3_prepare_v2(db, "PRAGMA quick_check", -1, &st, nullptr);
    std::string r = "error";
    if (sqlite3_step(st) == SQLITE_ROW)
        r = reinterpret_cast<const char*>(sqlite3_column_text(st, 0));
    sqlite3_finalize(st);
    sqlite3_close(db);
    return r;
}

}  // namespace comun
