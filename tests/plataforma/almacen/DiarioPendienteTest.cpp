// A user store with a hot journal beside it, as a kill mid-save leaves it: opening the store for
// writing plays the journal back. A journal whose own checks pass is rolled back quietly; one that
// fails them is kept first, byte for byte, with its store, and when the playback damages the store or
// loses rows the store held, those rows come back from the kept bytes. Where the pair cannot be kept,
// or the journal cannot be played back in the file, nothing on the disk changes.
#include <gtest/gtest.h>
#include <sqlite3.h>
#include <sys/stat.h>

#include <cerrno>
#include <filesystem>
#include <optional>
#include <string>
#include <vector>

#include "comun/DiscoFallido.h"
#include "comun/FallosArchivo.h"
#include "plataforma/almacen/AlmacenUsuarioPrueba.h"
#include "plataforma/almacen/AlmacenesPrueba.h"
#include "plataforma/almacen/ContextoObjetos.h"
#include "plataforma/almacen/CoordinadorAlmacenes.h"

using namespace almacen;

namespace {

// The journal a save of the store at `ruta` leaves when the process is killed mid-way: every row's
// name rewritten, nothing committed. The store's file itself is left as it was.
std::string diarioDeGuardadoInterrumpido(const std::filesystem::path& ruta) {
    sqlite3* db = nullptr;
    sqlite3_open(ruta.c_str(), &db);
    sqlite3_exec(db,
                 "PRAGMA synchronous = OFF; BEGIN; UPDATE AfinacionesUsuario SET nombre_usuario = "
                 "'a save that never ended ' || rowid",
                 nullptr, nullptr, nullptr);
    const std::string diario = AlmacenesPrueba::leerArchivo(ruta.string() + "-journal");
    sqlite3_exec(db, "ROLLBACK", nullptr, nullptr, nullptr);
    sqlite3_close(db);
    return diario;
}

// The store and its journal as a save killed at one moment leaves them: after SQLite wrote pages of
// the save to the store itself (its cache spilled, the store grown by rows nobody committed), or
// once every page was written and only the journal was still to be deleted.
enum class Momento { PaginasDerramadas, AntesDeBorrarElDiario };

std::string capturaAlmacen_, capturaDiario_;
std::string rutaCaptura_;

int unlinkCapturando(const char* ruta) {
    if (std::string(ruta) == rutaCaptura_ + "-journal") {
        capturaAlmacen_ = AlmacenesPrueba::leerArchivo(rutaCaptura_);
        capturaDiario_ = AlmacenesPrueba::leerArchivo(ruta);
    }
    return ::unlink(ruta);
}

std::pair<std::string, std::string> guardadoMatadoEn(const std::filesystem::path& ruta, Momento momento) {
    sqlite3* db = nullptr;
    sqlite3_open(ruta.c_str(), &db);
    sqlite3_exec(db, "PRAGMA cache_size = 2", nullptr, nullptr, nullptr);
    std::string sql =
        "BEGIN; UPDATE AfinacionesUsuario SET nombre_usuario = 'a save that never ended ' || rowid;";
    for (int i = 0; i < 300; ++i)
        sql += "INSERT INTO AfinacionesUsuario (nombre_usuario) VALUES ('added " + std::to_string(i) + " " +
               std::string(300, 'y') + "');";
    sqlite3_exec(db, sql.c_str(), nullptr, nullptr, nullptr);
    std::pair<std::string, std::string> salida;
    if (momento == Momento::PaginasDerramadas) {
        salida = {AlmacenesPrueba::leerArchivo(ruta),
                  AlmacenesPrueba::leerArchivo(ruta.string() + "-journal")};
        sqlite3_exec(db, "ROLLBACK", nullptr, nullptr, nullptr);
    } else {
        sqlite3_vfs* unix = sqlite3_vfs_find("unix");
        rutaCaptura_ = std::filesystem::canonical(ruta).string();
        unix->xSetSystemCall(unix, "unlink", reinterpret_cast<sqlite3_syscall_ptr>(unlinkCapturando));
        sqlite3_exec(db, "COMMIT", nullptr, nullptr, nullptr);
        unix->xSetSystemCall(unix, "unlink", nullptr);
        salida = {capturaAlmacen_, capturaDiario_};
    }
    sqlite3_close(db);
    return salida;
}

std::vector<std::string> nombres(ContextoObjetos& ctx) {
    std::vector<std::string> salida;
    for (const auto& o : ctx.objetosEntidad("AfinacionesUsuario"))
        salida.push_back(o->texto("nombre_usuario").substr(0, 16));
    return salida;
}

std::vector<std::string> nombresEsperados(const std::string& prefijo, int n) {
    std::vector<std::string> salida;
    for (int i = 1; i <= n; ++i)
        salida.push_back((prefijo + std::to_string(i) + " " + std::string(200, 'x')).substr(0, 16));
    return salida;
}

// A store of `n` tunings named "<prefijo><i> xxx…" and `favoritas` favourites.
std::string almacenDe(const std::string& prefijo, int n, int favoritas) {
    AlmacenesPrueba p;
    p.escribirBase();
    {
        CoordinadorAlmacenes c(p.opciones());
        EXPECT_TRUE(c.abrir()) << c.error();
        ContextoObjetos ctx(c);
        EXPECT_TRUE(ctx.cargar());
        for (int i = 1; i <= n; ++i)
            ctx.insertar("AfinacionesUsuario")
                ->escribir("nombre_usuario", prefijo + std::to_string(i) + " " + std::string(200, 'x'));
        for (int i = 1; i <= favoritas; ++i)
            ctx.insertar("AfinacionesFavoritas")->escribir("id_afinacion", "favorita_" + std::to_string(i));
        EXPECT_TRUE(ctx.guardar()) << ctx.ultimoError();
    }
    return AlmacenesPrueba::leerArchivo(p.rutaUsuario());
}

}  // namespace

TEST(DiarioPendiente, UnDiarioDanadoOAjenoNoCuestaFilasYSeGuardaTalCualEra) {
    const std::string propio = almacenDe("Afinación ", 200, 3);
    const std::string otraCopia = almacenDe("Copia ", 250, 3);
    std::string diario;
    {
        AlmacenesPrueba p;
        AlmacenesPrueba::escribirArchivo(p.rutaUsuario(), propio);
        diario = diarioDeGuardadoInterrumpido(p.rutaUsuario());
    }
    ASSERT_GT(diario.size(), 4096u);
    std::string diarioDanado = diario;
    diarioDanado[16] = diarioDanado[17] = diarioDanado[18] = 0;  // the store's size before the save:
    diarioDanado[19] = 1;                                        // one page
    struct Caso {
        const char* nombre;
        const std::string& almacen;
        const std::string& diario;
        std::vector<std::string> esperados;
    };
    const Caso casos[] = {
        {"journal whose original size is damaged", propio, diarioDanado, nombresEsperados("Afinación ", 200)},
        {"journal of another copy beside a restored backup", otraCopia, diario,
         nombresEsperados("Copia ", 250)},
    };
    for (const auto& caso : casos) {
        AlmacenesPrueba p;
        p.escribirBase();
        AlmacenesPrueba::escribirArchivo(p.rutaUsuario(), caso.almacen);
        AlmacenesPrueba::escribirArchivo(p.rutaUsuario().string() + "-journal", caso.diario);
        {
            CoordinadorAlmacenes c(p.opciones());
            ASSERT_TRUE(c.abrir()) << caso.nombre << ": " << c.error();
            EXPECT_FALSE(c.usuarioEnMemoria()) << caso.nombre;
            EXPECT_EQ(c.claveAviso(), "Aviso usuario recuperado") << caso.nombre << ": " << c.aviso();
            // Both files are kept as they lay before anything was played back.
            ASSERT_FALSE(c.usuarioApartado().empty()) << caso.nombre;
            EXPECT_TRUE(AlmacenesPrueba::leerArchivo(c.usuarioApartado()) == caso.almacen) << caso.nombre;
            EXPECT_TRUE(AlmacenesPrueba::leerArchivo(c.usuarioApartado().string() + "-journal") ==
                        caso.diario)
                << caso.nombre;
            ContextoObjetos ctx(c);
            ASSERT_TRUE(ctx.cargar()) << caso.nombre << ": " << ctx.ultimoError();
            EXPECT_EQ(nombres(ctx), caso.esperados) << caso.nombre;
            EXPECT_EQ(ctx.objetosEntidad("AfinacionesFavoritas").size(), 3u) << caso.nombre;
        }
        CoordinadorAlmacenes c(p.opciones());
        ASSERT_TRUE(c.abrir()) << caso.nombre;
        EXPECT_TRUE(c.aviso().empty()) << caso.nombre << ": " << c.aviso();
        EXPECT_FALSE(std::filesystem::exists(p.rutaUsuario().string() + "-journal")) << caso.nombre;
    }
}

// A damaged original-size field can claim billions of pages: played back, the store would grow to a
// sparse file of that size, which every later read of it then walks. Such a journal is not played back
// at all: the store stays the size it was, with every row it holds, and as with any damaged journal
// whose store lost nothing, the pair kept aside first goes again and nothing is told.
TEST(DiarioPendiente, UnDiarioQueDaAlAlmacenMuchasMasPaginasDeLasQueTieneNoLoAgranda) {
    const std::string propio = almacenDe("Afinación ", 200, 3);
    AlmacenesPrueba p;
    p.escribirBase();
    AlmacenesPrueba::escribirArchivo(p.rutaUsuario(), propio);
    std::string diario = diarioDeGuardadoInterrumpido(p.rutaUsuario());
    ASSERT_GT(diario.size(), 4096u);
    diario[16] = 0;  // 16,384 pages before the save: 64 MiB where the store and journal hold a few
    diario[17] = 0;
    diario[18] = 0x40;
    diario[19] = 0;
    AlmacenesPrueba::escribirArchivo(p.rutaUsuario().string() + "-journal", diario);
    {
        CoordinadorAlmacenes c(p.opciones());
        ASSERT_TRUE(c.abrir()) << c.error();
        EXPECT_FALSE(c.usuarioEnMemoria());
        EXPECT_LE(std::filesystem::file_size(p.rutaUsuario()), propio.size());
        EXPECT_TRUE(c.aviso().empty()) << c.aviso();
        EXPECT_TRUE(c.usuarioApartado().empty());
        std::vector<std::string> archivos;
        for (const auto& f : std::filesystem::directory_iterator(p.rutaUsuario().parent_path()))
            archivos.push_back(f.path().filename().string());
        EXPECT_EQ(archivos, std::vector<std::string>{p.rutaUsuario().filename().string()});
        ContextoObjetos ctx(c);
        ASSERT_TRUE(ctx.cargar()) << ctx.ultimoError();
        EXPECT_EQ(nombres(ctx), nombresEsperados("Afinación ", 200));
        EXPECT_EQ(ctx.objetosEntidad("AfinacionesFavoritas").size(), 3u);
    }
    EXPECT_FALSE(std::filesystem::exists(p.rutaUsuario().string() + "-journal"));
    CoordinadorAlmacenes c(p.opciones());
    ASSERT_TRUE(c.abrir());
    EXPECT_TRUE(c.aviso().empty()) << c.aviso();
}

TEST(DiarioPendiente, UnGuardadoInterrumpidoSeDeshaceSinAvisoNiCopias) {
    // The usual hot journal: played back, it gives the store as it was before the save began, and
    // nothing is kept aside or told.
    const std::string propio = almacenDe("Afinación ", 200, 3);
    AlmacenesPrueba p;
    p.escribirBase();
    AlmacenesPrueba::escribirArchivo(p.rutaUsuario(), propio);
    const std::string diario = diarioDeGuardadoInterrumpido(p.rutaUsuario());
    AlmacenesPrueba::escribirArchivo(p.rutaUsuario().string() + "-journal", diario);
    CoordinadorAlmacenes c(p.opciones());
    ASSERT_TRUE(c.abrir()) << c.error();
    EXPECT_TRUE(c.aviso().empty()) << c.aviso();
    EXPECT_TRUE(c.usuarioApartado().empty());
    ContextoObjetos ctx(c);
    ASSERT_TRUE(ctx.cargar()) << ctx.ultimoError();
    EXPECT_EQ(nombres(ctx), nombresEsperados("Afinación ", 200));
    int restos = 0;
    for (const auto& f : std::filesystem::directory_iterator(p.carpetaUsuario()))
        restos += f.path().filename() != "DudavuQuillfretUsuario.sqlite";
    EXPECT_EQ(restos, 0);
}

TEST(DiarioPendiente, UnGuardadoMatadoTrasEscribirElAlmacenSeDeshaceSinAvisoNiCopias) {
    // The journal's checks pass whatever the save had written already: SQLite's rollback gives the
    // store of the last save, and nothing is told or kept.
    const std::string propio = almacenDe("Afinación ", 200, 3);
    for (const auto momento : {Momento::PaginasDerramadas, Momento::AntesDeBorrarElDiario}) {
        const char* caso =
            momento == Momento::PaginasDerramadas ? "pages spilled" : "before the journal went";
        AlmacenesPrueba p;
        p.escribirBase();
        AlmacenesPrueba::escribirArchivo(p.rutaUsuario(), propio);
        const auto [almacen, diario] = guardadoMatadoEn(p.rutaUsuario(), momento);
        ASSERT_FALSE(diario.empty()) << caso;
        ASSERT_TRUE(almacen != propio) << caso << ": the save wrote nothing to the store";
        AlmacenesPrueba::escribirArchivo(p.rutaUsuario(), almacen);
        AlmacenesPrueba::escribirArchivo(p.rutaUsuario().string() + "-journal", diario);
        CoordinadorAlmacenes c(p.opciones());
        ASSERT_TRUE(c.abrir()) << caso << ": " << c.error();
        EXPECT_TRUE(c.aviso().empty()) << caso << ": " << c.aviso();
        EXPECT_TRUE(c.usuarioApartado().empty()) << caso;
        ContextoObjetos ctx(c);
        ASSERT_TRUE(ctx.cargar()) << caso << ": " << ctx.ultimoError();
        EXPECT_EQ(nombres(ctx), nombresEsperados("Afinación ", 200)) << caso;
        EXPECT_EQ(ctx.objetosEntidad("AfinacionesFavoritas").size(), 3u) << caso;
        EXPECT_EQ(std::distance(std::filesystem::directory_iterator(p.carpetaUsuario()), {}), 1) << caso;
    }
}

TEST(DiarioPendiente, UnDiarioQueSusComprobacionesNoVenDanadoSeGuardaComoEraAntesDeDeshacerse) {
    // A record's check sums only every 200th byte of its page: one bit flipped elsewhere passes every
    // check, and the playback writes a damaged page into a store that was whole. The store and its
    // journal are kept aside as the user had them, not as the playback left them, and the rows the
    // damaged page held come back from the store as it was.
    const std::string propio = almacenDe("Afinación ", 200, 3);
    AlmacenesPrueba p;
    p.escribirBase();
    AlmacenesPrueba::escribirArchivo(p.rutaUsuario(), propio);
    std::string diario = diarioDeGuardadoInterrumpido(p.rutaUsuario());
    ASSERT_GT(diario.size(), 4096u);
    const auto leer32 = [&](std::size_t i) {
        return (static_cast<unsigned>(static_cast<unsigned char>(diario[i])) << 24) |
               (static_cast<unsigned>(static_cast<unsigned char>(diario[i + 1])) << 16) |
               (static_cast<unsigned>(static_cast<unsigned char>(diario[i + 2])) << 8) |
               static_cast<unsigned char>(diario[i + 3]);
    };
    const std::size_t sector = leer32(20), pagina = leer32(24);
    // The first record of a page other than the first: its page's type byte, which no check covers.
    std::size_t registro = sector;
    while (registro + pagina + 8 <= diario.size() && leer32(registro) == 1)
        registro += pagina + 8;
    ASSERT_LE(registro + pagina + 8, diario.size());
    diario[registro + 4] ^= 0x01;
    AlmacenesPrueba::escribirArchivo(p.rutaUsuario().string() + "-journal", diario);
    {
        CoordinadorAlmacenes c(p.opciones());
        ASSERT_TRUE(c.abrir()) << c.error();
        EXPECT_FALSE(c.usuarioEnMemoria());
        EXPECT_EQ(c.claveAviso(), "Aviso usuario recuperado") << c.aviso();
        ASSERT_EQ(c.argumentosAviso().size(), 3u);
        EXPECT_EQ(c.argumentosAviso()[0], "200");
        EXPECT_EQ(c.argumentosAviso()[1], "3");
        ASSERT_FALSE(c.usuarioApartado().empty());
        EXPECT_EQ(c.argumentosAviso()[2], c.usuarioApartado().string());
        EXPECT_TRUE(AlmacenesPrueba::leerArchivo(c.usuarioApartado()) == propio);
        EXPECT_TRUE(AlmacenesPrueba::leerArchivo(c.usuarioApartado().string() + "-journal") == diario);
        EXPECT_EQ(archivosApartados(p.carpetaUsuario()), 2);
        ContextoObjetos ctx(c);
        ASSERT_TRUE(ctx.cargar()) << ctx.ultimoError();
        EXPECT_EQ(nombres(ctx), nombresEsperados("Afinación ", 200));
        EXPECT_EQ(ctx.objetosEntidad("AfinacionesFavoritas").size(), 3u);
    }
    EXPECT_FALSE(std::filesystem::exists(p.rutaUsuario().string() + "-journal"));
    CoordinadorAlmacenes c(p.opciones());
    ASSERT_TRUE(c.abrir()) << c.error();
    EXPECT_TRUE(c.aviso().empty()) << c.aviso();
    EXPECT_EQ(archivosApartados(p.carpetaUsuario()), 2);
}

TEST(DiarioPendiente, UnSectorIlegibleJuntoAUnDiarioSanoNoDejaNadaApartado) {
    // A journal whose checks pass beside a store whose header's application id is damaged: its
    // bytes are kept before the playback, and the repair that follows reads the store again. A bad
    // spot at any read of that start is a read error: the bytes kept go again, as they do after a
    // sound playback, and nothing is left aside.
    std::string propio = almacenDe("Afinación ", 20, 3);
    std::string diario;
    {
        AlmacenesPrueba p;
        AlmacenesPrueba::escribirArchivo(p.rutaUsuario(), propio);
        diario = diarioDeGuardadoInterrumpido(p.rutaUsuario());
    }
    propio[69] ^= 0x04;  // the application id
    const auto preparar = [&](AlmacenesPrueba& p) {
        p.escribirBase();
        AlmacenesPrueba::escribirArchivo(p.rutaUsuario(), propio);
        AlmacenesPrueba::escribirArchivo(p.rutaUsuario().string() + "-journal", diario);
        return std::vector<std::filesystem::path>{p.rutaUsuario(), p.rutaUsuario().string() + "-journal"};
    };
    long lecturas = 0;
    {
        AlmacenesPrueba p;
        comun::DiscoFallido disco(preparar(p), 0);
        CoordinadorAlmacenes c(p.opciones());
        ASSERT_TRUE(c.abrir()) << c.error();
        ASSERT_EQ(c.claveAviso(), "Aviso usuario recuperado") << c.aviso();
        lecturas = disco.lecturas();
    }
    ASSERT_GT(lecturas, 10);
    for (long n = 1; n <= lecturas; ++n) {
        AlmacenesPrueba p;
        {
            comun::DiscoFallido disco(preparar(p), n);
            CoordinadorAlmacenes c(p.opciones());
            ASSERT_TRUE(c.abrir()) << "bad spot at read " << n << ": " << c.error();
            if (!disco.fallo())
                continue;
            EXPECT_TRUE(c.claveAviso() == "Aviso usuario error lectura" ||
                        c.claveAviso() == "Aviso usuario error lectura parcial")
                << "bad spot at read " << n << ": " << c.aviso();
        }
        EXPECT_EQ(archivosApartados(p.carpetaUsuario()), 0) << "bad spot at read " << n;
    }
}

TEST(DiarioPendiente, UnDiarioDanadoQueNoSePuedeApartarNoSeReproduceNiCambiaNada) {
    // No room for the copy aside: the damaged journal is not played back (it would cut the store to
    // one page); the rows are shown read-only from the store as it lies, and the pair stays as it was.
    const std::string propio = almacenDe("Afinación ", 200, 3);
    AlmacenesPrueba p;
    p.escribirBase();
    AlmacenesPrueba::escribirArchivo(p.rutaUsuario(), propio);
    std::string diario = diarioDeGuardadoInterrumpido(p.rutaUsuario());
    diario[16] = diario[17] = diario[18] = 0;
    diario[19] = 1;
    AlmacenesPrueba::escribirArchivo(p.rutaUsuario().string() + "-journal", diario);
    {
        comun::DiscoLleno lleno;
        ASSERT_TRUE(lleno.activo());
        CoordinadorAlmacenes c(p.opciones());
        ASSERT_TRUE(c.abrir()) << c.error();
        EXPECT_EQ(c.claveAviso(), "Aviso usuario diario sin apartar") << c.aviso();
        EXPECT_EQ(c.claveCausaAviso(), "Causa limite tamano");
        ASSERT_EQ(c.argumentosAviso().size(), 4u);
        EXPECT_EQ(c.argumentosAviso()[2], p.carpetaUsuario().string());
        EXPECT_TRUE(c.usuarioSoloLectura());
        ContextoObjetos ctx(c);
        ASSERT_TRUE(ctx.cargar()) << ctx.ultimoError();
        EXPECT_EQ(nombres(ctx), nombresEsperados("Afinación ", 200));
        EXPECT_EQ(ctx.objetosEntidad("AfinacionesFavoritas").size(), 3u);
        ctx.insertar("AfinacionesFavoritas")->escribir("id_afinacion", "standard");
        EXPECT_FALSE(ctx.guardar());
    }
    EXPECT_TRUE(AlmacenesPrueba::leerArchivo(p.rutaUsuario()) == propio);
    EXPECT_TRUE(AlmacenesPrueba::leerArchivo(p.rutaUsuario().string() + "-journal") == diario);
    EXPECT_EQ(std::distance(std::filesystem::directory_iterator(p.carpetaUsuario()), {}), 2);
    // With room again, the pair is kept aside and every row comes back.
    CoordinadorAlmacenes c(p.opciones());
    ASSERT_TRUE(c.abrir()) << c.error();
    EXPECT_EQ(c.claveAviso(), "Aviso usuario recuperado") << c.aviso();
    ContextoObjetos ctx(c);
    ASSERT_TRUE(ctx.cargar());
    EXPECT_EQ(nombres(ctx), nombresEsperados("Afinación ", 200));
}

namespace {

ssize_t escrituraFallida(int, const void*, size_t, off_t) {
    errno = EIO;
    return -1;
}
ssize_t escrituraFallida64(int, const void*, size_t, off64_t) {
    errno = EIO;
    return -1;
}
ssize_t escrituraFallidaSinPosicion(int, const void*, size_t) {
    errno = EIO;
    return -1;
}
int truncadoFallido(int, off_t) {
    errno = EIO;
    return -1;
}

// While alive, SQLite's unix layer fails every write and truncation with EIO, as a disk that fails
// writes does.
struct EscriturasFallidas {
    EscriturasFallidas() {
        unix->xSetSystemCall(unix, "pwrite", reinterpret_cast<sqlite3_syscall_ptr>(escrituraFallida));
        unix->xSetSystemCall(unix, "pwrite64", reinterpret_cast<sqlite3_syscall_ptr>(escrituraFallida64));
        unix->xSetSystemCall(unix, "write",
                             reinterpret_cast<sqlite3_syscall_ptr>(escrituraFallidaSinPosicion));
        unix->xSetSystemCall(unix, "ftruncate", reinterpret_cast<sqlite3_syscall_ptr>(truncadoFallido));
    }
    ~EscriturasFallidas() {
        for (const char* llamada : {"pwrite", "pwrite64", "write", "ftruncate"})
            unix->xSetSystemCall(unix, llamada, nullptr);
    }
    sqlite3_vfs* unix = sqlite3_vfs_find("unix");
};

}  // namespace

TEST(DiarioPendiente, UnDiarioQueNoSePuedeDeshacerEnElArchivoSeDeshaceEnMemoria) {
    // A folder remounted read-only after the kill, or a disk that fails writes: the rollback is made in
    // memory, the tunings of the last save are shown read-only with the real cause, and the next start,
    // the disk writable again, rolls the file back as usual.
    const std::string propio = almacenDe("Afinación ", 200, 3);
    struct Caso {
        const char* nombre;
        bool soloLectura;
        const char* causa;
    };
    for (const Caso& caso : {Caso{"read-only folder and file", true, "Causa solo lectura"},
                             Caso{"writes failing", false, "Causa error escritura"}}) {
        AlmacenesPrueba p;
        p.escribirBase();
        AlmacenesPrueba::escribirArchivo(p.rutaUsuario(), propio);
        const auto [almacen, diario] = guardadoMatadoEn(p.rutaUsuario(), Momento::AntesDeBorrarElDiario);
        AlmacenesPrueba::escribirArchivo(p.rutaUsuario(), almacen);
        AlmacenesPrueba::escribirArchivo(p.rutaUsuario().string() + "-journal", diario);
        const auto permisos = std::filesystem::status(p.carpetaUsuario()).permissions();
        {
            std::optional<comun::SinPrivilegiosArchivos> sinPrivilegios;
            std::optional<EscriturasFallidas> escrituras;
            if (caso.soloLectura) {
                chmod(p.rutaUsuario().c_str(), 0444);
                chmod(p.carpetaUsuario().c_str(), 0555);
                sinPrivilegios.emplace();
                if (!sinPrivilegios->activo()) {
                    std::filesystem::permissions(p.carpetaUsuario(), permisos);
                    GTEST_SKIP() << "file permissions cannot be enforced on this process";
                }
            } else {
                escrituras.emplace();
            }
            CoordinadorAlmacenes c(p.opciones());
            ASSERT_TRUE(c.abrir()) << caso.nombre << ": " << c.error();
            EXPECT_EQ(c.claveAviso(), "Aviso usuario diario sin deshacer")
                << caso.nombre << ": " << c.aviso();
            EXPECT_EQ(c.claveCausaAviso(), caso.causa) << caso.nombre;
            EXPECT_TRUE(c.usuarioSoloLectura()) << caso.nombre;
            ContextoObjetos ctx(c);
            ASSERT_TRUE(ctx.cargar()) << caso.nombre << ": " << ctx.ultimoError();
            EXPECT_EQ(nombres(ctx), nombresEsperados("Afinación ", 200)) << caso.nombre;
            EXPECT_EQ(ctx.objetosEntidad("AfinacionesFavoritas").size(), 3u) << caso.nombre;
        }
        std::filesystem::permissions(p.carpetaUsuario(), permisos);
        chmod(p.rutaUsuario().c_str(), 0644);
        EXPECT_TRUE(AlmacenesPrueba::leerArchivo(p.rutaUsuario()) == almacen) << caso.nombre;
        EXPECT_TRUE(AlmacenesPrueba::leerArchivo(p.rutaUsuario().string() + "-journal") == diario)
            << caso.nombre;
        EXPECT_EQ(std::distance(std::filesystem::directory_iterator(p.carpetaUsuario()), {}), 2)
            << caso.nombre;
        CoordinadorAlmacenes c(p.opciones());
        ASSERT_TRUE(c.abrir()) << caso.nombre << ": " << c.error();
        EXPECT_TRUE(c.aviso().empty()) << caso.nombre << ": " << c.aviso();
        ContextoObjetos ctx(c);
        ASSERT_TRUE(ctx.cargar());
        EXPECT_EQ(nombres(ctx), nombresEsperados("Afinación ", 200)) << caso.nombre;
    }
}

TEST(DiarioPendiente, UnSegundoIntentoTrasMorirAMitadDeApartarReutilizaLaPrimeraCopia) {
    // A kill after the store's copy aside, before its journal's, left that copy alone: the next start
    // keeps the pair under that copy's name, and no second copy of the store is left beside it.
    const std::string propio = almacenDe("Afinación ", 200, 3);
    AlmacenesPrueba p;
    p.escribirBase();
    AlmacenesPrueba::escribirArchivo(p.rutaUsuario(), propio);
    std::string diario = diarioDeGuardadoInterrumpido(p.rutaUsuario());
    diario[16] = diario[17] = diario[18] = 0;
    diario[19] = 1;
    AlmacenesPrueba::escribirArchivo(p.rutaUsuario().string() + "-journal", diario);
    const std::filesystem::path primera = p.rutaUsuario().string() + ".corrupto-20250101-000000";
    AlmacenesPrueba::escribirArchivo(primera, propio);
    CoordinadorAlmacenes c(p.opciones());
    ASSERT_TRUE(c.abrir()) << c.error();
    EXPECT_EQ(c.usuarioApartado(), primera) << c.aviso();
    EXPECT_TRUE(AlmacenesPrueba::leerArchivo(primera.string() + "-journal") == diario);
    EXPECT_EQ(archivosApartados(p.carpetaUsuario()), 2);  // the store's copy and its journal's
}
