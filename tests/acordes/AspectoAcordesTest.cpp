#include <QLabel>

#include "PruebaAcordes.h"
#include "comun/AspectoSeccion.h"
#include "plataforma/preferencias/ClavesPreferencias.h"
#include "plataforma/ui/TablaView.h"

namespace {

ui::Dispositivo telefonoPequeno() {
    auto d = ui::Dispositivo::telefono();
    d.limitesPantalla = {320, 568};
    return d;
}

class AcordesTelefonoPequeno : public prueba::FixturaAcordes {
  protected:
    AcordesTelefonoPequeno() : FixturaAcordes(telefonoPequeno()) {}
};

// The type rows of a small phone in basic mode have room for the name only.
TEST_F(AcordesTelefonoPequeno, EnModoBasicoLasFilasDeTiposNoMuestranElSimboloCorto) {
    for (bool basico : {false, true}) {
        prefs.escribirBool(QString::fromLatin1(preferencias::claves::configModo), basico);
        cargar();
        ASSERT_TRUE(pantalla->pantallaPequena());
        ASSERT_EQ(pantalla->modoBasico(), basico);
        auto* tipos = hijo<ui::TablaView>("tiposTableView");
        // The second row of the first category is a minor chord, whose short symbol is "m".
        EXPECT_EQ(textoFila(tipos, {0, 1}, 3).isEmpty(), basico) << basico;
        EXPECT_FALSE(textoFila(tipos, {0, 1}, 1).isEmpty());
    }
}

}  // namespace

namespace comun {
using Pantallas = ::testing::Types<EnDispositivo<acordes::SeccionAcordesViewController, false>,
                                   EnDispositivo<acordes::SeccionAcordesViewController, true>>;
INSTANTIATE_TYPED_TEST_SUITE_P(Acordes, AspectoSeccion, Pantallas);
}  // namespace comun
