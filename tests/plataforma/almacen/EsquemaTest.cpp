#include <gtest/gtest.h>

#include "plataforma/almacen/Esquema.h"

using namespace almacen;

// The stores are shared with data authored elsewhere, so the entity set, the stores they live in
// and the attribute counts are pinned here; a changed schema must change this table too.
TEST(Esquema, LasDiezEntidades) {
    struct Caso {
        const char* entidad;
        Configuracion configuracion;
        std::size_t atributos;
    };
    const std::vector<Caso> casos = {
        {"Notas", Configuracion::Base, 15},
        {"Acordes", Configuracion::Base, 74},
        {"CategoriasAcordes", Configuracion::Base, 10},
        {"Escalas", Configuracion::Base, 57},
        {"CategoriasEscalas", Configuracion::Base, 10},
        {"Afinaciones", Configuracion::Base, 39},
        {"AfinacionesUsuario", Configuracion::Usuario, 39},
        {"CategoriasAfinaciones", Configuracion::Base, 10},
        {"AfinacionesFavoritas", Configuracion::Usuario, 2},
        {"PosicionesAcordesRecomendadas", Configuracion::Base, 13},
    };
    const auto& esquema = EsquemaModelo::instancia();
    ASSERT_EQ(esquema.entidades().size(), casos.size());
    for (const auto& c : casos) {
        const Entidad* e = esquema.entidad(c.entidad);
        ASSERT_NE(e, nullptr) << c.entidad;
        EXPECT_EQ(e->configuracion, c.configuracion) << c.entidad;
        EXPECT_EQ(e->atributos.size(), c.atributos) << c.entidad;
        for (std::size_t i = 0; i < e->atributos.size(); ++i)  // names unique, positions consistent
            EXPECT_EQ(e->indiceAtributo(e->atributos[i].nombre), static_cast<int>(i)) << c.entidad;
        EXPECT_EQ(e->indiceAtributo("identificador"), 0) << c.entidad;
    }
    EXPECT_EQ(esquema.entidad("notas"), nullptr);  // names are exact
    EXPECT_EQ(esquema.entidad("Afinaciones")->indiceAtributo("zh-Hans"), -1);
    EXPECT_GE(esquema.entidad("Escalas")->indiceAtributo("zh_Hant_alt"), 0);
    EXPECT_EQ(esquema.entidad("Afinaciones")
                  ->atributos[static_cast<std::size_t>(
                      esquema.entidad("Afinaciones")->indiceAtributo("cuerda8_octava"))]
                  .tipo,
              TipoAtributo::Entero);
}
