// A user store whose 100-byte header was damaged while every page still holds the user's rows: the
// application id, the version or the text encoding no longer says what the file is. Its own tables
// say it: the file is set aside as it was and every row comes back in a sound store.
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

int idAplicacionDe(const std::filesystem::path& ruta) {
    return enteroDe(ruta, "PRAGMA application_id");
}

}  // namespace

TEST(CabeceraDanada, UnBitCambiadoDeLaCabeceraNoCuestaNingunaFila) {
    AlmacenesPrueba origen;
    origen.escribirBase();
    escribirAlmacenConFilas(origen, 40, 3);
    const std::string sano = AlmacenesPrueba::leerArchivo(origen.rutaUsuario());
    const int idPropio = idAplicacionDe(origen.rutaUsuario());
    struct Caso {
        std::string nombre;
        std::size_t byte;
        unsigned char bit;
    };
    std::vector<Caso> casos;
    for (std::size_t byte = 68; byte < 72; ++byte)  // the application id
        for (int bit = 0; bit < 8; ++bit)
            casos.push_back({"application id, byte " + std::to_string(byte) + " bit " + std::to_string(bit),
                             byte, static_cast<unsigned char>(1u << bit)});
    casos.push_back({"user_version of 2^31 or more", 60, 0x80});
    casos.push_back({"text encoding UTF-16le", 59, 0x03});  // 1 (UTF-8) becomes 2
    casos.push_back({"text encoding UTF-16be", 59, 0x02});  // 1 becomes 3
    for (const auto& caso : casos) {
        AlmacenesPrueba p;
        p.escribirBase();
        std::string danado = sano;
        danado[caso.byte] = static_cast<char>(danado[caso.byte] ^ caso.bit);
        AlmacenesPrueba::escribirArchivo(p.rutaUsuario(), danado);
        {
            CoordinadorAlmacenes c(p.opciones());
            ASSERT_TRUE(c.abrir()) << caso.nombre << ": " << c.error();
            EXPECT_FALSE(c.usuarioEnMemoria()) << caso.nombre;
            EXPECT_EQ(c.claveAviso(), "Aviso usuario recuperado") << caso.nombre << ": " << c.aviso();
            ASSERT_FALSE(c.usuarioApartado().empty()) << caso.nombre;
            EXPECT_TRUE(AlmacenesPrueba::leerArchivo(c.usuarioApartado()) == danado) << caso.nombre;
            EXPECT_EQ(c.filasRecuperadas("AfinacionesUsuario"), 40) << caso.nombre;
            EXPECT_EQ(c.filasRecuperadas("AfinacionesFavoritas"), 3) << caso.nombre;
            ContextoObjetos ctx(c);
            ASSERT_TRUE(ctx.cargar()) << caso.nombre << ": " << ctx.ultimoError();
            const auto& afinaciones = ctx.objetosEntidad("AfinacionesUsuario");
            ASSERT_EQ(afinaciones.size(), 40u) << caso.nombre;
            EXPECT_EQ(afinaciones.back()->texto("nombre_usuario"), "Afinación 40 " + std::string(200, 'x'))
                << caso.nombre;
            EXPECT_EQ(ctx.objetosEntidad("AfinacionesFavoritas").size(), 3u) << caso.nombre;
        }
        // The header is mended: the next start finds a sound store of ours and says nothing.
        EXPECT_EQ(idAplicacionDe(p.rutaUsuario()), idPropio) << caso.nombre;
        EXPECT_EQ(versionDe(p.rutaUsuario()), CoordinadorAlmacenes::versionUsuario()) << caso.nombre;
        CoordinadorAlmacenes c(p.opciones());
        ASSERT_TRUE(c.abrir()) << caso.nombre;
        EXPECT_TRUE(c.aviso().empty()) << caso.nombre << ": " << c.aviso();
        EXPECT_EQ(archivosApartados(p.carpetaUsuario()), 1) << caso.nombre;
    }
}
