#include <gtest/gtest.h>

#include "PruebaMastil.h"
#include "comun/DispositivoTemporal.h"
#include "vistas/botones/BotonConPanDelegate.h"
#include "vistas/botones/BotonConfiguracionView.h"
#include "vistas/botones/BotonNotasMasBajasView.h"
#include "vistas/fondos/FondoView.h"

namespace vistas {
namespace {

// The widgets around a real fretboard hand it their pans through their own recognisers.
class ReenvioMastil : public PruebaMastil {
  protected:
    // A pan of the widget's own recogniser through fretboard points, one every 10 ms.
    void arrastrarSobre(QWidget& w, const std::vector<QPointF>& puntos, double ms = 0) {
        ui::GestoPan* p = w.findChild<ui::GestoPan*>();
        ASSERT_NE(p, nullptr);
        p->presionar(global(puntos.front()), ms);
        for (std::size_t i = 1; i < puntos.size(); ++i)
            p->mover(global(puntos[i]), ms + 10.0 * i);
        p->soltar(global(puntos.back()), ms + 10.0 * puntos.size());
    }
};

TEST_F(ReenvioMastil, LosBotonesRasgueanElMastilConPanesVerticales) {
    preparar(modoMastilPosicionAcorde);  // no voicing shown: a strum sounds the open strings
    comun::DispositivoTemporal tableta(ui::Dispositivo::tableta());
    BotonConPanDelegate seccion;
    BotonNotasMasBajasView bajo;
    BotonConfiguracionView configuracion;
    for (BotonConPanDelegate* b :
         std::initializer_list<BotonConPanDelegate*>{&seccion, &bajo, &configuracion}) {
        b->resize(80, 40);
        b->setPanDelegate(vista.get());
        sonadas.clear();
        arrastrarSobre(*b, {punto(6, 0), punto(6, 1), punto(6, 2), punto(6, 3)});
        EXPECT_EQ(sonadas, std::vector<Nota>({{0, 1}, {0, 2}, {0, 3}})) << b->metaObject()->className();
        EXPECT_TRUE(vista->scrollHorizontal());  // the strum ended with the pan
        // Sideways over the button: nothing reaches the neck.
        const QPointF antes = vista->contentOffset();
        sonadas.clear();
        arrastrarSobre(*b, {punto(6, 1), punto(7, 1), punto(8, 1), punto(9, 1)}, 1000);
        EXPECT_TRUE(sonadas.empty());
        EXPECT_EQ(vista->contentOffset(), antes);
        b->setPanDelegate(nullptr);
    }
}

TEST_F(ReenvioMastil, ElFondoReenviaSegunSuModo) {
    preparar(modoMastilPosicionAcorde);
    vista->setContentOffset({300, 0}, false);
    FondoView fondo;
    fondo.resize(400, 400);
    fondo.setPanDelegate(vista.get());
    const std::vector<QPointF> deLado = {punto(8, 2), punto(7, 2), punto(6, 2), punto(5, 2), punto(4, 2)};
    // Mode 0 (a horizontal neck): sideways pans stay with the background.
    arrastrarSobre(fondo, deLado);
    reloj.avanzar(2000, 16);
    EXPECT_EQ(vista->contentOffset(), QPointF(300, 0));
    // Mode 1 (the tuner's upright neck): sideways pans go on and move this neck.
    fondo.setModoPanDelegate(1);
    arrastrarSobre(fondo, deLado, 3000);
    reloj.avanzar(2000, 16);
    EXPECT_NE(vista->contentOffset(), QPointF(300, 0));
    // Any other mode: nothing.
    const QPointF despues = vista->contentOffset();
    fondo.setModoPanDelegate(7);
    arrastrarSobre(fondo, deLado, 6000);
    arrastrarSobre(fondo, {punto(6, 0), punto(6, 1), punto(6, 2), punto(6, 3)}, 7000);
    reloj.avanzar(2000, 16);
    EXPECT_EQ(vista->contentOffset(), despues);
    EXPECT_TRUE(sonadas.empty());
}

}  // namespace
}  // namespace vistas
