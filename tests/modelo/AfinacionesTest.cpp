#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "EscalasAlmacenPrueba.h"
#include "comun/NotasIngles.h"
#include "modelo/Afinaciones.h"
#include "modelo/SeleccionIdiomas.h"

using modelo::Afinaciones;

namespace {

struct Cuerda {
    almacen::Valor nota;
    almacen::Valor octava;
    const char* simbolo;
};

// A tuning row from its strings, highest first; strings not given are stored as -1, -1, "".
EscalasAlmacenPrueba::Fila filaAfinacion(int id, const char* clave, const std::vector<Cuerda>& cuerdas) {
    EscalasAlmacenPrueba::Fila f{{"identificador", id},
                                 {"categoria", 0},
                                 {"id_afinacion", clave},
                                 {"id_afinacion_compatible", clave},
                                 {"numero_cuerdas", static_cast<int>(cuerdas.size())},
                                 {"en", std::string("en ") + clave},
                                 {"zh_Hant", std::string("zh_Hant ") + clave}};
    for (int i = 0; i < 8; ++i) {
        const std::string base = "cuerda" + std::to_string(i + 1);
        const bool hay = i < static_cast<int>(cuerdas.size());
        f[base] = hay ? cuerdas[i].nota : almacen::Valor(-1);
        f[base + "_octava"] = hay ? cuerdas[i].octava : almacen::Valor(-1);
        f[base + "_simbolo"] = hay ? cuerdas[i].simbolo : "";
    }
    return f;
}

class AfinacionesTest : public ::testing::Test {
  protected:
    void SetUp() override {
        almacen.agregar(
            "Afinaciones",
            filaAfinacion(1, "standard",
                          {{4, 4, ""}, {11, 3, ""}, {7, 3, ""}, {2, 3, ""}, {9, 2, ""}, {4, 2, ""}}));
        // One string per case of the note text; string 5 holds a pitch class no tuning can have
        // and an octave that would wrap into range if narrowed to int, string 6 a NULL pitch class.
        almacen.agregar("Afinaciones", filaAfinacion(2, "casos",
                                                     {{10, 3, "♭"},
                                                      {10, 3, "♯"},
                                                      {10, 3, ""},
                                                      {4, 3, ""},
                                                      {14, 4294967300LL, ""},
                                                      {nullptr, nullptr, ""},
                                                      {6, 1, "♯"}}));
        // Counts and keys too large for an int: read as they are, they would wrap to 6 strings and
        // to the user's category.
        auto enorme = filaAfinacion(3, "enorme", {{4, 4, ""}, {11, 3, ""}});
        enorme["numero_cuerdas"] = 4294967302LL;
        enorme["categoria"] = 4294967297LL;
        enorme["identificador"] = -4294967295LL;
        almacen.agregar("Afinaciones", enorme);
        ASSERT_TRUE(almacen.abrir());
        abrirObjetos();
    }

    void abrirObjetos() {
        auto base = almacen.objetos<Afinaciones>("Afinaciones");
        ASSERT_EQ(base.size(), 3u);
        estandar = base[0];
        casos = base[1];
        enorme = base[2];
    }

    EscalasAlmacenPrueba almacen;
    const modelo::ListaNombresNotas notas = comun::notasIngles();
    std::shared_ptr<Afinaciones> estandar;
    std::shared_ptr<Afinaciones> casos;
    std::shared_ptr<Afinaciones> enorme;
};

TEST_F(AfinacionesTest, SeisCuerdasEnUnaLineaYListasDeOcho) {
    EXPECT_EQ(estandar->obtenerNombresNotas(notas), "E A D G B E");
    const std::array<int, 8> notasEsperadas{4, 11, 7, 2, 9, 4, -1, -1};
    const std::array<int, 8> octavasEsperadas{4, 3, 3, 3, 2, 2, -1, -1};
    EXPECT_EQ(estandar->arrayCuerdasNotas(), notasEsperadas);
    EXPECT_EQ(estandar->arrayCuerdasOctavas(), octavasEsperadas);
    EXPECT_EQ(estandar->numero_cuerdas(), 6);
    EXPECT_EQ(estandar->id_afinacion(), "standard");
    EXPECT_EQ(estandar->identificador(), 1);
    EXPECT_FALSE(estandar->nombre_usuario().size());
}

TEST_F(AfinacionesTest, TextoDeNotaPorCuerda) {
    const std::vector<std::pair<int, const char*>> esperados = {
        {0, "B♭"},             // flat accidental: the flat name
        {1, "A♯"}, {2, "A♯"},  // black key without accidental: its sharp spelling, never a bare "A"
        {3, "E"},  {4, ""},    // a pitch class outside 0..11 names nothing
        {5, ""},               // NULL
        {6, "F♯"}, {7, ""},    // the tuning has no such string
        {8, ""},   {-1, ""},
    };
    for (const auto& [cuerda, texto] : esperados)
        EXPECT_EQ(casos->nombreNotaAfinacionUsuarioEnCuerda(cuerda, notas), texto) << cuerda;
    // Absent strings add neither a name nor a blank.
    EXPECT_EQ(casos->obtenerNombresNotas(notas), "F♯ E A♯ A♯ B♭");
}

TEST_F(AfinacionesTest, ValoresFueraDeRangoNoLleganALasListas) {
    EXPECT_EQ(casos->arrayCuerdasNotas()[4], -1);
    EXPECT_EQ(casos->arrayCuerdasOctavas()[4], -1);
    EXPECT_EQ(casos->arrayCuerdasNotas()[5], -1);  // NULL is a missing string, not C
    // The per-string getters report the stored value, 0 when absent or for another index.
    EXPECT_EQ(casos->notaCuerda(4), 14);
    EXPECT_EQ(casos->notaCuerda(5), 0);
    // A number no int can hold is no value at all, never a wrapped one.
    EXPECT_EQ(casos->octavaCuerda(4), 0);
    EXPECT_EQ(enorme->numero_cuerdas(), std::nullopt);
    EXPECT_EQ(enorme->categoria(), std::nullopt);
    EXPECT_EQ(enorme->identificador(), std::nullopt);
    for (int indice : {8, -1, 100}) {
        EXPECT_EQ(casos->notaCuerda(indice), 0);
        EXPECT_EQ(casos->octavaCuerda(indice), 0);
        EXPECT_EQ(casos->simboloCuerda(indice), "");
    }
}

TEST_F(AfinacionesTest, NombresPorIdioma) {
    EXPECT_EQ(estandar->nombreAfinacionEnIdioma("zh-Hant"), "zh_Hant standard");
    EXPECT_EQ(estandar->nombreAfinacionEnIdioma("pt"), "en standard");
    EXPECT_EQ(estandar->nombreAfinacionEnIdioma("fr"), "en standard");  // an empty name reads English
    modelo::SeleccionIdiomasTemporal seleccion({"es", "zh-Hant", 0});
    EXPECT_EQ(estandar->nombreAfinacion(), "zh_Hant standard");
}

TEST_F(AfinacionesTest, LaAfinacionIncorporadaNoSeModifica) {
    EXPECT_FALSE(estandar->definirNota(0, 3, "", 0));
    EXPECT_EQ(estandar->notaCuerda(0), 4);
    EXPECT_FALSE(estandar->definirNombreUsuario("mine"));
}

TEST_F(AfinacionesTest, AfinacionDeUsuarioListasYViajeDeIdaYVuelta) {
    auto usuario = almacen.contexto().insertar<Afinaciones>("AfinacionesUsuario");
    ASSERT_TRUE(usuario);
    ASSERT_TRUE(usuario->definirIdAfinacion("usuario_1"));
    ASSERT_TRUE(usuario->definirNombreUsuario("Low C"));
    ASSERT_TRUE(usuario->definirCategoria(1));
    ASSERT_TRUE(usuario->definirNumeroCuerdas(6));
    const int notasAbiertas[8] = {2, 9, 5, 0, 7, 0, -1, -1};
    const int octavas[8] = {4, 3, 3, 3, 2, 2, -1, -1};
    for (int i = 0; i < 8; ++i)
        ASSERT_TRUE(usuario->definirNota(notasAbiertas[i], octavas[i], "", i));
    usuario->inicializarArrays();
    EXPECT_EQ(usuario->arrayCuerdasNotas()[5], 0);

    // Out of range: refused and nothing changes.
    EXPECT_FALSE(usuario->definirNota(3, 3, "♭", 8));
    EXPECT_FALSE(usuario->definirNota(12, 3, "", 0));
    EXPECT_FALSE(usuario->definirNota(3, 9, "", 0));
    EXPECT_FALSE(usuario->definirNota(-2, 3, "", 0));
    EXPECT_EQ(usuario->notaCuerda(0), 2);
    EXPECT_EQ(usuario->octavaCuerda(0), 4);

    // The lists keep the old value until they are rebuilt.
    ASSERT_TRUE(usuario->definirNota(3, 4, "♭", 0));
    EXPECT_EQ(usuario->notaCuerda(0), 3);
    EXPECT_EQ(usuario->arrayCuerdasNotas()[0], 2);
    usuario->inicializarArrays();
    EXPECT_EQ(usuario->arrayCuerdasNotas()[0], 3);
    EXPECT_EQ(usuario->obtenerNombresNotas(notas), "C G C F A E♭");

    ASSERT_TRUE(almacen.contexto().guardar()) << almacen.contexto().ultimoError();
    ASSERT_TRUE(almacen.reabrir());
    auto releidas = almacen.objetos<Afinaciones>("AfinacionesUsuario");
    ASSERT_EQ(releidas.size(), 1u);
    const auto& r = *releidas[0];
    EXPECT_EQ(r.nombre_usuario(), "Low C");
    EXPECT_EQ(r.id_afinacion(), "usuario_1");
    EXPECT_EQ(r.categoria(), 1);
    EXPECT_EQ(r.numero_cuerdas(), 6);
    EXPECT_EQ(r.arrayCuerdasNotas(), (std::array<int, 8>{3, 9, 5, 0, 7, 0, -1, -1}));
    EXPECT_EQ(r.arrayCuerdasOctavas(), (std::array<int, 8>{4, 3, 3, 3, 2, 2, -1, -1}));
    EXPECT_EQ(r.simboloCuerda(0), "♭");
    EXPECT_EQ(r.obtenerNombresNotas(notas), "C G C F A E♭");
}

}  // namespace
