/*
 * Checks how the instrument takes tunings from a database store. Each test writes its own store
 * and passes its context to a Dudavura, where afinar with a null tuning asks for the stored
 * default. The options carry that context as a raw pointer, so the store is declared before the
 * instrument and outlives it. Rejected tunings are checked against the state that was there
 * before.
 */
#include <gtest/gtest.h>

#include "AlmacenAfinacionesPrueba.h"
#include "guitarra/Dudavura.h"
#include "plataforma/almacen/ObjetoSuelto.h"
#include "plataforma/audio/DispositivoNulo.h"

namespace guitarra {

namespace {

OpcionesDudavura conContexto(almacen::ContextoObjetos* contexto) {
    OpcionesDudavura o;
    o.contexto = contexto;
    o.dispositivo = std::make_shared<audio::DispositivoNulo>();
    // An empty path means no sample is found, so these tests depend on no sound files.
    o.buscarRecurso = [](const std::string&, const std::string&) { return std::filesystem::path{}; };
    return o;
}

const std::vector<std::pair<int, int>> kEstandar = {{4, 4}, {11, 3}, {7, 3}, {2, 3}, {9, 2}, {4, 2}};

TEST(AfinacionesAlmacenadas, SinAfinacionSeAplicaLaDeMenorIdentificador) {
    // Stored out of order, so the default comes from the sort and not the row order.
    AlmacenAfinacionesPrueba almacen(
        {{3, "dropd", {{4, 4}, {11, 3}, {7, 3}, {2, 3}, {9, 2}, {2, 2}}},
         {1, "standard", kEstandar},
         {2, "seven", {{4, 4}, {11, 3}, {7, 3}, {2, 3}, {9, 2}, {4, 2}, {11, 1}}}});
    ASSERT_NE(almacen.contexto(), nullptr);
    Dudavura g(conContexto(almacen.contexto()));
    ASSERT_TRUE(g.afinar(nullptr));
    ASSERT_NE(g.afinacion(), nullptr);
    EXPECT_EQ(g.afinacion()->id_afinacion(), "standard");
    EXPECT_EQ(g.numeroCuerdas(), 6);
    // Fret 3 on string 5 starts from open E2, note 4: 4 + 3 = 7 stays below 12, so the octave is
    // still 2.
    EXPECT_EQ(g.obtenerNotaEnTraste(3, 5), 7);
    EXPECT_EQ(g.obtenerOctavaEnTraste(3, 5), 2);
}

TEST(AfinacionesAlmacenadas, AfinacionDeOchoCuerdasSeRechaza) {
    AlmacenAfinacionesPrueba almacen({{1, "standard", kEstandar}});
    ASSERT_NE(almacen.contexto(), nullptr);
    Dudavura g(conContexto(almacen.contexto()));
    ASSERT_TRUE(g.afinar(nullptr));
    const auto estandar = g.afinacion();

    std::map<std::string, almacen::Valor> valores{{"identificador", 9}, {"numero_cuerdas", 8}};
    // All eight strings get note 4, octave 2, a pitch the standard tuning also uses, so the string
    // count is what sets this tuning apart.
    for (int c = 1; c <= 8; ++c) {
        valores["cuerda" + std::to_string(c)] = 4;
        valores["cuerda" + std::to_string(c) + "_octava"] = 2;
    }
    auto ocho = almacen::crearObjetoSuelto<modelo::Afinaciones>("AfinacionesUsuario", valores);
    ASSERT_NE(ocho, nullptr);
    EXPECT_FALSE(g.afinar(ocho));
    // Compares the tuning objects themselves: the refused one must not replace the one already
    // held.
    EXPECT_EQ(g.afinacion(), estandar);
    EXPECT_EQ(g.numeroCuerdas(), 6);
    EXPECT_EQ(g.obtenerNotaEnTraste(0, 0), 4);
}

TEST(AfinacionesAlmacenadas, SinAfinacionesNiContextoNadaSeAplica) {
    AlmacenAfinacionesPrueba vacio({});
    ASSERT_NE(vacio.contexto(), nullptr);
    Dudavura g(conContexto(vacio.contexto()));
    EXPECT_FALSE(g.afinar(nullptr));
    EXPECT_EQ(g.numeroCuerdas(), 0);
    Dudavura sinContexto(conContexto(nullptr));
    EXPECT_FALSE(sinContexto.afinar(nullptr));
}

}  // namespace

}  // namespace guitarra
