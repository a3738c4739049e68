/*
 * Drives a CoordinadorAlmacenes over stores that AlmacenesPrueba lays out in its own folder: a
 * base store that is opened for reading, and a user's store that may be missing, old, locked,
 * damaged or unwritable. The usual path is to write the base store first, put the user's file or
 * folder in some state, call abrir(), and then check the flags, the notice and what is on disk. A
 * ContextoObjetos loaded over the open coordinator shows which rows really come through. An
 * unusable base store makes abrir() fail, while trouble with the user's store lets it succeed with
 * a read-only or in-memory store and a notice. Tests that change permissions, limits or the
 * environment put them back, as these outlast the coordinator.
 */
#include <fcntl.h>
#include <gtest/gtest.h>
#include <sqlite3.h>
#include <sys/file.h>
#include <sys/resource.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

#include <csignal>
#include <optional>
#include <set>

#include "comun/FallosArchivo.h"
#include "plataforma/almacen/AlmacenUsuarioPrueba.h"
#include "plataforma/almacen/AlmacenesPrueba.h"
#include "plataforma/almacen/ContextoObjetos.h"
#include "plataforma/almacen/ControladorResultados.h"
#include "plataforma/almacen/CoordinadorAlmacenes.h"

using namespace almacen;

namespace {

int esperaOcupado(sqlite3* db) {
    sqlite3_stmt* st = nullptr;
    sqlite3_prepare_v2(db, "PRAGMA busy_timeout", -1, &st, nullptr);
    const int ms = sqlite3_step(st) == SQLITE_ROW ? sqlite3_column_int(st, 0) : -1;
    sqlite3_finalize(st);
    return ms;
}

}  // namespace

TEST(CoordinadorAlmacenes, PrimerArranqueCreaElAlmacenDeUsuarioVacio) {
    AlmacenesPrueba p;
    p.escribirBase();
    // Fixes the premise: the file found after abrir() can then only have been made by it.
    ASSERT_FALSE(std::filesystem::exists(p.rutaUsuario()));
    CoordinadorAlmacenes c(p.opciones());
    ASSERT_TRUE(c.abrir()) << c.error();
    EXPECT_TRUE(std::filesystem::exists(p.rutaUsuario()));
    EXPECT_TRUE(c.aviso().empty());
    EXPECT_TRUE(c.usuarioApartado().empty());
    // The version is read from the path, not from the coordinator, so it shows what reached the
    // file.
    EXPECT_EQ(versionDe(p.rutaUsuario()), CoordinadorAlmacenes::versionUsuario());

    ContextoObjetos ctx(c);
    ASSERT_TRUE(ctx.cargar()) << ctx.ultimoError();
    // Running the fetch and finding nothing are checked apart, so a fetch that failed cannot pass
    // for an empty store.
    for (const char* entidad : {"AfinacionesUsuario", "AfinacionesFavoritas"}) {
        ControladorResultados<> r(ctx, {entidad, {}, {{"identificador"}}, "", 0, ""});
        ASSERT_TRUE(r.ejecutar()) << r.error();
        EXPECT_TRUE(r.objetos().empty()) << entidad;
    }
    // Loading and querying must not count as edits, or a first start would already have something
    // to save.
    EXPECT_FALSE(ctx.tieneCambios());
}

TEST(CoordinadorAlmacenes, LaCarpetaDelUsuarioSeCreaSiFalta) {
    AlmacenesPrueba p;
    p.escribirBase();
    auto opciones = p.opciones();
    // Two levels are missing, so creating just the last folder would not be enough.
    opciones.carpetaUsuario = p.carpeta() / "a" / "b";
    CoordinadorAlmacenes c(opciones);
    ASSERT_TRUE(c.abrir()) << c.error();
    EXPECT_TRUE(std::filesystem::exists(opciones.carpetaUsuario / "DudavuQuillfretUsuario.sqlite"));
}

TEST(CoordinadorAlmacenes, UnAlmacenBaseInutilizableEsUnFalloClaro) {
    // One way to spoil the base store. preparar sets up the file, and mensaje is a fragment that
    // error() must contain; for the last two cases it is the name of the table or column that is
    // missing.
    struct Caso {
        const char* nombre;
        std::function<void(AlmacenesPrueba&)> preparar;
        const char* mensaje;
    };
    // The cases go from no file at all to a single lost column. The empty file matters because
    // SQLite itself accepts a zero-byte file as an empty database, so the refusal has to come from
    // the coordinator's own checks.
    const std::vector<Caso> casos = {
        {"missing", [](AlmacenesPrueba&) {}, "not found"},
        {"not a database",
         [](AlmacenesPrueba& p) { AlmacenesPrueba::escribirArchivo(p.rutaBase(), std::string(4096, 'x')); },
         "unreadable"},
        {"empty file", [](AlmacenesPrueba& p) { AlmacenesPrueba::escribirArchivo(p.rutaBase(), ""); },
         "unreadable"},
        {"table missing", [](AlmacenesPrueba& p) { p.escribirBase({"Acordes"}); }, "Acordes"},
        {"column missing",
         [](AlmacenesPrueba& p) {
             // The store is complete before it loses one column, so nothing else can explain the
             // failure.
             p.escribirBase();
             ejecutarSql(p.rutaBase(), "ALTER TABLE Escalas DROP COLUMN origen");
         },
         "origen"},
    };
    for (const auto& caso : casos) {
        // Each case gets its own fixture, so no file from an earlier case is left for the next
        // one.
        AlmacenesPrueba p;
        caso.preparar(p);
        CoordinadorAlmacenes c(p.opciones());
        EXPECT_FALSE(c.abrir()) << caso.nombre;
        EXPECT_NE(c.error().find(caso.mensaje), std::string::npos) << caso.nombre << ": " << c.error();
        // A failed abrir() must not leave a usable base handle behind for callers.
        EXPECT_EQ(c.storeBase(), nullptr) << caso.nombre;
    }
}

TEST(CoordinadorAlmacenes, ElAlmacenBaseSeAbreSoloParaLeer) {
    AlmacenesPrueba p;
    p.agregar("Notas", {{"identificador", 0}, {"nombre", "Do"}});
    p.escribirBase();
    CoordinadorAlmacenes c(p.opciones());
    ASSERT_TRUE(c.abrir());
    // SQLite answers 1 for read-only, 0 for writable and -1 for an unknown database name, so the
    // exact value is compared. The DELETE that follows tries a real write as well.
    EXPECT_EQ(sqlite3_db_readonly(c.storeBase(), "main"), 1);
    EXPECT_NE(sqlite3_exec(c.storeBase(), "DELETE FROM Notas", nullptr, nullptr, nullptr), SQLITE_OK);
}

TEST(CoordinadorAlmacenes, UnAlmacenAntiguoSeMigraSinPerderFilas) {
    AlmacenesPrueba p;
    p.escribirBase();
    // An older file: version 0 and a user-tunings table lacking most columns.
    ejecutarSql(p.rutaUsuario(),
                "CREATE TABLE AfinacionesUsuario (rowid INTEGER PRIMARY KEY, identificador INTEGER, "
                "nombre_usuario TEXT); INSERT INTO AfinacionesUsuario VALUES (7, 3, 'Drop D mía');");
    CoordinadorAlmacenes c(p.opciones());
    ASSERT_TRUE(c.abrir()) << c.error();
    EXPECT_TRUE(c.aviso().empty());
    EXPECT_EQ(versionDe(p.rutaUsuario()), CoordinadorAlmacenes::versionUsuario());
    ContextoObjetos ctx(c);
    ASSERT_TRUE(ctx.cargar()) << ctx.ultimoError();
    const auto& lista = ctx.objetosEntidad("AfinacionesUsuario");
    ASSERT_EQ(lista.size(), 1u);
    // The row was stored with rowid 7 and identificador 3. The two differ, so an identity taken
    // from the wrong column would show here.
    EXPECT_EQ(lista[0]->identidadFila(), 7);
    EXPECT_EQ(lista[0]->texto("nombre_usuario"), "Drop D mía");
    // The old table had no cuerda1. A column that the old row never filled must read as having no
    // value, not as 0.
    EXPECT_FALSE(lista[0]->entero("cuerda1").has_value());
    // The old file has no favourites table at all, yet the entity must load, as an empty list.
    EXPECT_TRUE(ctx.objetosEntidad("AfinacionesFavoritas").empty());
}

TEST(CoordinadorAlmacenes, CarpetaDeDatosSegunXdg) {
    const char* previo = std::getenv("XDG_DATA_HOME");
    // The text is copied before the first setenv, which may invalidate the pointer from getenv.
    // Afterwards previo only tells whether the variable was set.
    std::string guardado = previo ? previo : "";
    setenv("XDG_DATA_HOME", "/tmp/xdg-prueba", 1);
    EXPECT_EQ(CoordinadorAlmacenes::carpetaDatosUsuario(),
              std::filesystem::path("/tmp/xdg-prueba/DudavuQuillfret"));
    setenv("XDG_DATA_HOME", "relativa", 1);  // not absolute: ignored, as the XDG rules say
    EXPECT_EQ(CoordinadorAlmacenes::carpetaDatosUsuario().filename(), "DudavuQuillfret");
    // Just a fragment is compared, because the part before it depends on the home folder of
    // whoever runs the test.
    EXPECT_NE(CoordinadorAlmacenes::carpetaDatosUsuario().string().find(".local/share"), std::string::npos);
    // Unset and empty are different states, so a variable that was not there is removed again
    // rather than set to an empty text.
    if (previo)
        setenv("XDG_DATA_HOME", guardado.c_str(), 1);
    else
        unsetenv("XDG_DATA_HOME");
}

TEST(CoordinadorAlmacenes, UnArchivoVacioEsUnAlmacenNuevo) {
    AlmacenesPrueba p;
    p.escribirBase();
    // Zero bytes hold nothing to lose, so the file is filled in place: no copy set aside and no
    // notice. The base store treats the same content as an error.
    AlmacenesPrueba::escribirArchivo(p.rutaUsuario(), "");
    CoordinadorAlmacenes c(p.opciones());
    ASSERT_TRUE(c.abrir()) << c.error();
    EXPECT_TRUE(c.usuarioApartado().empty());
    EXPECT_TRUE(c.aviso().empty());
    EXPECT_EQ(versionDe(p.rutaUsuario()), CoordinadorAlmacenes::versionUsuario());
}

TEST(CoordinadorAlmacenes, SinCarpetaEscribibleSigueEnMemoriaYLoDice) {
    AlmacenesPrueba p;
    p.escribirBase();
    auto opciones = p.opciones();
    // A regular file stands where the folder should be. No folder can be made there even by a
    // privileged user, so this case does not depend on permission bits.
    opciones.carpetaUsuario = p.carpeta() / "es-un-archivo";
    AlmacenesPrueba::escribirArchivo(opciones.carpetaUsuario, "not a folder");
    CoordinadorAlmacenes c(opciones);
    ASSERT_TRUE(c.abrir()) << c.error();
    EXPECT_TRUE(c.usuarioEnMemoria());
    EXPECT_NE(c.aviso().find("will be lost"), std::string::npos) << c.aviso();
    EXPECT_EQ(c.claveAviso(), "Aviso usuario en memoria");
    // The argument names the folder that was asked for, not the store file inside it.
    EXPECT_EQ(c.argumentoAviso(), opciones.carpetaUsuario.string());
    ContextoObjetos ctx(c);
    ASSERT_TRUE(ctx.cargar());
    ctx.insertar("AfinacionesFavoritas")->escribir("id_afinacion", "standard");
    EXPECT_TRUE(ctx.guardar()) << ctx.ultimoError();  // the session keeps working
    EXPECT_EQ(AlmacenesPrueba::leerArchivo(opciones.carpetaUsuario), "not a folder");

    // The same fixture with its normal folder shows that the in-memory flag follows the failure
    // and is not simply always set.
    CoordinadorAlmacenes normal(p.opciones());
    ASSERT_TRUE(normal.abrir());
    EXPECT_FALSE(normal.usuarioEnMemoria());
}

TEST(CoordinadorAlmacenes, UnAlmacenBloqueadoPorOtraConexionNoSeApartaNiSePierde) {
    AlmacenesPrueba p;
    p.escribirBase();
    {
        // The inner block writes one tuning and then closes the context and the coordinator, so
        // the bytes taken after it are those of a file at rest.
        CoordinadorAlmacenes c(p.opciones());
        ASSERT_TRUE(c.abrir()) << c.error();
        EXPECT_EQ(esperaOcupado(c.storeUsuario()), 5000);
        EXPECT_EQ(esperaOcupado(c.storeBase()), 5000);
        ContextoObjetos ctx(c);
        ASSERT_TRUE(ctx.cargar());
        ctx.insertar("AfinacionesUsuario")->escribir("nombre_usuario", "Mía");
        ASSERT_TRUE(ctx.guardar()) << ctx.ultimoError();
    }
    const std::string antes = AlmacenesPrueba::leerArchivo(p.rutaUsuario());
    // A second instance holds the store mid-write for longer than this one waits.
    sqlite3* otra = nullptr;
    ASSERT_EQ(sqlite3_open(p.rutaUsuario().c_str(), &otra), SQLITE_OK);
    // An exclusive transaction takes its lock at once instead of at the first write and, outside
    // WAL mode, shuts out readers too. No statement changes data under it, so the later COMMIT
    // must leave the bytes as they were.
    ASSERT_EQ(sqlite3_exec(otra, "BEGIN EXCLUSIVE", nullptr, nullptr, nullptr), SQLITE_OK);
    auto opciones = p.opciones();
    // With the default of 5000 ms the open would wait seconds for a lock that this same thread
    // holds; 20 ms lets it give up quickly.
    opciones.esperaOcupadoMs = 20;
    {
        CoordinadorAlmacenes c(opciones);
        ASSERT_TRUE(c.abrir()) << c.error();
        EXPECT_EQ(esperaOcupado(c.storeUsuario()), 20);
        // A lock is not damage. Setting the file aside here would take a healthy store away from
        // the instance that is using it.
        EXPECT_TRUE(c.usuarioApartado().empty());
        EXPECT_TRUE(c.usuarioEnMemoria());
        // Not "cannot be saved": the tunings were not read at all this run.
        EXPECT_EQ(c.claveAviso(), "Aviso usuario bloqueado");
        EXPECT_EQ(c.argumentosAviso(), std::vector<std::string>{p.rutaUsuario().string()});
        EXPECT_EQ(c.aviso().find("kept as"), std::string::npos) << c.aviso();
    }
    EXPECT_EQ(archivosApartados(p.carpetaUsuario()), 0);
    sqlite3_exec(otra, "COMMIT", nullptr, nullptr, nullptr);
    sqlite3_close(otra);
    // Comparing inside EXPECT_TRUE keeps a failure from printing two whole binary files.
    EXPECT_TRUE(AlmacenesPrueba::leerArchivo(p.rutaUsuario()) == antes);

    // Once the lock is gone, an ordinary start must find the tuning again and have nothing to
    // report.
    CoordinadorAlmacenes c(p.opciones());
    ASSERT_TRUE(c.abrir()) << c.error();
    EXPECT_TRUE(c.aviso().empty()) << c.aviso();
    ContextoObjetos ctx(c);
    ASSERT_TRUE(ctx.cargar());
    ASSERT_EQ(ctx.objetosEntidad("AfinacionesUsuario").size(), 1u);
    EXPECT_EQ(ctx.objetosEntidad("AfinacionesUsuario")[0]->texto("nombre_usuario"), "Mía");
}

TEST(CoordinadorAlmacenes, UnPrimerArranqueSinEspacioNoApartaNadaNiLoDice) {
    AlmacenesPrueba p;
    p.escribirBase();
    // No byte can be written: the store file is created empty and every write to it fails,
    // as on a full disk.
    rlimit antes{};
    ASSERT_EQ(getrlimit(RLIMIT_FSIZE, &antes), 0);
    // A write past the file-size limit raises SIGXFSZ, which kills the process by default.
    // Ignored, it lets the write fail with EFBIG instead, so this has to come before the limit is
    // lowered.
    const auto senal = std::signal(SIGXFSZ, SIG_IGN);
    rlimit lleno = antes;
    // Only the soft limit drops. The hard limit stays as it was, so the process can raise the soft
    // one again without privileges.
    lleno.rlim_cur = 0;
    ASSERT_EQ(setrlimit(RLIMIT_FSIZE, &lleno), 0);
    CoordinadorAlmacenes c(p.opciones());
    const bool abierto = c.abrir();
    // The limit and the signal handler are restored before the first check on the result, because
    // a failed ASSERT leaves the test at once and the limit would then stay on for later tests.
    setrlimit(RLIMIT_FSIZE, &antes);
    std::signal(SIGXFSZ, senal);

    ASSERT_TRUE(abierto) << c.error();
    EXPECT_TRUE(c.usuarioEnMemoria());
    // The empty file left by the failed creation must not be taken for a damaged store worth
    // keeping.
    EXPECT_TRUE(c.usuarioApartado().empty());
    EXPECT_EQ(c.aviso().find("kept as"), std::string::npos) << c.aviso();
    EXPECT_EQ(archivosApartados(p.carpetaUsuario()), 0);
}

TEST(CoordinadorAlmacenes, UnaMigracionSinEspacioDejaElArchivoIntactoYLoLeeSinEscribir) {
    AlmacenesPrueba p;
    p.escribirBase();
    escribirAlmacenAntiguo(p.rutaUsuario(), 5);
    const std::string antes = AlmacenesPrueba::leerArchivo(p.rutaUsuario());
    // These outlive the block, so they are judged once the disk has room again. The flags start at
    // the opposite of what is expected (guardado and enMemoria true, abierto and soloLectura
    // false), so a step that did not run shows up as a failure.
    bool abierto = false, guardado = true;
    std::size_t filas = 0;
    std::string nombre, clave, error;
    bool soloLectura = false, enMemoria = true;
    {
        // Declared before the coordinator and so destroyed after it: the limit also covers
        // whatever the context and the coordinator do while closing.
        comun::DiscoLleno lleno;
        ASSERT_TRUE(lleno.activo());
        CoordinadorAlmacenes c(p.opciones());
        abierto = c.abrir();
        soloLectura = c.usuarioSoloLectura();
        enMemoria = c.usuarioEnMemoria();
        clave = c.claveAviso();
        ContextoObjetos ctx(c);
        if (abierto && ctx.cargar()) {
            filas = ctx.objetosEntidad("AfinacionesUsuario").size();
            if (filas)
                nombre = ctx.objetosEntidad("AfinacionesUsuario")[4]->texto("nombre_usuario");
            ctx.insertar("AfinacionesFavoritas")->escribir("id_afinacion", "standard");
            guardado = ctx.guardar();
            error = ctx.ultimoError();
            EXPECT_TRUE(ctx.objetosEntidad("AfinacionesFavoritas").empty());  // back to the stored state
        }
    }
    ASSERT_TRUE(abierto);
    EXPECT_TRUE(soloLectura);
    EXPECT_FALSE(enMemoria);
    // The test's full disk is a file-size limit (EFBIG), and is named as one, not as a lack of room.
    EXPECT_EQ(clave, "Aviso usuario limite tamano");
    EXPECT_EQ(filas, 5u);  // the user sees their tunings, not an empty store
    // Index 4 is the last of the five rows, so the list was read to its end.
    EXPECT_EQ(nombre, "Mía 5");
    EXPECT_FALSE(guardado);
    EXPECT_NE(error.find("only be read"), std::string::npos) << error;
    EXPECT_TRUE(AlmacenesPrueba::leerArchivo(p.rutaUsuario()) == antes);  // untouched
    EXPECT_EQ(archivosApartados(p.carpetaUsuario()), 0);

    // Space is back: the next start migrates the same file and keeps every tuning.
    CoordinadorAlmacenes c(p.opciones());
    ASSERT_TRUE(c.abrir()) << c.error();
    EXPECT_TRUE(c.aviso().empty()) << c.aviso();
    EXPECT_FALSE(c.usuarioSoloLectura());
    EXPECT_EQ(versionDe(p.rutaUsuario()), CoordinadorAlmacenes::versionUsuario());
    ContextoObjetos ctx(c);
    ASSERT_TRUE(ctx.cargar());
    EXPECT_EQ(ctx.objetosEntidad("AfinacionesUsuario").size(), 5u);
}

TEST(CoordinadorAlmacenes, UnaCarpetaOUnArchivoDeSoloLecturaSeDiceAlArrancar) {
    // Describes what is made read-only and which kind of store it holds. A read-only folder
    // matters even when the file is writable, since SQLite creates its rollback journal beside the
    // database.
    struct Caso {
        const char* nombre;
        bool antiguo;  // a store that still needs its migration
        bool archivo;  // the file is read-only, not the folder
    };
    const Caso casos[] = {
        {"read-only folder", false, false},
        {"read-only folder, older store", true, false},
        {"read-only file", false, true},
    };
    for (const auto& caso : casos) {
        AlmacenesPrueba p;
        p.escribirBase();
        if (caso.antiguo)
            escribirAlmacenAntiguo(p.rutaUsuario(), 3);
        else
            escribirAlmacenConFilas(p, 3, 0);
        const std::string antes = AlmacenesPrueba::leerArchivo(p.rutaUsuario());
        // The one path that loses its write permission. Its old permissions are kept so that both
        // the skip and the normal end of the case can restore them.
        const auto soloLectura = caso.archivo ? p.rutaUsuario() : p.carpetaUsuario();
        const auto permisos = std::filesystem::status(soloLectura).permissions();
        std::filesystem::permissions(
            soloLectura, std::filesystem::perms::owner_read | std::filesystem::perms::owner_exec |
                             std::filesystem::perms::group_read | std::filesystem::perms::others_read);
        {
            comun::SinPrivilegiosArchivos sinPrivilegios;
            // Permission bits do not stop a privileged user such as root, so the block gives up
            // those privileges first. If that is not possible the case would prove nothing, and
            // the test is skipped after the permissions are put back.
            if (!sinPrivilegios.activo()) {
                std::filesystem::permissions(soloLectura, permisos);
                GTEST_SKIP() << "file permissions cannot be enforced on this process";
            }
            CoordinadorAlmacenes c(p.opciones());
            ASSERT_TRUE(c.abrir()) << caso.nombre << ": " << c.error();
            EXPECT_TRUE(c.usuarioSoloLectura()) << caso.nombre;
            EXPECT_FALSE(c.usuarioEnMemoria()) << caso.nombre;
            EXPECT_EQ(c.claveAviso(), "Aviso usuario solo lectura") << caso.nombre;
            // The argument is the folder in all three cases, even where the file alone is
            // read-only.
            EXPECT_EQ(c.argumentoAviso(), p.carpetaUsuario().string()) << caso.nombre;
            ContextoObjetos ctx(c);
            ASSERT_TRUE(ctx.cargar()) << caso.nombre << ": " << ctx.ultimoError();
            // The older store must show its three rows too, although its migration cannot be
            // written.
            EXPECT_EQ(ctx.objetosEntidad("AfinacionesUsuario").size(), 3u) << caso.nombre;
            ctx.insertar("AfinacionesFavoritas")->escribir("id_afinacion", "standard");
            EXPECT_FALSE(ctx.guardar()) << caso.nombre;
        }
        std::filesystem::permissions(soloLectura, permisos);
        EXPECT_TRUE(AlmacenesPrueba::leerArchivo(p.rutaUsuario()) == antes) << caso.nombre;
        EXPECT_EQ(archivosApartados(p.carpetaUsuario()), 0) << caso.nombre;
    }
    // A writable folder and file give no warning.
    AlmacenesPrueba p;
    p.escribirBase();
    escribirAlmacenConFilas(p, 1, 0);
    CoordinadorAlmacenes c(p.opciones());
    ASSERT_TRUE(c.abrir());
    EXPECT_FALSE(c.usuarioSoloLectura());
    EXPECT_TRUE(c.claveAviso().empty());
    int restos = 0;
    // Each name other than the store's adds one. The coordinator is still open, so a file that it
    // only removed on closing would be counted as well.
    for (const auto& f : std::filesystem::directory_iterator(p.carpetaUsuario()))
        restos += f.path().filename() != "DudavuQuillfretUsuario.sqlite";
    EXPECT_EQ(restos, 0);  // the write probe leaves nothing behind
}

TEST(CoordinadorAlmacenes, UnaPaginaDanadaDelAlmacenBaseEsUnaInstalacionDanada) {
    AlmacenesPrueba p;
    // Each text has at least 111 characters, so 300 rows need more than 33,000 bytes and the table
    // spreads over several leaf pages.
    for (int i = 0; i < 300; ++i)
        p.agregar("Afinaciones",
                  {{"identificador", i},
                   {"id_afinacion", "afinacion_" + std::to_string(i) + std::string(100, 'x')}});
    p.escribirBase();
    const auto hojas = comun::paginasHoja(p.rutaBase(), "Afinaciones");
    ASSERT_GT(hojas.size(), 2u);
    // The damage is in a leaf of the table, away from the first page with the header and the
    // schema. The file still looks like a database, so abrir() has to look at the table's pages to
    // notice.
    comun::danarPagina(p.rutaBase(), hojas[1]);
    CoordinadorAlmacenes c(p.opciones());
    EXPECT_FALSE(c.abrir());
    EXPECT_TRUE(c.baseDanada());
    EXPECT_NE(c.error().find("damaged"), std::string::npos) << c.error();
    EXPECT_NE(c.error().find(p.rutaBase().string()), std::string::npos) << c.error();
    // The message must not mention the user's store, which has nothing to do with this failure.
    EXPECT_EQ(c.error().find(p.rutaUsuario().string()), std::string::npos) << c.error();
    EXPECT_EQ(c.storeBase(), nullptr);

    AlmacenesPrueba sana;
    sana.escribirBase({"Acordes"});  // unreadable but not damaged: not the installation's pages
    CoordinadorAlmacenes otra(sana.opciones());
    EXPECT_FALSE(otra.abrir());
    EXPECT_FALSE(otra.baseDanada());
}

TEST(CoordinadorAlmacenes, ElAvisoDeUnAlmacenQueNoSePuedeEscribirDiceLaCausa) {
    // A SQLite result code with the system errno behind it, and the notice key that the pair must
    // give.
    struct Caso {
        int codigo, errnoSistema;
        const char* clave;
    };
    // The code alone does not settle the cause: SQLITE_IOERR appears three times and gives three
    // keys, for EDQUOT, EFBIG and EIO. A used-up quota counts as lack of space, just like ENOSPC.
    const Caso casos[] = {
        {SQLITE_FULL, ENOSPC, "Aviso usuario sin espacio"},
        {SQLITE_IOERR, EDQUOT, "Aviso usuario sin espacio"},
        {SQLITE_IOERR, EFBIG, "Aviso usuario limite tamano"},  // free space would not help either
        {SQLITE_IOERR, EIO, "Aviso usuario error escritura"},  // the disk failed: free space would not help
        {SQLITE_READONLY, EROFS, "Aviso usuario solo lectura"},
        {SQLITE_CANTOPEN, EACCES, "Aviso usuario solo lectura"},
    };
    // The function returns C strings, so the text is compared; EXPECT_EQ would compare the
    // pointers.
    for (const auto& caso : casos)
        EXPECT_STREQ(CoordinadorAlmacenes::claveAvisoEscritura(caso.codigo, caso.errnoSistema), caso.clave)
            << caso.codigo << " " << caso.errnoSistema;
}

TEST(CoordinadorAlmacenes, UnaFifoJuntoAlAlmacenBaseNoBloqueaElArranque) {
    AlmacenesPrueba p;
    p.agregar("Notas", {{"identificador", 0}, {"nombre", "Do"}});
    p.escribirBase();
    // SQLite names a rollback journal after the database plus this suffix, so the FIFO sits
    // exactly where one left by an interrupted write would be. Opening a FIFO to read blocks until
    // some process opens it to write.
    const auto diario = p.rutaBase().string() + "-journal";
    ASSERT_EQ(mkfifo(diario.c_str(), 0600), 0);
    CoordinadorAlmacenes c(p.opciones());
    ASSERT_TRUE(c.abrir()) << c.error();  // a look for a hot journal would wait on the FIFO for ever
    ContextoObjetos ctx(c);
    ASSERT_TRUE(ctx.cargar()) << ctx.ultimoError();
    EXPECT_EQ(ctx.objetosEntidad("Notas").size(), 1u);
}

TEST(CoordinadorAlmacenes, UnUsuarioDanadoEnUnaCarpetaDeSoloLecturaNoSeLlamaFaltaDeEspacio) {
    AlmacenesPrueba p;
    p.escribirBase();
    escribirAlmacenConFilas(p, 200, 2);
    const auto hojas = comun::paginasHoja(p.rutaUsuario(), "AfinacionesUsuario");
    // With at least five leaves, losing one costs about a fifth of the rows: 200 less some 40
    // leaves about 160, which is why more than 150 are expected further down.
    ASSERT_GT(hojas.size(), 4u);
    comun::danarPagina(p.rutaUsuario(), hojas[1]);
    // Taken after the damage, as the file must stay exactly as damaged when it cannot be repaired
    // in place.
    const std::string danado = AlmacenesPrueba::leerArchivo(p.rutaUsuario());
    const auto permisos = std::filesystem::status(p.carpetaUsuario()).permissions();
    // Without write permission on the folder, neither a copy set aside nor a repaired file can be
    // created in it.
    std::filesystem::permissions(p.carpetaUsuario(),
                                 std::filesystem::perms::owner_read | std::filesystem::perms::owner_exec);
    {
        comun::SinPrivilegiosArchivos sinPrivilegios;
        if (!sinPrivilegios.activo()) {
            std::filesystem::permissions(p.carpetaUsuario(), permisos);
            GTEST_SKIP() << "file permissions cannot be enforced on this process";
        }
        CoordinadorAlmacenes c(p.opciones());
        ASSERT_TRUE(c.abrir()) << c.error();
        // The session runs in memory, but not empty: the rows that could still be read are carried
        // over into it.
        EXPECT_TRUE(c.usuarioEnMemoria());
        EXPECT_EQ(c.claveAviso(), "Aviso usuario danado sin reparar");
        // The notice has two keys: the main one says that the store is damaged and was not
        // repaired, and this one says what prevented the repair.
        EXPECT_EQ(c.claveCausaAviso(), "Causa solo lectura");
        ContextoObjetos ctx(c);
        ASSERT_TRUE(ctx.cargar()) << ctx.ultimoError();
        EXPECT_GT(ctx.objetosEntidad("AfinacionesUsuario").size(), 150u);
    }
    std::filesystem::permissions(p.carpetaUsuario(), permisos);
    EXPECT_TRUE(AlmacenesPrueba::leerArchivo(p.rutaUsuario()) == danado);
    EXPECT_EQ(archivosApartados(p.carpetaUsuario()), 0);
}

TEST(CoordinadorAlmacenes, LaCausaDeUnFalloDeArchivoSeNombraComoOcurrio) {
    // extendido is an extended SQLite code, or 0 when a plain file call failed outside SQLite.
    // alLeer tells whether the work under way was a read, for failures whose code does not say so.
    struct Caso {
        int extendido, errnoSistema;
        bool alLeer;
        const char* clave;
    };
    // alLeer decides only where the code leaves it open: code 0 with EIO is a read error when it
    // is true and a write error when it is false, whereas SQLITE_IOERR_CORRUPTFS with EIO is a
    // read error both ways. An unrecognised failure gives an empty text, not null, which
    // EXPECT_STREQ would tell apart.
    const Caso casos[] = {
        {SQLITE_FULL, ENOSPC, false, "Causa sin espacio"},
        {SQLITE_IOERR_WRITE, EDQUOT, false, "Causa sin espacio"},
        {0, ENOSPC, false, "Causa sin espacio"},
        {SQLITE_IOERR_WRITE, EFBIG, false, "Causa limite tamano"},
        {0, EFBIG, false, "Causa limite tamano"},
        {SQLITE_IOERR_READ, EIO, true, "Causa error lectura"},
        {SQLITE_IOERR_SHORT_READ, 0, true, "Causa error lectura"},
        // A read the disk failed with EIO, as SQLite's unix layer reports it, during a save too.
        {SQLITE_IOERR_CORRUPTFS, EIO, true, "Causa error lectura"},
        {SQLITE_IOERR_CORRUPTFS, EIO, false, "Causa error lectura"},
        {SQLITE_IOERR_MMAP, EIO, false, "Causa error lectura"},
        {0, EIO, true, "Causa error lectura"},  // reading the damaged file for its copy aside
        {SQLITE_IOERR_WRITE, EIO, false, "Causa error escritura"},
        {SQLITE_IOERR_FSYNC, EIO, false, "Causa error escritura"},
        {0, EIO, false, "Causa error escritura"},
        {SQLITE_READONLY, EROFS, false, "Causa solo lectura"},
        {0, EACCES, false, "Causa solo lectura"},
        {SQLITE_BUSY, 0, false, "Causa bloqueado"},
        {SQLITE_CORRUPT, 0, true, "Causa danado"},
        {SQLITE_ERROR, 0, false, ""},
    };
    for (const auto& caso : casos)
        EXPECT_STREQ(CoordinadorAlmacenes::claveCausa(caso.extendido, caso.errnoSistema, caso.alLeer),
                     caso.clave)
            << caso.extendido << " " << caso.errnoSistema << " " << caso.alLeer;
}

TEST(CoordinadorAlmacenes, UnaRutaMasLargaDeLoQueSQLitePuedeAbrirSeDiceAsi) {
    // Each folder name is legal; together they pass the longest path SQLite's file layer opens.
    AlmacenesPrueba p;
    p.escribirBase();
    auto opciones = p.opciones();
    // Three names of 200 characters plus their separators add 603 to the path. The assertion below
    // compares the full path with the limit of the SQLite in use instead of relying on that sum.
    for (int i = 0; i < 3; ++i)
        opciones.carpetaUsuario /= std::string(200, static_cast<char>('a' + i));
    const auto ruta = opciones.carpetaUsuario / opciones.nombreArchivoUsuario;
    // A null name asks for the default file layer, the one used when no other is requested.
    const int limite = sqlite3_vfs_find(nullptr)->mxPathname;
    ASSERT_GT(static_cast<int>(ruta.string().size()), limite);
    std::filesystem::create_directories(opciones.carpetaUsuario);
    // SQLite could not create a store at the long path, so it is made at the short one and its
    // bytes are copied over with ordinary file calls.
    escribirAlmacenConFilas(p, 3, 1);
    AlmacenesPrueba::escribirArchivo(ruta, AlmacenesPrueba::leerArchivo(p.rutaUsuario()));
    const std::string antes = AlmacenesPrueba::leerArchivo(ruta);
    CoordinadorAlmacenes c(opciones);
    ASSERT_TRUE(c.abrir()) << c.error();
    EXPECT_TRUE(c.usuarioEnMemoria());
    EXPECT_EQ(c.claveAviso(), "Aviso usuario ruta larga") << c.aviso();
    // The arguments are the path and then the limit, so the notice can state the length that was
    // exceeded.
    EXPECT_EQ(c.argumentosAviso(), (std::vector<std::string>{ruta.string(), std::to_string(limite)}));
    EXPECT_NE(c.aviso().find("could not be read"), std::string::npos) << c.aviso();
    ContextoObjetos ctx(c);
    EXPECT_TRUE(ctx.cargar()) << ctx.ultimoError();
    EXPECT_TRUE(AlmacenesPrueba::leerArchivo(ruta) == antes);  // the file is left as it is
    EXPECT_EQ(archivosApartados(opciones.carpetaUsuario), 0);
}

TEST(CoordinadorAlmacenes, UnDisparadorOUnaVistaPlantadosEnElAlmacenPropioNoLleganAEjecutarse) {
    // The store carries the application's id, so it is judged the user's own; what the
    // application never creates in it goes before the first write.
    AlmacenesPrueba p;
    p.escribirBase();
    escribirAlmacenConFilas(p, 5, 0);
    // The trigger is a trap: if it survived the start, the first favourite inserted would delete
    // every tuning. The favourite saved below would set it off.
    ASSERT_EQ(ejecutarSql(
                  p.rutaUsuario(),
                  "CREATE TRIGGER borrarTodo AFTER INSERT ON AfinacionesFavoritas BEGIN DELETE FROM "
                  "AfinacionesUsuario; END; CREATE VIEW resumen AS SELECT count(*) FROM AfinacionesUsuario"),
              SQLITE_OK);
    {
        CoordinadorAlmacenes c(p.opciones());
        ASSERT_TRUE(c.abrir()) << c.error();
        EXPECT_TRUE(c.aviso().empty()) << c.aviso();
        ContextoObjetos ctx(c);
        ASSERT_TRUE(ctx.cargar());
        ctx.insertar("AfinacionesFavoritas")->escribir("id_afinacion", "usuario_1");
        ASSERT_TRUE(ctx.guardar()) << ctx.ultimoError();
    }
    // Counted in the file after the coordinator has closed. Five tunings mean that the trigger did
    // not fire, and the next check that it is gone rather than merely disabled.
    EXPECT_EQ(enteroDe(p.rutaUsuario(), "SELECT count(*) FROM AfinacionesUsuario"), 5);
    EXPECT_EQ(
        enteroDe(p.rutaUsuario(), "SELECT count(*) FROM sqlite_master WHERE type IN ('trigger', 'view')"), 0);
}

TEST(CoordinadorAlmacenes, UnaVentanaQueArrancaMientrasOtraReparaLeeLoQueEstaDeja) {
    // Another window holds the store's folder while it repairs the damaged store and puts the
    // repaired one in its place: this one waits, reads the repaired store and says why it waited.
    AlmacenesPrueba p;
    p.escribirBase();
    escribirAlmacenConFilas(p, 5, 0);
    // The good bytes are kept before the page is ruined; the child process later installs them as
    // the repaired store.
    const std::string reparado = AlmacenesPrueba::leerArchivo(p.rutaUsuario());
    comun::rellenarPagina(p.rutaUsuario(), 2, '\xff');
    // The pipe sets the order: the parent waits for one byte, which the child sends after its
    // flock call. Without it the parent could open the damaged store first and start a repair of
    // its own.
    int tubo[2];
    ASSERT_EQ(pipe(tubo), 0);
    const pid_t otra = fork();
    ASSERT_GE(otra, 0);
    // The child plays the other window. It ends with _exit so that it does not run the destructors
    // or the test runner inherited through fork, which could clean up the folder the parent still
    // uses. Its lock on the folder goes when the process ends.
    if (otra == 0) {
        const int carpeta = ::open(p.carpetaUsuario().c_str(), O_RDONLY | O_DIRECTORY);
        ::flock(carpeta, LOCK_EX);
        ::write(tubo[1], "x", 1);
        ::usleep(400000);
        // The new file is written beside the old one and then renamed over it. A rename within one
        // folder is atomic, so a reader finds either the damaged store or the whole repaired one,
        // never half of it.
        const std::string nuevo = p.rutaUsuario().string() + ".nuevo";
        AlmacenesPrueba::escribirArchivo(nuevo, reparado);
        ::rename(nuevo.c_str(), p.rutaUsuario().c_str());
        ::_exit(0);
    }
    char listo = 0;
    ASSERT_EQ(::read(tubo[0], &listo, 1), 1);
    CoordinadorAlmacenes c(p.opciones());
    ASSERT_TRUE(c.abrir()) << c.error();
    int estado = 0;
    // Collects the child so that it does not remain as a zombie process.
    waitpid(otra, &estado, 0);
    EXPECT_EQ(c.claveAviso(), "Aviso usuario en reparacion") << c.aviso();
    // The repair was the other window's work, so this one must not have set anything aside.
    EXPECT_TRUE(c.usuarioApartado().empty());
    EXPECT_EQ(archivosApartados(p.carpetaUsuario()), 0);
    ContextoObjetos ctx(c);
    ASSERT_TRUE(ctx.cargar());
    EXPECT_EQ(ctx.objetosEntidad("AfinacionesUsuario").size(), 5u);
}
