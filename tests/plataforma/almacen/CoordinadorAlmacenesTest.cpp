#include <gtest/gtest.h>
#include <sqlite3.h>
#include <sys/resource.h>
#include <sys/stat.h>

#include <csignal>

#include "AlmacenesPrueba.h"
#include "plataforma/almacen/ContextoObjetos.h"
#include "plataforma/almacen/ControladorResultados.h"
#include "plataforma/almacen/CoordinadorAlmacenes.h"

using namespace almacen;

namespace {

int versionDe(const std::filesystem::path& ruta) {
    sqlite3* db = nullptr;
    sqlite3_open_v2(ruta.c_str(), &db, SQLITE_OPEN_READONLY, nullptr);
    sqlite3_stmt* st = nullptr;
    sqlite3_prepare_v2(db, "PRAGMA user_version", -1, &st, nullptr);
    int v = sqlite3_step(st) == SQLITE_ROW ? sqlite3_column_int(st, 0) : -1;
    sqlite3_finalize(st);
    sqlite3_close(db);
    return v;
}

}  // namespace

TEST(CoordinadorAlmacenes, PrimerArranqueCreaElAlmacenDeUsuarioVacio) {
    AlmacenesPrueba p;
    p.escribirBase();
    ASSERT_FALSE(std::filesystem::exists(p.rutaUsuario()));
    CoordinadorAlmacenes c(p.opciones());
    ASSERT_TRUE(c.abrir()) << c.error();
    EXPECT_TRUE(std::filesystem::exists(p.rutaUsuario()));
    EXPECT_TRUE(c.aviso().empty());
    EXPECT_TRUE(c.usuarioApartado().empty());
    EXPECT_EQ(versionDe(p.rutaUsuario()), CoordinadorAlmacenes::versionUsuario());

    ContextoObjetos ctx(c);
    ASSERT_TRUE(ctx.cargar()) << ctx.ultimoError();
    for (const char* entidad : {"AfinacionesUsuario", "AfinacionesFavoritas"}) {
        ControladorResultados<> r(ctx, {entidad, {}, {{"identificador"}}, "", 0, ""});
        ASSERT_TRUE(r.ejecutar()) << r.error();
        EXPECT_TRUE(r.objetos().empty()) << entidad;
    }
    EXPECT_FALSE(ctx.tieneCambios());
}

TEST(CoordinadorAlmacenes, LaCarpetaDelUsuarioSeCreaSiFalta) {
    AlmacenesPrueba p;
    p.escribirBase();
    auto opciones = p.opciones();
    opciones.carpetaUsuario = p.carpeta() / "a" / "b";
    CoordinadorAlmacenes c(opciones);
    ASSERT_TRUE(c.abrir()) << c.error();
    EXPECT_TRUE(std::filesystem::exists(opciones.carpetaUsuario / "DudavuQuillfretUsuario.sqlite"));
}

TEST(CoordinadorAlmacenes, UnAlmacenBaseInutilizableEsUnFalloClaro) {
    struct Caso {
        const char* nombre;
        std::function<void(AlmacenesPrueba&)> preparar;
        const char* mensaje;
    };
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
             p.escribirBase();
             sqlite3* db = nullptr;
             sqlite3_open(p.rutaBase().c_str(), &db);
             sqlite3_exec(db, "ALTER TABLE Escalas DROP COLUMN origen", nullptr, nullptr, nullptr);
             sqlite3_close(db);
         },
         "origen"},
    };
    for (const auto& caso : casos) {
        AlmacenesPrueba p;
        caso.preparar(p);
        CoordinadorAlmacenes c(p.opciones());
        EXPECT_FALSE(c.abrir()) << caso.nombre;
        EXPECT_NE(c.error().find(caso.mensaje), std::string::npos) << caso.nombre << ": " << c.error();
        EXPECT_EQ(c.storeBase(), nullptr) << caso.nombre;
    }
}

TEST(CoordinadorAlmacenes, ElAlmacenBaseSeAbreSoloParaLeer) {
    AlmacenesPrueba p;
    p.agregar("Notas", {{"identificador", 0}, {"nombre", "Do"}});
    p.escribirBase();
    CoordinadorAlmacenes c(p.opciones());
    ASSERT_TRUE(c.abrir());
    EXPECT_EQ(sqlite3_db_readonly(c.storeBase(), "main"), 1);
    EXPECT_NE(sqlite3_exec(c.storeBase(), "DELETE FROM Notas", nullptr, nullptr, nullptr), SQLITE_OK);
}

TEST(CoordinadorAlmacenes, UnArchivoDeUsuarioIlegibleSeGuardaAparte) {
    AlmacenesPrueba p;
    p.escribirBase();
    const std::string basura = "this is not a store\n" + std::string(3000, '\x7f');
    AlmacenesPrueba::escribirArchivo(p.rutaUsuario(), basura);
    {
        CoordinadorAlmacenes c(p.opciones());
        ASSERT_TRUE(c.abrir()) << c.error();
        ASSERT_FALSE(c.usuarioApartado().empty());
        EXPECT_NE(c.usuarioApartado().filename().string().find("DudavuQuillfretUsuario.sqlite.corrupto-"),
                  std::string::npos);
        EXPECT_TRUE(AlmacenesPrueba::leerArchivo(c.usuarioApartado()) == basura);  // kept, byte for byte
        EXPECT_NE(c.aviso().find(c.usuarioApartado().string()), std::string::npos);
        EXPECT_EQ(c.claveAviso(), "Aviso usuario apartado");
        EXPECT_EQ(c.argumentoAviso(), c.usuarioApartado().string());
        EXPECT_EQ(versionDe(p.rutaUsuario()), CoordinadorAlmacenes::versionUsuario());

        ContextoObjetos ctx(c);
        ASSERT_TRUE(ctx.cargar());
        auto t = ctx.insertar("AfinacionesUsuario");
        ASSERT_TRUE(t);
        t->escribir("nombre_usuario", "Mía");
        ASSERT_TRUE(ctx.guardar()) << ctx.ultimoError();
    }
    // The user is told once: the next start finds the fresh store and says nothing.
    CoordinadorAlmacenes c(p.opciones());
    ASSERT_TRUE(c.abrir());
    EXPECT_TRUE(c.aviso().empty());
    EXPECT_TRUE(c.usuarioApartado().empty());
    ContextoObjetos ctx(c);
    ASSERT_TRUE(ctx.cargar());
    ASSERT_EQ(ctx.objetosEntidad("AfinacionesUsuario").size(), 1u);
    int apartados = 0;
    for (const auto& f : std::filesystem::directory_iterator(p.carpetaUsuario()))
        apartados += f.path().filename().string().find(".corrupto-") != std::string::npos;
    EXPECT_EQ(apartados, 1);
}

TEST(CoordinadorAlmacenes, UnAlmacenAntiguoSeMigraSinPerderFilas) {
    AlmacenesPrueba p;
    p.escribirBase();
    {
        // An older file: version 0 and a user-tunings table lacking most columns.
        sqlite3* db = nullptr;
        sqlite3_open(p.rutaUsuario().c_str(), &db);
        sqlite3_exec(db,
                     "CREATE TABLE AfinacionesUsuario (rowid INTEGER PRIMARY KEY, identificador INTEGER, "
                     "nombre_usuario TEXT); INSERT INTO AfinacionesUsuario VALUES (7, 3, 'Drop D mía');",
                     nullptr, nullptr, nullptr);
        sqlite3_close(db);
    }
    CoordinadorAlmacenes c(p.opciones());
    ASSERT_TRUE(c.abrir()) << c.error();
    EXPECT_TRUE(c.aviso().empty());
    EXPECT_EQ(versionDe(p.rutaUsuario()), CoordinadorAlmacenes::versionUsuario());
    ContextoObjetos ctx(c);
    ASSERT_TRUE(ctx.cargar()) << ctx.ultimoError();
    const auto& lista = ctx.objetosEntidad("AfinacionesUsuario");
    ASSERT_EQ(lista.size(), 1u);
    EXPECT_EQ(lista[0]->identidadFila(), 7);
    EXPECT_EQ(lista[0]->texto("nombre_usuario"), "Drop D mía");
    EXPECT_FALSE(lista[0]->entero("cuerda1").has_value());
    EXPECT_TRUE(ctx.objetosEntidad("AfinacionesFavoritas").empty());
}

TEST(CoordinadorAlmacenes, CarpetaDeDatosSegunXdg) {
    const char* previo = std::getenv("XDG_DATA_HOME");
    std::string guardado = previo ? previo : "";
    setenv("XDG_DATA_HOME", "/tmp/xdg-prueba", 1);
    EXPECT_EQ(CoordinadorAlmacenes::carpetaDatosUsuario(),
              std::filesystem::path("/tmp/xdg-prueba/DudavuQuillfret"));
    setenv("XDG_DATA_HOME", "relativa", 1);  // not absolute: ignored, as the XDG rules say
    EXPECT_EQ(CoordinadorAlmacenes::carpetaDatosUsuario().filename(), "DudavuQuillfret");
    EXPECT_NE(CoordinadorAlmacenes::carpetaDatosUsuario().string().find(".local/share"), std::string::npos);
    if (previo)
        setenv("XDG_DATA_HOME", guardado.c_str(), 1);
    else
        unsetenv("XDG_DATA_HOME");
}

TEST(CoordinadorAlmacenes, UnAlmacenQueNoSePuedeMigrarQuedaIntactoYAparte) {
    AlmacenesPrueba p;
    p.escribirBase();
    {
        // A store whose user-tunings name is taken by a view: no migration can make it readable.
        sqlite3* db = nullptr;
        sqlite3_open(p.rutaUsuario().c_str(), &db);
        sqlite3_exec(db,
                     "CREATE TABLE otra (x INTEGER); INSERT INTO otra VALUES (42); "
                     "CREATE VIEW AfinacionesUsuario AS SELECT x FROM otra;",
                     nullptr, nullptr, nullptr);
        sqlite3_close(db);
    }
    const std::string antes = AlmacenesPrueba::leerArchivo(p.rutaUsuario());
    CoordinadorAlmacenes c(p.opciones());
    ASSERT_TRUE(c.abrir()) << c.error();
    ASSERT_FALSE(c.usuarioApartado().empty());
    EXPECT_TRUE(AlmacenesPrueba::leerArchivo(c.usuarioApartado()) == antes);  // kept byte for byte
    EXPECT_FALSE(c.aviso().empty());
    ContextoObjetos ctx(c);
    ASSERT_TRUE(ctx.cargar()) << ctx.ultimoError();
    EXPECT_TRUE(ctx.objetosEntidad("AfinacionesUsuario").empty());
}

TEST(CoordinadorAlmacenes, UnArchivoVacioEsUnAlmacenNuevo) {
    AlmacenesPrueba p;
    p.escribirBase();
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
    opciones.carpetaUsuario = p.carpeta() / "es-un-archivo";
    AlmacenesPrueba::escribirArchivo(opciones.carpetaUsuario, "not a folder");
    CoordinadorAlmacenes c(opciones);
    ASSERT_TRUE(c.abrir()) << c.error();
    EXPECT_TRUE(c.usuarioEnMemoria());
    EXPECT_NE(c.aviso().find("will be lost"), std::string::npos) << c.aviso();
    EXPECT_EQ(c.claveAviso(), "Aviso usuario en memoria");
    EXPECT_EQ(c.argumentoAviso(), opciones.carpetaUsuario.string());
    ContextoObjetos ctx(c);
    ASSERT_TRUE(ctx.cargar());
    ctx.insertar("AfinacionesFavoritas")->escribir("id_afinacion", "standard");
    EXPECT_TRUE(ctx.guardar()) << ctx.ultimoError();  // the session keeps working
    EXPECT_EQ(AlmacenesPrueba::leerArchivo(opciones.carpetaUsuario), "not a folder");

    CoordinadorAlmacenes normal(p.opciones());
    ASSERT_TRUE(normal.abrir());
    EXPECT_FALSE(normal.usuarioEnMemoria());
}

namespace {

int esperaOcupado(sqlite3* db) {
    sqlite3_stmt* st = nullptr;
    sqlite3_prepare_v2(db, "PRAGMA busy_timeout", -1, &st, nullptr);
    const int ms = sqlite3_step(st) == SQLITE_ROW ? sqlite3_column_int(st, 0) : -1;
    sqlite3_finalize(st);
    return ms;
}

int archivosApartados(const std::filesystem::path& carpeta) {
    int n = 0;
    for (const auto& f : std::filesystem::directory_iterator(carpeta))
        n += f.path().filename().string().find(".corrupto-") != std::string::npos;
    return n;
}

}  // namespace

TEST(CoordinadorAlmacenes, UnAlmacenBloqueadoPorOtraConexionNoSeApartaNiSePierde) {
    AlmacenesPrueba p;
    p.escribirBase();
    {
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
    ASSERT_EQ(sqlite3_exec(otra, "BEGIN EXCLUSIVE", nullptr, nullptr, nullptr), SQLITE_OK);
    auto opciones = p.opciones();
    opciones.esperaOcupadoMs = 20;
    {
        CoordinadorAlmacenes c(opciones);
        ASSERT_TRUE(c.abrir()) << c.error();
        EXPECT_EQ(esperaOcupado(c.storeUsuario()), 20);
        EXPECT_TRUE(c.usuarioApartado().empty());
        EXPECT_TRUE(c.usuarioEnMemoria());
        EXPECT_EQ(c.claveAviso(), "Aviso usuario en memoria");
        EXPECT_EQ(c.aviso().find("kept as"), std::string::npos) << c.aviso();
    }
    EXPECT_EQ(archivosApartados(p.carpetaUsuario()), 0);
    sqlite3_exec(otra, "COMMIT", nullptr, nullptr, nullptr);
    sqlite3_close(otra);
    EXPECT_TRUE(AlmacenesPrueba::leerArchivo(p.rutaUsuario()) == antes);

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
    const auto senal = std::signal(SIGXFSZ, SIG_IGN);
    rlimit lleno = antes;
    lleno.rlim_cur = 0;
    ASSERT_EQ(setrlimit(RLIMIT_FSIZE, &lleno), 0);
    CoordinadorAlmacenes c(p.opciones());
    const bool abierto = c.abrir();
    setrlimit(RLIMIT_FSIZE, &antes);
    std::signal(SIGXFSZ, senal);

    ASSERT_TRUE(abierto) << c.error();
    EXPECT_TRUE(c.usuarioEnMemoria());
    EXPECT_TRUE(c.usuarioApartado().empty());
    EXPECT_EQ(c.aviso().find("kept as"), std::string::npos) << c.aviso();
    EXPECT_EQ(archivosApartados(p.carpetaUsuario()), 0);
}

TEST(CoordinadorAlmacenes, UnaFifoOUnaCarpetaEnLugarDelAlmacenSeApartaSinBloquear) {
    for (const bool fifo : {true, false}) {
        AlmacenesPrueba p;
        p.escribirBase();
        if (fifo)
            ASSERT_EQ(mkfifo(p.rutaUsuario().c_str(), 0600), 0);
        else
            ASSERT_TRUE(std::filesystem::create_directories(p.rutaUsuario()));
        CoordinadorAlmacenes c(p.opciones());
        ASSERT_TRUE(c.abrir()) << c.error();  // reading the FIFO would block here forever
        ASSERT_FALSE(c.usuarioApartado().empty()) << fifo;
        EXPECT_EQ(c.claveAviso(), "Aviso usuario apartado");
        EXPECT_EQ(fifo, std::filesystem::is_fifo(c.usuarioApartado()));
        EXPECT_TRUE(std::filesystem::is_regular_file(p.rutaUsuario()));
        EXPECT_FALSE(c.usuarioEnMemoria());
    }
}
