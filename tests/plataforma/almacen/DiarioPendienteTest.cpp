// A user store with a hot journal beside it, as a kill mid-save leaves it: opening the store for
// writing plays the journal back. What is played is kept first, byte for byte, and when the playback
// damages the store or loses rows the store held, those rows come back from the kept bytes.
#include <gtest/gtest.h>
#include <sqlite3.h>

#include <string>
#include <vector>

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
