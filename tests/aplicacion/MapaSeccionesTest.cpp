/*
 * Checks how MapaSecciones lays out table sections from a basic-mode flag, a list of category ids
 * and a count of user rows. A table of cases runs through one loop, which compares the section
 * order, the lookup back from section to table index, the header heights and the header category
 * ids.
 */
#include <gtest/gtest.h>

#include "aplicacion/MapaSecciones.h"

using aplicacion::MapaSecciones;
using L = MapaSecciones::Lista;

TEST(MapaSecciones, SeccionesCabecerasYNombres) {
    struct Caso {
        const char* que;
        bool basico;
        std::vector<int> categorias;
        int filasUsuario;
        // The three expected vectors are parallel: entry s of each describes table section s, so
        // they must have equal lengths. A Base number is an index into categorias, not a category
        // id.
        std::vector<MapaSecciones::Seccion> secciones;
        std::vector<float> alturas;
        std::vector<std::optional<int>> nombres;
    };
    const std::nullopt_t n = std::nullopt;
    // With categories {0, 2, 3} and two user rows, the user section goes in at table index 1 under
    // header id 1, so category 2, which is Base 1, moves to table index 2.
    const Caso casos[] = {
        {"basico", true, {0, 2}, 3, {{L::Base, 0}, {L::Base, 1}}, {0, 30}, {0, 2}},
        {"basico sin resultados", true, {}, 0, {}, {}, {}},
        {"avanzado, usuario tras la categoria 0",
         false,
         {0, 2, 3},
         2,
         {{L::Base, 0}, {L::Usuario, 0}, {L::Base, 1}, {L::Base, 2}},
         {0, 30, 30, 30},
         {0, 1, 2, 3}},
        {"avanzado sin tunings propios",
         false,
         {0, 2},
         0,
         {{L::Base, 0}, {L::Usuario, 0}, {L::Base, 1}},
         {0, 0, 30},
         {0, n, 2}},
        {"avanzado, la base no empieza en 0",
         false,
         {2, 3},
         1,
         {{L::Usuario, 0}, {L::Base, 0}, {L::Base, 1}},
         {30, 30, 30},
         {1, 2, 3}},
        // An empty user section shown first carries the name of the first built-in category.
        {"avanzado, usuario vacio primero", false, {2}, 0, {{L::Usuario, 0}, {L::Base, 0}}, {30, 0}, {2, 2}},
        {"avanzado sin resultados", false, {}, 0, {{L::Usuario, 0}}, {30}, {n}},
    };
    for (const Caso& c : casos) {
        const MapaSecciones m(c.basico, c.categorias, c.filasUsuario);
        // Fatal on purpose: the loop below indexes the expected vectors by section, and a larger
        // count would read past their ends.
        ASSERT_EQ(m.numeroSecciones(), static_cast<int>(c.secciones.size())) << c.que;
        for (int s = 0; s < m.numeroSecciones(); ++s) {
            const auto i = static_cast<std::size_t>(s);
            EXPECT_EQ(m.seccion(s), c.secciones[i]) << c.que << " " << s;
            EXPECT_EQ(m.seccionTabla(c.secciones[i]), s) << c.que << " " << s;
            EXPECT_EQ(m.alturaCabecera(s), c.alturas[i]) << c.que << " " << s;
            EXPECT_EQ(m.categoriaCabecera(s), c.nombres[i]) << c.que << " " << s;
        }
        // One past the last section has no header category; in the empty basic case that is
        // section 0.
        EXPECT_EQ(m.categoriaCabecera(m.numeroSecciones()), std::nullopt);
    }
    // Basic mode has no user section, even with four user rows.
    EXPECT_EQ(MapaSecciones(true, {0}, 4).seccionTabla({L::Usuario, 0}), std::nullopt);
}
