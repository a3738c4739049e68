// A user store on a disk that fails to read it: the application starts, shows what can be read, says
// the disk failed to read the file (not that there is no room, nor that it is damaged), and leaves
// the file and its folder exactly as they were.
#include <gtest/gtest.h>
#include <sqlite3.h>

#include <filesystem>
#include <set>
#include <string>
#include <vector>

#include "comun/DiscoFallido.h"
#include "plataforma/almacen/AlmacenUsuarioPrueba.h"
#include "plataforma/almacen/AlmacenesPrueba.h"
#include "plataforma/almacen/ContextoObjetos.h"
#include "plataforma/almacen/CoordinadorAlmacenes.h"

using namespace almacen;
using comun::DiscoFallido;

namespace {

std::set<std::string> nombresDe(ContextoObjetos& ctx) {
    std::set<std::string> salida;
    for (const auto& o : ctx.objetosEntidad("AfinacionesUsuario"))
        salida.insert(o->texto("nombre_usuario"));
    return salida;
}

std::vector<std::string> archivosDe(const std::filesystem::path& carpeta) {
    std::vector<std::string> nombres;
    for (const auto& f : std::filesystem::directory_iterator(carpeta))
        nombres.push_back(f.path().filename().string());
    std::sort(nombres.begin(), nombres.end());
    return nombres;
}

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
        DiscoFallido disco({p.rutaUsuario()}, 1, DiscoFallido::Modo::Desde);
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

TEST(LecturaFallida, UnSectorIlegibleEnCualquierLugarNoDetieneElArranqueNiCambiaNada) {
    // A bad spot at the place of each read a start makes, and a disk that fails every read after
    // the first few: every start opens, shows only rows the store holds, and changes nothing.
    AlmacenesPrueba p;
    p.escribirBase();
    escribirAlmacenConFilas(p, 200, 3);
    const std::string antes = AlmacenesPrueba::leerArchivo(p.rutaUsuario());
    const std::vector<std::string> archivosAntes = archivosDe(p.carpetaUsuario());
    std::set<std::string> todos;
    long lecturas = 0;
    {
        DiscoFallido disco({p.rutaUsuario()}, 0);
        CoordinadorAlmacenes c(p.opciones());
        ASSERT_TRUE(c.abrir()) << c.error();
        ContextoObjetos ctx(c);
        ASSERT_TRUE(ctx.cargar());
        todos = nombresDe(ctx);
        lecturas = disco.lecturas();
    }
    ASSERT_EQ(todos.size(), 200u);
    ASSERT_GT(lecturas, 10);
    for (const auto modo : {DiscoFallido::Modo::Sector, DiscoFallido::Modo::Desde})
        for (long n = 1; n <= lecturas; ++n) {
            const std::string caso =
                std::string(modo == DiscoFallido::Modo::Sector ? "bad spot at read " : "every read from ") +
                std::to_string(n);
            {
                DiscoFallido disco({p.rutaUsuario()}, n, modo);
                CoordinadorAlmacenes c(p.opciones());
                ASSERT_TRUE(c.abrir()) << caso << ": " << c.error();
                ContextoObjetos ctx(c);
                ASSERT_TRUE(ctx.cargar()) << caso << ": " << ctx.ultimoError();
                const std::set<std::string> vistos = nombresDe(ctx);
                for (const auto& nombre : vistos)
                    EXPECT_TRUE(todos.count(nombre)) << caso << ": a row the store never held";
                if (disco.fallo()) {
                    EXPECT_TRUE(c.claveAviso() == "Aviso usuario error lectura" ||
                                c.claveAviso() == "Aviso usuario error lectura parcial")
                        << caso << ": " << c.aviso();
                    EXPECT_TRUE(c.usuarioApartado().empty()) << caso;
                } else {
                    EXPECT_TRUE(c.aviso().empty()) << caso << ": " << c.aviso();
                    EXPECT_EQ(vistos.size(), 200u) << caso;
                }
                if (modo == DiscoFallido::Modo::Sector &&
                    c.claveAviso() == "Aviso usuario error lectura parcial") {
                    EXPECT_EQ(c.argumentosAviso().back(), p.carpetaUsuario().string()) << caso;
                    EXPECT_GT(vistos.size(), 150u) << caso << ": one bad spot costs few rows";
                }
            }
            ASSERT_TRUE(AlmacenesPrueba::leerArchivo(p.rutaUsuario()) == antes) << caso;
            ASSERT_EQ(archivosDe(p.carpetaUsuario()), archivosAntes) << caso;
        }
}
