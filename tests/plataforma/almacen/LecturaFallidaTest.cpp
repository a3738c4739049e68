// A user store on a disk that fails to read it: the notice says the file could not be read, not that
// there is no room or that changes cannot be written, and the file is left as it is.
#include <gtest/gtest.h>
#include <sqlite3.h>

#include <unistd.h>

#include <cerrno>
#include <cstring>
#include <string>

#include "plataforma/almacen/AlmacenesPrueba.h"
#include "plataforma/almacen/ContextoObjetos.h"
#include "plataforma/almacen/CoordinadorAlmacenes.h"

using namespace almacen;

namespace {

// While alive, SQLite's own unix file layer reads the files whose name ends with `sufijo` from a disk
// that fails as a bad sector does: its system calls for reading return -1 with EIO, and the layer
// turns that into whatever code it gives for it. Every other file reads as usual.
class LecturasFallidas {
  public:
    explicit LecturasFallidas(std::string sufijo) {
        sufijo_() = std::move(sufijo);
        unix_ = sqlite3_vfs_find("unix");
        unix_->xSetSystemCall(unix_, "pread", reinterpret_cast<sqlite3_syscall_ptr>(leerEn));
        unix_->xSetSystemCall(unix_, "pread64", reinterpret_cast<sqlite3_syscall_ptr>(leerEn64));
        unix_->xSetSystemCall(unix_, "read", reinterpret_cast<sqlite3_syscall_ptr>(leer));
    }
    ~LecturasFallidas() {
        for (const char* llamada : {"pread", "pread64", "read"})
            unix_->xSetSystemCall(unix_, llamada, nullptr);  // back to the system's own
    }
    LecturasFallidas(const LecturasFallidas&) = delete;
    LecturasFallidas& operator=(const LecturasFallidas&) = delete;

  private:
    static std::string& sufijo_() {
        static std::string s;
        return s;
    }
    static bool falla(int fd) {
        char nombre[4096];
        const std::string enlace = "/proc/self/fd/" + std::to_string(fd);
        const ssize_t n = readlink(enlace.c_str(), nombre, sizeof nombre - 1);
        if (n <= 0)
            return false;
        const std::string ruta(nombre, static_cast<std::size_t>(n));
        const std::string& s = sufijo_();
        if (ruta.size() < s.size() || ruta.compare(ruta.size() - s.size(), s.size(), s) != 0)
            return false;
        errno = EIO;
        return true;
    }
    static ssize_t leerEn(int fd, void* b, size_t n, off_t o) {
        return falla(fd) ? -1 : ::pread(fd, b, n, o);
    }
    static ssize_t leerEn64(int fd, void* b, size_t n, off64_t o) {
        return falla(fd) ? -1 : ::pread64(fd, b, n, o);
    }
    static ssize_t leer(int fd, void* b, size_t n) { return falla(fd) ? -1 : ::read(fd, b, n); }

    sqlite3_vfs* unix_ = nullptr;
};

}  // namespace

TEST(LecturaFallida, UnAlmacenQueElDiscoNoPuedeLeerSeDiceAsiYQuedaIntacto) {
    AlmacenesPrueba p;
    p.escribirBase();
    {
        CoordinadorAlmacenes c(p.opciones());
        ASSERT_TRUE(c.abrir()) << c.error();
        ContextoObjetos ctx(c);
        ASSERT_TRUE(ctx.cargar());
        ctx.insertar("AfinacionesUsuario")->escribir("nombre_usuario", "Mía");
        ASSERT_TRUE(ctx.guardar()) << ctx.ultimoError();
    }
    const std::string antes = AlmacenesPrueba::leerArchivo(p.rutaUsuario());
    {
        LecturasFallidas fallan("/DudavuQuillfretUsuario.sqlite");
        CoordinadorAlmacenes c(p.opciones());
        ASSERT_TRUE(c.abrir()) << c.error();
        EXPECT_TRUE(c.usuarioEnMemoria());
        EXPECT_TRUE(c.usuarioApartado().empty());  // an I/O error never sets a store aside
        EXPECT_EQ(c.claveAviso(), "Aviso usuario error lectura") << c.aviso();
        EXPECT_EQ(c.argumentosAviso(), std::vector<std::string>{p.rutaUsuario().string()});
        ContextoObjetos ctx(c);
        EXPECT_TRUE(ctx.cargar()) << ctx.ultimoError();
    }
    EXPECT_TRUE(AlmacenesPrueba::leerArchivo(p.rutaUsuario()) == antes);
    // The disk mended, the next start reads the store as ever.
    CoordinadorAlmacenes c(p.opciones());
    ASSERT_TRUE(c.abrir()) << c.error();
    EXPECT_TRUE(c.aviso().empty()) << c.aviso();
}
