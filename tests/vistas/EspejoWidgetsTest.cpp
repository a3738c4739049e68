/*
 * Builds each widget twice from the same factory, turns one copy right to left and requires both
 * pictures to be identical. Two more checks keep that comparison meaningful: the picture must not
 * be blank, and it must differ from its own mirror image.
 */
#include <gtest/gtest.h>

#include <functional>
#include <memory>

#include "PruebaWidgets.h"
#include "comun/DispositivoTemporal.h"
#include "comun/FixturaMastil.h"
#include "comun/NotasIngles.h"
#include "plataforma/animacion/ConductorAnimacionVirtual.h"
#include "plataforma/ui/Fuentes.h"
#include "vistas/botones/BotonCircularMiniView.h"
#include "vistas/botones/BotonConPanDelegate.h"
#include "vistas/botones/BotonConfiguracionView.h"
#include "vistas/botones/BotonSugerenciasView.h"
#include "vistas/celdas/PanelFiltroView.h"

namespace {

using namespace vistas;

// In a right-to-left layout every text still reads left to right, upright and where the layout
// put it: the widgets draw the same picture in both directions.
TEST(EspejoWidgets, LosTextosNoSeReflejanEnDisenosDeDerechaAIzquierda) {
    animacion::ConductorAnimacionVirtual reloj;
    // The settings button has its tuning, capo and hand texts only on a tablet, and those are the
    // texts to compare here.
    comun::DispositivoTemporal tableta(ui::Dispositivo::tableta());
    // Has to outlive the factories' calls: the settings button's factory captures it by reference
    // and passes on its raw pointer.
    const auto afinacion = comun::afinacionEstandar(6);
    std::vector<std::function<std::unique_ptr<QWidget>()>> fabricas = {
        [] {
            auto b = std::make_unique<BotonSugerenciasView>();
            b->resize(120, 30);
            b->setSizeTexto(13);
            b->setAlineacionTexto("izquierda");
            b->setTexto("R7 SUG");
            b->cambiarEstado(true);
            return b;
        },
        [] {
            auto b = std::make_unique<BotonCircularMiniView>();
            b->resize(40, 40);
            b->setTexto("F#");
            b->setSizeTexto(16);
            return b;
        },
        [] {
            auto b = std::make_unique<BotonConPanDelegate>();
            b->resize(90, 30);
            b->setText("ARPEGIOS");
            b->setFont(ui::Fuentes::fuente("HelveticaNeue-Light", 12));
            return b;
        },
        [&] {
            auto b = std::make_unique<BotonConfiguracionView>();
            b->resize(200, 40);
            const double ancho = b->actualizarNotasAfinacionCapa(afinacion.get(), comun::notasIngles());
            // The first size is provisional. The tuning text decides the width, rounded up so that
            // a fractional width still fits, and the gear, capo and hand are placed after that.
            b->resize(static_cast<int>(std::ceil(ancho)), 40);
            b->actualizarConfigCapa();
            b->actualizarCapoCapa(2);
            b->actualizarModoZurdoCapa(true);
            return b;
        },
        [] {
            auto b = std::make_unique<PanelFiltroView>();
            b->resize(220, 60);
            ui::TextoAtribuido t;
            t.anadir("Rm7 (b5)", ui::Fuentes::fuente("HelveticaNeue-Medium", 14), Qt::white);
            b->actualizarPanel(t);
            return b;
        },
    };
    for (auto& fabrica : fabricas) {
        auto izquierda = fabrica();
        auto derecha = fabrica();
        derecha->setLayoutDirection(Qt::RightToLeft);
        // Both copies exist before the clock moves, so any animation they started stands at the
        // same moment in the two pictures.
        reloj.avanzar(300);
        const QImage a = prueba::foto(*izquierda), b = prueba::foto(*derecha);
        // With an empty rectangle every pixel counts as outside, so false means that something was
        // drawn. Two blank pictures would otherwise pass as equal.
        EXPECT_FALSE(prueba::limpioFuera(a, {})) << izquierda->metaObject()->className();
        EXPECT_EQ(a, b) << izquierda->metaObject()->className();
        // A symmetrical picture would look the same mirrored, and the equality above would then
        // prove nothing.
        EXPECT_NE(a, a.mirrored(true, false)) << izquierda->metaObject()->className();
    }
}

}  // namespace
