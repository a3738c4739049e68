// Another program's SQLite file at the user store's path is told apart and left untouched.
#include <gtest/gtest.h>
#include <sqlite3.h>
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
#include "plataforma/almacen/propiedad/PropiedadArchivo.h"

using namespace almacen;

TEST(CoordinadorAlmacenes, UnArchivoSQLiteDeOtroProgramaNoSeTocaYSeDice) {
    struct Caso {
        const char* nombre;
        const char* sql;
        bool enlace;  // reached through a symbolic link at the store's path
    };
    const Caso casos[] = {
        {"another program's tables behind a link",
         "PRAGMA journal_mode=WAL; CREATE TABLE notas (id INTEGER, texto TEXT); INSERT INTO notas VALUES (1, "
         "'x'); "
         "PRAGMA user_version = 7;",
         true},
        // Our table names alone under another id are our store with a damaged header; beside a
        // table of another program's they are that program's.
        {"our table name and another under another application id",
         "CREATE TABLE AfinacionesUsuario (rowid INTEGER PRIMARY KEY, identificador INTEGER); "
         "CREATE TABLE registro (x INTEGER); PRAGMA application_id = 1234;",
         true},
        {"another program's file in place", "CREATE TABLE otra (x INTEGER); INSERT INTO otra VALUES (42);",
         false},
    };
    for (const auto& caso : casos) {
        AlmacenesPrueba p;
        p.escribirBase();
        const auto ajeno = caso.enlace ? p.carpeta() / "otro.sqlite" : p.rutaUsuario();
        ASSERT_EQ(ejecutarSql(ajeno, caso.sql), SQLITE_OK) << caso.nombre;
        if (caso.enlace)
            std::filesystem::create_symlink(ajeno, p.rutaUsuario());
        const std::string antes = AlmacenesPrueba::leerArchivo(ajeno);

        CoordinadorAlmacenes c(p.opciones());
        ASSERT_TRUE(c.abrir()) << caso.nombre << ": " << c.error();
        EXPECT_EQ(c.claveAviso(), "Aviso usuario ajeno") << caso.nombre;
        ASSERT_FALSE(c.usuarioApartado().empty()) << caso.nombre;
        EXPECT_EQ(c.argumentosAviso(),
                  (std::vector<std::string>{p.rutaUsuario().string(), c.usuarioApartado().string()}))
            << caso.nombre;
        EXPECT_NE(c.aviso().find(c.usuarioApartado().string()), std::string::npos) << caso.nombre;
        EXPECT_EQ(std::filesystem::is_symlink(c.usuarioApartado()), caso.enlace) << caso.nombre;
        // The other program's file keeps every byte; a fresh store of ours takes the path.
        EXPECT_TRUE(AlmacenesPrueba::leerArchivo(caso.enlace ? ajeno : c.usuarioApartado()) == antes)
            << caso.nombre;
        EXPECT_FALSE(std::filesystem::is_symlink(p.rutaUsuario())) << caso.nombre;
        EXPECT_EQ(versionDe(p.rutaUsuario()), CoordinadorAlmacenes::versionUsuario()) << caso.nombre;
        EXPECT_FALSE(c.usuarioEnMemoria()) << caso.nombre;
    }
}

TEST(PropiedadArchivo, UnDiarioEsPendienteSoloSiNadieEscribeElAlmacen) {
    AlmacenesPrueba p;
    p.escribirBase();
    escribirAlmacenConFilas(p, 300, 1);
    EXPECT_FALSE(PropiedadArchivo::diarioCaliente(p.rutaUsuario()));  // no journal at all
    // Another process in the middle of a save: its journal is live, not left behind.
    int aviso[2], fin[2];
    ASSERT_EQ(pipe(aviso), 0);
    ASSERT_EQ(pipe(fin), 0);
    const pid_t hijo = fork();
    ASSERT_GE(hijo, 0);
    if (hijo == 0) {
        sqlite3* db = nullptr;
        sqlite3_open(p.rutaUsuario().c_str(), &db);
        // A cache of one page spills the save's pages into the store before it ends: the journal is
        // then synced and marked as one to play back.
        sqlite3_exec(db,
                     "PRAGMA cache_size = 1; BEGIN IMMEDIATE; UPDATE AfinacionesUsuario SET nombre_usuario = "
                     "'a medias ' || rowid || printf('%.300c', 'm')",
                     nullptr, nullptr, nullptr);
        char c = 'x';
        if (write(aviso[1], &c, 1) != 1 || read(fin[0], &c, 1) != 1)
            _exit(1);
        _exit(0);  // killed mid-save: the journal stays
    }
    char c = 0;
    ASSERT_EQ(read(aviso[0], &c, 1), 1);
    ASSERT_TRUE(std::filesystem::exists(p.rutaUsuario().string() + "-journal"));
    EXPECT_FALSE(PropiedadArchivo::diarioCaliente(p.rutaUsuario()));
    ASSERT_EQ(write(fin[1], &c, 1), 1);
    int estado = 0;
    waitpid(hijo, &estado, 0);
    for (int f : {aviso[0], aviso[1], fin[0], fin[1]})
        close(f);
    // Its process gone, the journal is a save left half done.
    EXPECT_TRUE(PropiedadArchivo::diarioCaliente(p.rutaUsuario()));
    {
        // Played back, it gives the store as it was before that save, without a word or a copy.
        CoordinadorAlmacenes c(p.opciones());
        ASSERT_TRUE(c.abrir()) << c.error();
        EXPECT_TRUE(c.aviso().empty()) << c.aviso();
        ContextoObjetos ctx(c);
        ASSERT_TRUE(ctx.cargar()) << ctx.ultimoError();
        ASSERT_EQ(ctx.objetosEntidad("AfinacionesUsuario").size(), 300u);
        for (const auto& t : ctx.objetosEntidad("AfinacionesUsuario"))
            EXPECT_EQ(t->texto("nombre_usuario").substr(0, 10), "Afinación");
        EXPECT_EQ(archivosApartados(p.carpetaUsuario()), 0);
    }
    // A journal SQLite emptied holds nothing to play back.
    AlmacenesPrueba::escribirArchivo(p.rutaUsuario().string() + "-journal", std::string(512, '\0'));
    EXPECT_FALSE(PropiedadArchivo::diarioCaliente(p.rutaUsuario()));
}
