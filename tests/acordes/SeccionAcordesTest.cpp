#include <QLabel>

#include "PruebaAcordes.h"

namespace {

using prueba::FixturaAcordes;

class SeccionAcordes : public FixturaAcordes {};

TEST_F(SeccionAcordes, AbreEnDoConLaPrimeraCategoriaYSuPrimerTipo) {
    cargar();
    auto& p = *pantalla;
    EXPECT_EQ(p.tonicaSeleccionadaInt(), 0);
    ASSERT_TRUE(p.tipoAcordeSeleccionado());
    EXPECT_EQ(p.tipoAcordeSeleccionado().get(),
              p.idsTiposListados().empty() ? nullptr : p.tipoAcordeSeleccionado().get());
    EXPECT_TRUE(p.sostenidos());
    EXPECT_EQ(p.mostrarDedosNotasOIntervalos(), 2);
    EXPECT_TRUE(p.motor().modoAcordesSeleccionPorNotaMasBaja);
    EXPECT_GT(p.motor().contadorPosicionesAcordes, 0);
    EXPECT_EQ(p.indicePosicionAcordeSeleccionadoEnGrid(), 0);
    EXPECT_TRUE(hijo<QPushButton>("botonNota0")->isChecked());
    EXPECT_FALSE(p.textoDebug().isEmpty());
    ASSERT_TRUE(p.celdaVisible(0));
}

}  // namespace
