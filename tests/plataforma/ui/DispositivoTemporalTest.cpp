#include <gtest/gtest-spi.h>
#include <gtest/gtest.h>

#include "comun/DispositivoTemporal.h"
#include "plataforma/ui/Dispositivo.h"

namespace {

// Suites that set their own device rely on the next test seeing the previous one again, even when
// the test that set it stopped at a failed assertion.
TEST(DispositivoTemporal, DevuelveElPrevioAunqueUnaAsercionCorteLaPrueba) {
    ui::Dispositivo::establecer(ui::Dispositivo::telefono());
    EXPECT_FATAL_FAILURE(
        {
            comun::DispositivoTemporal tableta(ui::Dispositivo::tableta());
            ASSERT_TRUE(ui::Dispositivo::actual().esTableta());
            ASSERT_FALSE(ui::Dispositivo::actual().esTableta());
        },
        "esTableta");
    EXPECT_FALSE(ui::Dispositivo::actual().esTableta());
    EXPECT_EQ(ui::Dispositivo::actual().limitesPantalla, ui::Dispositivo::telefono().limitesPantalla);
}

TEST(DispositivoTemporal, AnidadosSeDeshacenEnOrden) {
    ui::Dispositivo::establecer(ui::Dispositivo::telefono());
    {
        comun::DispositivoTemporal tableta(ui::Dispositivo::tableta());
        {
            ui::Dispositivo espanol = ui::Dispositivo::tableta();
            espanol.idiomaPreferido = "es";
            comun::DispositivoTemporal idioma(espanol);
            EXPECT_EQ(ui::Dispositivo::actual().idiomaPreferido, "es");
        }
        EXPECT_TRUE(ui::Dispositivo::actual().esTableta());
        EXPECT_EQ(ui::Dispositivo::actual().idiomaPreferido, "en");
    }
    EXPECT_FALSE(ui::Dispositivo::actual().esTableta());
}

}  // namespace
