#include <gtest/gtest.h>

#include "PruebaWidgets.h"
#include "comun/ImagenesReferencia.h"
#include "plataforma/animacion/ConductorAnimacionVirtual.h"
#include "vistas/BotonCircularMiniView.h"
#include "vistas/BotonFavoritoView.h"
#include "vistas/BotonNotasMasBajasView.h"
#include "vistas/BotonVectorColorView.h"
#include "vistas/BotonVectorView.h"
#include "vistas/FondoView.h"
#include "vistas/SombraPanelAfinadorView.h"
#include "vistas/SombraView.h"

namespace {

using namespace vistas;

// A small sheet of the buttons and shadows the screens use most, against its reference picture.
TEST(ReferenciasWidgets, HojaDeBotonesYSombras) {
    animacion::ConductorAnimacionVirtual reloj;
    FondoView hoja;
    hoja.resize(220, 110);
    for (int i = 0; i < 2; ++i) {
        auto* b = new BotonVectorView(&hoja);
        b->setGeometry(10 + 36 * i, 10, 28, 28);
        b->setImagenVector("lupa");
        b->cambiarEstado(i == 1);
    }
    auto* home = new BotonVectorColorView(&hoja);
    home->setGeometry(82, 10, 28, 28);
    home->setImagenVector("homesmall");
    home->setColorVector(QColor(255, 255, 255, 153));
    home->inicializar();
    auto* estrella = new BotonFavoritoView(&hoja);
    estrella->setGeometry(118, 13, 22, 22);
    estrella->setImagenVector("estrella");
    estrella->cambiarEstado(true);
    auto* nota = new BotonCircularMiniView(&hoja);
    nota->setGeometry(150, 8, 32, 32);
    nota->setTexto("F#");
    nota->setSizeTexto(15);
    nota->cambiarEstilo(6);
    auto* bajo = new BotonNotasMasBajasView(&hoja);
    bajo->setGeometry(10, 48, 100, 20);
    bajo->setSizeTexto(12);
    bajo->setTexto("NOTA MAS BAJA");
    bajo->cambiarEstado(true);
    (new SombraView(&hoja))->setGeometry(118, 48, 92, 50);
    (new SombraPanelAfinadorView(&hoja))->setGeometry(10, 76, 100, 24);
    reloj.avanzar(300);
    hoja.show();
    EXPECT_TRUE(referencias::comparar(prueba::foto(hoja), DQ_CARPETA_REFERENCIAS, "hoja_widgets"));
}

}  // namespace
