#pragma once

#include <gtest/gtest.h>

namespace comun {

// The search's prompt stands above its hand picture, both inside the results' frame, on every device.
// `calcular` lays out an `Entrada` of a section's layout; a tablet's settings button is
// `anchoBotonConfiguracionTableta` wide.
template <class Entrada, class Calcular>
void comprobarIndicacionBusqueda(Calcular calcular, double anchoBotonConfiguracionTableta) {
    struct Caso {
        bool telefono;
        int orientacion;
        bool pequena, basico;
    };
    for (const Caso c :
         {Caso{true, 1, false, false}, Caso{true, 3, false, false}, Caso{true, 1, true, false},
          Caso{true, 3, true, true}, Caso{false, 1, false, false}, Caso{false, 3, false, true}}) {
        SCOPED_TRACE(testing::Message()
                     << (c.telefono ? "phone" : "tablet") << " orientation " << c.orientacion
                     << (c.pequena ? " small" : "") << (c.basico ? " basic" : ""));
        Entrada e;
        e.telefono = c.telefono;
        e.orientacion = c.orientacion;
        e.modoBasico = c.basico;
        e.pantallaPequena = c.pequena;
        if (c.pequena) {
            e.ladoCorto = 320;
            e.ladoLargo = 568;
        } else if (!c.telefono) {
            e.ladoCorto = 768;
            e.ladoLargo = 1024;
            e.anchoBotonConfiguracion = anchoBotonConfiguracionTableta;
        }
        const auto d = calcular(e);
        const auto& t = d.tablaBusqueda;
        const auto& l = d.labelSeleccionaNotas;
        const auto& m = d.imagenManoYDiapason;
        EXPECT_LE(l.bottom(), m.y);
        EXPECT_GE(l.y, t.y);
        EXPECT_LE(m.bottom(), t.bottom());
        EXPECT_GE(m.w, 100);
        EXPECT_DOUBLE_EQ(m.w, m.h);
        EXPECT_NEAR(m.x + m.w / 2, l.x + l.w / 2, 1e-9);
    }
}

}  // namespace comun
