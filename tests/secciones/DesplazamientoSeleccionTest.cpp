#include <gtest/gtest.h>

#include <optional>

#include "secciones/DesplazamientoSeleccion.h"

using namespace secciones;

namespace {

TEST(DesplazamientoSeleccion, Grid) {
    struct Caso {
        int n, r, i;
        double G, y0;
        std::optional<double> objetivo;
    };
    // h = 100, v = 5 throughout.
    const Caso casos[] = {
        {3, 2, 4, 300, 0, std::nullopt},  // row 1 whole (top 100, bottom 205)
        {3, 1, 4, 150, 0, 105},           // bottom out of view, one row fits
        {3, 1, 5, 150, 0, 105},           // last of its row: top 105, bottom 210
        {3, 1, 0, 150, 400, 0},           // above the view: back to the top
        {3, 1, 6, 150, 0, 210},
        {0, 0, 4, 0, 0, std::nullopt},  // never laid out: no division, no move
        {3, 1, -1, 150, 0, std::nullopt},
    };
    for (const auto& c : casos)
        EXPECT_EQ(objetivoScrollGrid(100, 5, c.n, c.r, c.i, c.G, c.y0), c.objetivo) << c.i << " " << c.G;
}

TEST(DesplazamientoSeleccion, SelectoresDelTelefono) {
    EXPECT_EQ(objetivoScrollTonica(11, 0, 300), std::optional<double>(300));
    EXPECT_EQ(objetivoScrollTonica(0, 200, 300), std::optional<double>(0));
    EXPECT_EQ(objetivoScrollTonica(3, 0, 300), std::nullopt);

    // f = 0.75: buttons 33.75 apart; the target keeps the next button whole too.
    EXPECT_EQ(objetivoScrollNotaMasBaja(0, 0.75, 0, 100), std::nullopt);
    EXPECT_EQ(objetivoScrollNotaMasBaja(3, 0.75, 0, 100), std::optional<double>(0.75 * (135 + 90) - 100));
    EXPECT_EQ(objetivoScrollNotaMasBaja(1, 0.75, 60, 100), std::optional<double>(33.75));

    const std::array<int, 12> orden{4, 7, 11, 2};
    EXPECT_EQ(indiceNotaElegida(orden, 4, 11), 2);
    EXPECT_EQ(indiceNotaElegida(orden, 2, 11), 0);  // beyond the chord's notes
    EXPECT_EQ(indiceNotaElegida(orden, 40, 9), 0);
}

}  // namespace
