// A user store that cannot be used as it is goes aside, never deleted: copied byte for byte once
// per damaged file, moved whole when it is not a file SQLite can open, and left in place when there
// is no room for its copy.
#include <gtest/gtest.h>
#include <sqlite3.h>
#include <sys/resource.h>
#include <sys/stat.h>

#include <csignal>
#include <optional>
#include <set>

#include "comun/FallosArchivo.h"
#include "plataforma/almacen/AlmacenUsuarioPrueba.h"
#include "plataforma/almacen/AlmacenesPrueba.h"
#include "plataforma/almacen/ContextoObjetos.h"
#include "plataforma/almacen/ControladorResultados.h"
#include "plataforma/almacen/CoordinadorAlmacenes.h"
#include "plataforma/almacen/apartado/CopiaAparte.h"

using namespace almacen;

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

TEST(CoordinadorAlmacenes, UnAlmacenQueNoSePuedeMigrarQuedaIntactoYAparte) {
    AlmacenesPrueba p;
    p.escribirBase();
    // A store whose user-tunings name is taken by a view: no migration can make it readable.
    ejecutarSql(p.rutaUsuario(),
                "CREATE TABLE otra (x INTEGER); INSERT INTO otra VALUES (42); "
                "CREATE VIEW AfinacionesUsuario AS SELECT x FROM otra;");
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

TEST(CoordinadorAlmacenes, UnUsuarioDanadoSinEspacioParaCopiarloQuedaIntactoYSeLeeLoLegible) {
    AlmacenesPrueba p;
    p.escribirBase();
    escribirAlmacenConFilas(p, 200, 2);
    const auto hojas = comun::paginasHoja(p.rutaUsuario(), "AfinacionesUsuario");
    ASSERT_GT(hojas.size(), 4u);
    comun::danarPagina(p.rutaUsuario(), hojas[1]);
    const std::string danado = AlmacenesPrueba::leerArchivo(p.rutaUsuario());
    comun::DiscoLleno lleno;
    CoordinadorAlmacenes c(p.opciones());
    const bool abierto = c.abrir();
    std::size_t filas = 0;
    ContextoObjetos ctx(c);
    const bool cargado = abierto && ctx.cargar();
    filas = ctx.objetosEntidad("AfinacionesUsuario").size();
    lleno.liberar();
    ASSERT_TRUE(abierto) << c.error();
    ASSERT_TRUE(cargado) << ctx.ultimoError();
    EXPECT_TRUE(c.usuarioEnMemoria());
    // Damaged and it cannot be repaired: said so, with what could be read and why (the copy aside
    // met the file-size limit).
    EXPECT_EQ(c.claveAviso(), "Aviso usuario danado sin reparar");
    ASSERT_EQ(c.argumentosAviso().size(), 4u);
    EXPECT_EQ(std::vector<std::string>(c.argumentosAviso().begin(), c.argumentosAviso().begin() + 3),
              (std::vector<std::string>{std::to_string(filas), "2", p.carpetaUsuario().string()}));
    EXPECT_NE(c.argumentosAviso()[3].find(std::generic_category().message(EFBIG)), std::string::npos)
        << c.argumentosAviso()[3];
    EXPECT_EQ(c.claveCausaAviso(), "Causa limite tamano");
    EXPECT_GT(filas, 150u);
    EXPECT_LT(filas, 200u);
    EXPECT_TRUE(AlmacenesPrueba::leerArchivo(p.rutaUsuario()) == danado);
    EXPECT_EQ(archivosApartados(p.carpetaUsuario()), 0);
}

TEST(CoordinadorAlmacenes, UnAlmacenDanadoQueNecesitaMigrarSeApartaTalComoEraAntesDeMigrarlo) {
    AlmacenesPrueba p;
    p.escribirBase();
    escribirAlmacenAntiguo(p.rutaUsuario(), 300, 200);  // an older store whose rows span many pages
    const auto hojas = comun::paginasHoja(p.rutaUsuario(), "AfinacionesUsuario");
    ASSERT_GT(hojas.size(), 4u);
    const int perdidas = filasDeTablaEnPagina(p.rutaUsuario(), "AfinacionesUsuario", hojas[2]);
    comun::danarPagina(p.rutaUsuario(), hojas[2]);
    const std::string danado = AlmacenesPrueba::leerArchivo(p.rutaUsuario());

    CoordinadorAlmacenes c(p.opciones());
    ASSERT_TRUE(c.abrir()) << c.error();
    ASSERT_FALSE(c.usuarioApartado().empty());
    // The user's own file, not one the migration already wrote to.
    EXPECT_TRUE(AlmacenesPrueba::leerArchivo(c.usuarioApartado()) == danado);
    EXPECT_EQ(versionDe(c.usuarioApartado()), 0);
    EXPECT_EQ(c.filasRecuperadas("AfinacionesUsuario"), 300 - perdidas);
    EXPECT_EQ(versionDe(p.rutaUsuario()), CoordinadorAlmacenes::versionUsuario());
    ContextoObjetos ctx(c);
    ASSERT_TRUE(ctx.cargar()) << ctx.ultimoError();
    ASSERT_EQ(ctx.objetosEntidad("AfinacionesUsuario").size(), static_cast<std::size_t>(300 - perdidas));
    EXPECT_EQ(ctx.objetosEntidad("AfinacionesUsuario").back()->texto("nombre_usuario"),
              "Mía 300 " + std::string(200, 'x'));
}

TEST(CoordinadorAlmacenes, UnaCopiaAMediasDeUnArranqueInterrumpidoSeQuitaYUnaFifoJuntoAlAlmacenNoBloquea) {
    AlmacenesPrueba p;
    p.escribirBase();
    escribirAlmacenConFilas(p, 3, 1);
    const auto aMedias =
        p.carpetaUsuario() / "DudavuQuillfretUsuario.sqlite.corrupto-20260101-000000.parcial";
    const auto completa = p.carpetaUsuario() / "DudavuQuillfretUsuario.sqlite.corrupto-20260101-000000";
    AlmacenesPrueba::escribirArchivo(aMedias, "");
    AlmacenesPrueba::escribirArchivo(completa, "kept");
    // A FIFO where SQLite looks for the store's journal: opening it would wait for a writer for ever.
    const auto diario = p.rutaUsuario().string() + "-journal";
    ASSERT_EQ(mkfifo(diario.c_str(), 0600), 0);
    CoordinadorAlmacenes c(p.opciones());
    ASSERT_TRUE(c.abrir()) << c.error();
    EXPECT_FALSE(c.usuarioEnMemoria());
    EXPECT_FALSE(std::filesystem::exists(aMedias));
    EXPECT_EQ(AlmacenesPrueba::leerArchivo(completa), "kept");  // a finished copy stays
    EXPECT_FALSE(std::filesystem::exists(std::filesystem::symlink_status(diario)));
    ContextoObjetos ctx(c);
    ASSERT_TRUE(ctx.cargar());
    EXPECT_EQ(ctx.objetosEntidad("AfinacionesUsuario").size(), 3u);
}

TEST(CoordinadorAlmacenes, UnaRecuperacionInterrumpidaNoDejaUnaSegundaCopiaAparte) {
    AlmacenesPrueba p;
    p.escribirBase();
    escribirAlmacenConFilas(p, 200, 2);
    const auto hojas = comun::paginasHoja(p.rutaUsuario(), "AfinacionesUsuario");
    ASSERT_GT(hojas.size(), 4u);
    comun::danarPagina(p.rutaUsuario(), hojas[1]);
    const std::string danado = AlmacenesPrueba::leerArchivo(p.rutaUsuario());
    // What a run ended after copying the file aside and before replacing it leaves: the whole copy
    // and a fresh store half filled; the damaged file is still at the store's path.
    const auto copia = p.carpetaUsuario() / "DudavuQuillfretUsuario.sqlite.corrupto-20260101-000000";
    AlmacenesPrueba::escribirArchivo(copia, danado);
    AlmacenesPrueba::escribirArchivo(p.rutaUsuario().string() + ".nuevo", danado.substr(0, 4096));
    // An older copy aside of another damaged file stays as it is, and is not taken for this one.
    const auto otra = p.carpetaUsuario() / "DudavuQuillfretUsuario.sqlite.corrupto-20250101-000000";
    std::string distinta = danado;
    distinta[distinta.size() / 2] ^= 1;
    AlmacenesPrueba::escribirArchivo(otra, distinta);

    CoordinadorAlmacenes c(p.opciones());
    ASSERT_TRUE(c.abrir()) << c.error();
    EXPECT_EQ(c.usuarioApartado(), copia);
    EXPECT_EQ(c.claveAviso(), "Aviso usuario recuperado");
    ASSERT_EQ(c.argumentosAviso().size(), 3u);
    EXPECT_EQ(c.argumentosAviso()[2], copia.string());
    EXPECT_EQ(archivosApartados(p.carpetaUsuario()), 2);
    EXPECT_TRUE(AlmacenesPrueba::leerArchivo(copia) == danado);
    EXPECT_FALSE(std::filesystem::exists(p.rutaUsuario().string() + ".nuevo"));
    EXPECT_GT(c.filasRecuperadas("AfinacionesUsuario"), 150);
    EXPECT_EQ(comun::comprobacionRapida(p.rutaUsuario()), "ok");
}

TEST(CopiaAparte, UnAlmacenYSuDiarioSeGuardanJuntosYSoloUnaCopiaEnteraCuentaComoHecha) {
    AlmacenesPrueba p;
    const auto ruta = p.rutaUsuario();
    AlmacenesPrueba::escribirArchivo(ruta, "store bytes");
    AlmacenesPrueba::escribirArchivo(ruta.string() + "-journal", "journal bytes");
    FalloArchivo fallo;
    const auto guardado = CopiaAparte::guardarConDiario(ruta, fallo);
    ASSERT_FALSE(guardado.empty());
    EXPECT_EQ(guardado.parent_path(), ruta.parent_path());
    EXPECT_EQ(AlmacenesPrueba::leerArchivo(guardado), "store bytes");
    EXPECT_EQ(AlmacenesPrueba::leerArchivo(guardado.string() + "-journal"), "journal bytes");
    // The kept copy is the copy aside of the file as it is; its journal, a half-written copy or a
    // copy of other bytes never is.
    EXPECT_EQ(CopiaAparte::copiaIgual(ruta), guardado);
    std::filesystem::remove(guardado);
    AlmacenesPrueba::escribirArchivo(guardado.string() + ".parcial", "store bytes");
    AlmacenesPrueba::escribirArchivo(ruta.string() + ".corrupto-20250101-000000", "other bytes");
    AlmacenesPrueba::escribirArchivo(ruta.string() + ".corrupto-20250101-000001-journal", "store bytes");
    EXPECT_TRUE(CopiaAparte::copiaIgual(ruta).empty());
    CopiaAparte::limpiarAMedias(ruta);
    EXPECT_FALSE(std::filesystem::exists(guardado.string() + ".parcial"));
    EXPECT_TRUE(std::filesystem::exists(ruta.string() + ".corrupto-20250101-000000"));
    // Without a journal to keep, nothing is kept.
    std::filesystem::remove(ruta.string() + "-journal");
    EXPECT_TRUE(CopiaAparte::guardarConDiario(ruta, fallo).empty());
    int copias = 0;
    for (const auto& f : std::filesystem::directory_iterator(p.carpetaUsuario()))
        copias += f.path().filename().string().find(".corrupto-") != std::string::npos;
    EXPECT_EQ(copias, 3);  // the other bytes, the journal copy and the kept journal: no new one
}
