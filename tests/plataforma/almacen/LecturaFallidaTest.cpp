// A user store on a disk that fails to read it: the notice says the file could not be read, not that
// there is no room or that changes cannot be written, and the file is left as it is.
#include <gtest/gtest.h>
#include <sqlite3.h>

#include <cerrno>
#include <cstring>
#include <string>

#include "plataforma/almacen/AlmacenesPrueba.h"
#include "plataforma/almacen/ContextoObjetos.h"
#include "plataforma/almacen/CoordinadorAlmacenes.h"

using namespace almacen;

namespace {

// While alive, the default SQLite VFS is one over the usual one whose reads of a file whose name
// ends with `sufijo` fail as a bad disk sector does: SQLITE_IOERR_READ, with EIO as the system's
// error. Every other call goes to the usual VFS unchanged.
class LecturasFallidas {
  public:
    explicit LecturasFallidas(std::string sufijo) {
        sufijo_() = std::move(sufijo);
        raiz_() = sqlite3_vfs_find(nullptr);
        vfs_ = *raiz_();
        vfs_.iVersion = 2;
        vfs_.szOsFile = static_cast<int>(sizeof(Archivo)) + raiz_()->szOsFile;
        vfs_.zName = "dq-lecturas-fallidas";
        vfs_.pNext = nullptr;
        vfs_.xOpen = abrir;
        vfs_.xGetLastError = ultimoError;
        sqlite3_vfs_register(&vfs_, 1);
    }
    ~LecturasFallidas() {
        sqlite3_vfs_unregister(&vfs_);
        sqlite3_vfs_register(raiz_(), 1);
    }
    LecturasFallidas(const LecturasFallidas&) = delete;
    LecturasFallidas& operator=(const LecturasFallidas&) = delete;

  private:
    struct Archivo {
        sqlite3_file base;
        sqlite3_file* real;
        bool falla;
    };
    static std::string& sufijo_() {
        static std::string s;
        return s;
    }
    static sqlite3_vfs*& raiz_() {
        static sqlite3_vfs* v = nullptr;
        return v;
    }
    static int& errno_() {
        static int e = 0;
        return e;
    }
    static sqlite3_file* real(sqlite3_file* f) { return reinterpret_cast<Archivo*>(f)->real; }

    static int abrir(sqlite3_vfs*, const char* nombre, sqlite3_file* f, int banderas, int* salida) {
        auto* a = reinterpret_cast<Archivo*>(f);
        a->real = reinterpret_cast<sqlite3_file*>(a + 1);
        const std::string n = nombre ? nombre : "";
        const std::string& s = sufijo_();
        a->falla = n.size() >= s.size() && n.compare(n.size() - s.size(), s.size(), s) == 0;
        const int rc = raiz_()->xOpen(raiz_(), nombre, a->real, banderas, salida);
        f->pMethods = a->real->pMethods ? &metodos : nullptr;
        return rc;
    }
    static int ultimoError(sqlite3_vfs*, int n, char* texto) {
        if (errno_() != 0) {
            const int e = errno_();
            errno_() = 0;
            if (n > 0 && texto)
                std::strncpy(texto, std::strerror(e), static_cast<std::size_t>(n - 1));
            return e;
        }
        return raiz_()->xGetLastError(raiz_(), n, texto);
    }
    static int leer(sqlite3_file* f, void* datos, int n, sqlite3_int64 desde) {
        if (reinterpret_cast<Archivo*>(f)->falla) {
            errno_() = EIO;
            return SQLITE_IOERR_READ;
        }
        return real(f)->pMethods->xRead(real(f), datos, n, desde);
    }
    static int cerrar(sqlite3_file* f) { return real(f)->pMethods->xClose(real(f)); }
    static int escribir(sqlite3_file* f, const void* d, int n, sqlite3_int64 o) {
        return real(f)->pMethods->xWrite(real(f), d, n, o);
    }
    static int truncar(sqlite3_file* f, sqlite3_int64 t) { return real(f)->pMethods->xTruncate(real(f), t); }
    static int sincronizar(sqlite3_file* f, int b) { return real(f)->pMethods->xSync(real(f), b); }
    static int tamano(sqlite3_file* f, sqlite3_int64* t) { return real(f)->pMethods->xFileSize(real(f), t); }
    static int bloquear(sqlite3_file* f, int b) { return real(f)->pMethods->xLock(real(f), b); }
    static int desbloquear(sqlite3_file* f, int b) { return real(f)->pMethods->xUnlock(real(f), b); }
    static int reservado(sqlite3_file* f, int* r) {
        return real(f)->pMethods->xCheckReservedLock(real(f), r);
    }
    static int control(sqlite3_file* f, int op, void* a) {
        return real(f)->pMethods->xFileControl(real(f), op, a);
    }
    static int sector(sqlite3_file* f) { return real(f)->pMethods->xSectorSize(real(f)); }
    static int caracteristicas(sqlite3_file* f) { return real(f)->pMethods->xDeviceCharacteristics(real(f)); }
    static int mapaShm(sqlite3_file* f, int i, int t, int b, void volatile** p) {
        return real(f)->pMethods->xShmMap(real(f), i, t, b, p);
    }
    static int bloqueoShm(sqlite3_file* f, int o, int n, int b) {
        return real(f)->pMethods->xShmLock(real(f), o, n, b);
    }
    static void barreraShm(sqlite3_file* f) { real(f)->pMethods->xShmBarrier(real(f)); }
    static int soltarShm(sqlite3_file* f, int b) { return real(f)->pMethods->xShmUnmap(real(f), b); }

    static inline const sqlite3_io_methods metodos = {
        2,          cerrar,      leer,      escribir, truncar, sincronizar,     tamano,
        bloquear,   desbloquear, reservado, control,  sector,  caracteristicas, mapaShm,
        bloqueoShm, barreraShm,  soltarShm, nullptr,  nullptr};

    sqlite3_vfs vfs_{};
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
