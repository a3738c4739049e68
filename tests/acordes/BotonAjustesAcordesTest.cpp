// The tablet's settings button on the chords screen, as taps on the chord types lay the screen out
// again and again.
#include <gtest/gtest.h>

#include "PruebaAcordes.h"
#include "plataforma/preferencias/ClavesPreferencias.h"
#include "plataforma/ui/TablaView.h"
#include "vistas/botones/BotonConfiguracionView.h"

namespace {

class BotonAjustesTableta : public prueba::FixturaAcordes {
  protected:
    BotonAjustesTableta() : FixturaAcordes(ui::Dispositivo::tableta()) {}
};

// Each tap lays the screen out for the type's note count, which hands the button the same tuning,
// capo and hand in the same frame: it keeps the texts it fitted and looks as it did.
TEST_F(BotonAjustesTableta, UnToqueDeTipoNoVuelveAAjustarLosTextosDelBoton) {
    prefs.escribirBool(QString::fromLatin1(preferencias::claves::configModo), false);
    cargar();
    auto* b = hijo<vistas::BotonConfiguracionView>("botonConfiguracion");
    auto* tipos = hijo<ui::TablaView>("tiposTableView");
    ASSERT_TRUE(b && tipos);
    ASSERT_TRUE(b->isVisible() && b->esTableta());
    ASSERT_GE(filasTotales(tipos), 4);
    const int antes = b->vecesDispuesto();
    const QImage foto = b->grab().toImage();
    const QRect marco = b->geometry();
    for (int fila : {1, 2, 3, 0, 2}) {
        SCOPED_TRACE(fila);
        clickFila(tipos, fila);
        ASSERT_EQ(filaSeleccionadaPlana(tipos), fila);
        EXPECT_EQ(b->vecesDispuesto(), antes);
        EXPECT_EQ(b->geometry(), marco);
        EXPECT_EQ(b->grab().toImage(), foto);
    }
}

}  // namespace
