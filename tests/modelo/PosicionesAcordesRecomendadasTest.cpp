/*
 * Builds recommended-position rows from loose key-value pairs and checks how they turn into a
 * seven-entry interval array, string 1 first. Stored silence, missing strings and values the array
 * does not accept all come out as -1, so its readers have one mark to test for.
 */
#include <gtest/gtest.h>

#include "modelo/PosicionesAcordesRecomendadas.h"
#include "plataforma/almacen/ObjetoSuelto.h"

namespace {

TEST(PosicionesAcordesRecomendadas, IntervalosPorCuerdaConAusentesComoMenosUno) {
    // Open C (x32010) read from the highest string: 4 0 7 4 0 -1; string 7 absent, string 8 ignored.
    auto p = almacen::crearObjetoSuelto<modelo::PosicionesAcordesRecomendadas>(
        "PosicionesAcordesRecomendadas", {{"identificador", 3},
                                          {"id_acorde", "mayor"},
                                          {"id_afinacion", "standard"},
                                          {"tipo", "1"},
                                          {"intervalo_cuerda1", 4},
                                          {"intervalo_cuerda2", 0},
                                          {"intervalo_cuerda3", 7},
                                          {"intervalo_cuerda4", 4},
                                          {"intervalo_cuerda5", 0},
                                          {"intervalo_cuerda6", -1},
                                          {"intervalo_cuerda8", 7}});
    // The stored -1 of string 6 and the missing string 7 end up alike.
    const std::array<int, 7> esperado{4, 0, 7, 4, 0, -1, -1};
    EXPECT_EQ(p->getArrayIntervalosEnCuerdas(), esperado);
    EXPECT_EQ(p->identificador(), 3);
    EXPECT_EQ(p->id_acorde(), "mayor");
    EXPECT_EQ(p->id_afinacion(), "standard");
    EXPECT_EQ(p->tipo(), "1");
}

TEST(PosicionesAcordesRecomendadas, ValoresFueraDeRangoNoSuenan) {
    auto p = almacen::crearObjetoSuelto<modelo::PosicionesAcordesRecomendadas>(
        "PosicionesAcordesRecomendadas", {{"intervalo_cuerda1", 12},
                                          {"intervalo_cuerda2", -5},
                                          {"intervalo_cuerda3", "7"},
                                          {"intervalo_cuerda4", 11}});
    // Intervals run from 0 to 11: 12 and -5 fall outside, the text "7" is not taken as a number,
    // and 11 is the highest one kept. Strings 5 to 7 have no key.
    const std::array<int, 7> esperado{-1, -1, -1, 11, -1, -1, -1};
    EXPECT_EQ(p->getArrayIntervalosEnCuerdas(), esperado);
    // A missing identifier reads as -1, not 0.
    EXPECT_EQ(p->identificador(), -1);
}

}  // namespace
