// Another program's SQLite database at the user store's path with a write of its own pending beside
// it, in a rollback journal or a WAL file: it is told apart and refused without SQLite playing that
// write back, so every file of the other program keeps every byte.
#include <gtest/gtest.h>
#include <sqlite3.h>

#include <filesystem>
#include <map>
#include <string>

#include "plataforma/almacen/AlmacenesPrueba.h"
#include "plataforma/almacen/ContextoObjetos.h"
#include "plataforma/almacen/CoordinadorAlmacenes.h"

using namespace almacen;

namespace {

namespace fs = std::filesystem;

const char* const kLaterales[] = {"-journal", "-wal", "-shm"};

// The files of a database: the file itself ("") and each side file there is, by suffix.
std::map<std::string, std::string> archivosDe(const fs::path& ruta) {
    std::map<std::string, std::string> archivos{{"", AlmacenesPrueba::leerArchivo(ruta)}};
    for (const char* sufijo : kLaterales)
        if (fs::exists(ruta.string() + sufijo))
            archivos[sufijo] = AlmacenesPrueba::leerArchivo(ruta.string() + sufijo);
    return archivos;
}

// Writes at `destino` another program's database caught mid-write: with `wal` its last transactions
// live only in the WAL file beside it, otherwise its file holds half a transaction whose old pages
// wait in a hot rollback journal. Made by copying the files while the writer is still at work.
void escribirAjenoAMedias(const fs::path& trabajo, const fs::path& destino, bool wal) {
    sqlite3* db = nullptr;
    ASSERT_EQ(sqlite3_open(trabajo.c_str(), &db), SQLITE_OK);
    const std::string filas =
        "CREATE TABLE notas (id INTEGER PRIMARY KEY, texto TEXT);"
        "WITH RECURSIVE n(i) AS (SELECT 1 UNION ALL SELECT i + 1 FROM n WHERE i < 300) "
        "INSERT INTO notas SELECT i, printf('%.400c', 'a') FROM n;";
    if (wal) {
        ASSERT_EQ(sqlite3_exec(db, ("PRAGMA journal_mode=WAL;" + filas).c_str(), nullptr, nullptr, nullptr),
                  SQLITE_OK);
    } else {
        // A cache of a few pages spills changed pages into the file before the commit.
        ASSERT_EQ(sqlite3_exec(db,
                               ("PRAGMA journal_mode=DELETE;" + filas +
                                "PRAGMA cache_size=2; BEGIN; UPDATE notas SET texto = upper(texto);")
                                   .c_str(),
                               nullptr, nullptr, nullptr),
                  SQLITE_OK);
    }
    for (const char* sufijo : {"", "-journal", "-wal", "-shm"})
        if (fs::exists(trabajo.string() + sufijo))
            fs::copy_file(trabajo.string() + sufijo, destino.string() + sufijo);
    sqlite3_close(db);
}

}  // namespace

TEST(AlmacenAjeno, UnaBaseDeOtroProgramaConUnaEscrituraPendienteQuedaIntactaByteAByte) {
    for (const bool wal : {false, true})
        for (const bool enlace : {false, true}) {
            const std::string caso =
                std::string(wal ? "WAL" : "hot journal") + (enlace ? ", through a link" : "");
            AlmacenesPrueba p;
            p.escribirBase();
            const fs::path ajeno = enlace ? p.carpeta() / "otro.sqlite" : p.rutaUsuario();
            escribirAjenoAMedias(p.carpeta() / "trabajo.sqlite", ajeno, wal);
            if (enlace)
                fs::create_symlink(ajeno, p.rutaUsuario());
            const auto antes = archivosDe(ajeno);
            ASSERT_TRUE(antes.count(wal ? "-wal" : "-journal")) << caso;
            ASSERT_GT(antes.at(wal ? "-wal" : "-journal").size(), 0u) << caso;

            fs::path ahora;
            {
                CoordinadorAlmacenes c(p.opciones());
                ASSERT_TRUE(c.abrir()) << caso << ": " << c.error();
                EXPECT_EQ(c.claveAviso(), "Aviso usuario ajeno") << caso;
                ASSERT_FALSE(c.usuarioApartado().empty()) << caso;
                EXPECT_FALSE(c.usuarioEnMemoria()) << caso;
                EXPECT_FALSE(fs::is_symlink(p.rutaUsuario())) << caso;
                // The other program's files, where they now are: beside the link's target, or
                // moved aside together under the new name.
                ahora = enlace ? ajeno : c.usuarioApartado();
                EXPECT_TRUE(archivosDe(ahora) == antes) << caso;
            }
            EXPECT_TRUE(archivosDe(ahora) == antes) << caso << ", after closing";
            // None of them is left beside the fresh store, to be played into it.
            for (const auto& [sufijo, _] : antes) {
                if (!sufijo.empty() && !enlace) {
                    EXPECT_FALSE(fs::exists(p.rutaUsuario().string() + sufijo)) << caso << ": " << sufijo;
                }
            }

            // The other program still finds its last write, played back from its own side file.
            sqlite3* db = nullptr;
            ASSERT_EQ(sqlite3_open(ahora.c_str(), &db), SQLITE_OK);
            sqlite3_stmt* st = nullptr;
            sqlite3_prepare_v2(db, "SELECT count(*), min(texto) FROM notas", -1, &st, nullptr);
            ASSERT_EQ(sqlite3_step(st), SQLITE_ROW) << caso;
            EXPECT_EQ(sqlite3_column_int(st, 0), 300) << caso;
            EXPECT_EQ(reinterpret_cast<const char*>(sqlite3_column_text(st, 1)), std::string(400, 'a'))
                << caso;
            sqlite3_finalize(st);
            sqlite3_close(db);
        }
}

TEST(AlmacenAjeno, UnAlmacenPropioConUnaEscrituraPendienteVuelveASuUltimoGuardado) {
    // A run of this application ended mid-save: its own journal is played back as SQLite does.
    AlmacenesPrueba p;
    p.escribirBase();
    const fs::path trabajo = p.carpeta() / "trabajo.sqlite";
    {
        AlmacenesPrueba::escribirArchivo(trabajo, "");
        auto opciones = p.opciones();
        opciones.carpetaUsuario = p.carpeta();
        opciones.nombreArchivoUsuario = "trabajo.sqlite";
        CoordinadorAlmacenes c(opciones);
        ASSERT_TRUE(c.abrir()) << c.error();
        ContextoObjetos ctx(c);
        ASSERT_TRUE(ctx.cargar());
        for (int i = 1; i <= 3; ++i)
            ctx.insertar("AfinacionesUsuario")->escribir("nombre_usuario", "Mía " + std::to_string(i));
        ASSERT_TRUE(ctx.guardar()) << ctx.ultimoError();
    }
    sqlite3* db = nullptr;
    ASSERT_EQ(sqlite3_open(trabajo.c_str(), &db), SQLITE_OK);
    ASSERT_EQ(
        sqlite3_exec(db,
                     "PRAGMA cache_size=2; BEGIN; WITH RECURSIVE n(i) AS (SELECT 1 UNION ALL SELECT i + 1 "
                     "FROM n WHERE i < 300) INSERT INTO AfinacionesUsuario (nombre_usuario) SELECT "
                     "printf('%.400c', 'b') FROM n;",
                     nullptr, nullptr, nullptr),
        SQLITE_OK);
    fs::copy_file(trabajo, p.rutaUsuario());
    fs::copy_file(trabajo.string() + "-journal", p.rutaUsuario().string() + "-journal");
    sqlite3_close(db);

    CoordinadorAlmacenes c(p.opciones());
    ASSERT_TRUE(c.abrir()) << c.error();
    EXPECT_TRUE(c.aviso().empty()) << c.aviso();
    EXPECT_TRUE(c.usuarioApartado().empty());
    ContextoObjetos ctx(c);
    ASSERT_TRUE(ctx.cargar()) << ctx.ultimoError();
    ASSERT_EQ(ctx.objetosEntidad("AfinacionesUsuario").size(), 3u);
    EXPECT_EQ(ctx.objetosEntidad("AfinacionesUsuario")[2]->texto("nombre_usuario"), "Mía 3");
    EXPECT_FALSE(fs::exists(p.rutaUsuario().string() + "-journal"));
}
