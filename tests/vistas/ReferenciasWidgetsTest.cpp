/*
 * Lays out two sheets of widgets with fixed frames, texts and states, and compares a picture of
 * each with the stored reference of the same name. The pictures are taken at two pixels per point,
 * so the 220 by 110 sheet gives 440 by 220 pixels. Any change to a frame, colour or state here
 * alters the picture and so calls for a new reference. The widgets are children of the sheet,
 * which draws them and deletes them.
 */
#include <QLabel>

#include <gtest/gtest.h>

#include <cmath>

#include "PruebaWidgets.h"
#include "comun/DispositivoTemporal.h"
#include "comun/FixturaMastil.h"
#include "comun/ImagenesReferencia.h"
#include "comun/NotasIngles.h"
#include "plataforma/animacion/ConductorAnimacionVirtual.h"
#include "plataforma/ui/Fuentes.h"
#include "vistas/botones/BotonCircularMiniView.h"
#include "vistas/botones/BotonConfiguracionView.h"
#include "vistas/botones/BotonFavoritoView.h"
#include "vistas/botones/BotonNotasMasBajasView.h"
#include "vistas/botones/BotonVectorColorView.h"
#include "vistas/botones/BotonVectorView.h"
#include "vistas/celdas/CeldaBusquedaView.h"
#include "vistas/celdas/FondoSelectorView.h"
#include "vistas/celdas/LineaSeparadoraView.h"
#include "vistas/celdas/PanelFiltroView.h"
#include "vistas/fondos/FondoView.h"
#include "vistas/fondos/SombraCeldaView.h"
#include "vistas/fondos/SombraPanelAfinadorView.h"
#include "vistas/fondos/SombraView.h"

namespace {

using namespace vistas;

// A small sheet of the buttons and shadows the screens use most, against its reference picture.
TEST(ReferenciasWidgets, HojaDeBotonesYSombras) {
    animacion::ConductorAnimacionVirtual reloj;
    FondoView hoja;
    hoja.resize(220, 110);
    // The same icon side by side in both states: off at x = 10, on at x = 46.
    for (int i = 0; i < 2; ++i) {
        auto* b = new BotonVectorView(&hoja);
        b->setGeometry(10 + 36 * i, 10, 28, 28);
        b->setImagenVector("lupa");
        b->cambiarEstado(i == 1);
    }
    auto* home = new BotonVectorColorView(&hoja);
    home->setGeometry(82, 10, 28, 28);
    home->setImagenVector("homesmall");
    // White at 60% opacity (153 of 255), so the background shows through the icon.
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
    // Moves the virtual time by a fixed amount, so animations started by the state changes above
    // are at the same point on every run.
    reloj.avanzar(300);
    hoja.show();
    EXPECT_TRUE(comun::referencias::comparar(prueba::foto(hoja), DQ_CARPETA_REFERENCIAS, "hoja_widgets"));
}

// The tablet's settings button, a selected search row, a filter banner and the selector's notch.
TEST(ReferenciasWidgets, HojaDeFilasPanelesYConfiguracion) {
    // Comes before the settings button is built, because only a tablet's button has the tuning,
    // capo and hand texts.
    comun::DispositivoTemporal tableta(ui::Dispositivo::tableta());
    FondoView hoja;
    hoja.resize(260, 200);
    auto* config = new BotonConfiguracionView(&hoja);
    config->setGeometry(10, 6, 200, 40);
    const auto afinacion = comun::afinacionEstandar(6);
    const double ancho = config->actualizarNotasAfinacionCapa(afinacion.get(), comun::notasIngles());
    // The tuning text sets the final width, rounded up: 180.4 would become 181. The gear, capo and
    // hand follow because they are placed by that text.
    config->resize(static_cast<int>(std::ceil(ancho)), 40);
    config->actualizarConfigCapa();
    config->actualizarCapoCapa(3);
    config->actualizarModoZurdoCapa(true);

    auto* fila = new CeldaBusquedaView("Cell3", &hoja);
    fila->setGeometry(10, 52, 240, 40);
    auto* sombra = new SombraCeldaView(QSizeF(240, 6), fila->contentView());
    sombra->move(0, 0);
    auto* l1 = new QLabel("C maj7", fila->contentView());
    l1->setProperty(CeldaColoreada::kPropiedadTag, 1);
    l1->setFont(ui::Fuentes::fuente("HelveticaNeue", 14));
    l1->setGeometry(12, 3, 200, 20);
    auto* l2 = new QLabel("C E G B", fila->contentView());
    l2->setProperty(CeldaColoreada::kPropiedadTag, 2);
    l2->setFont(ui::Fuentes::fuente("HelveticaNeue-Light", 11));
    l2->setGeometry(12, 21, 200, 16);
    auto* linea = new LineaSeparadoraView(fila->contentView());
    linea->setColor(QColor(190, 190, 195));
    // The last point row of the 40-high cell, from the labels' left edge at 12 to the right edge
    // at 12 + 228 = 240.
    linea->setGeometry(12, 39, 228, 1);
    // Selected once its labels, tags and line are in place, so the selected look is applied to the
    // complete row.
    fila->setSelected(true, false);

    auto* panel = new PanelFiltroView(&hoja);
    panel->setGeometry(10, 98, 240, 56);
    ui::TextoAtribuido t;
    // Two runs in one text, each with its own face, size and colour, so the banner has to lay out
    // mixed fonts.
    t.anadir("Scales compatible with ", ui::Fuentes::fuente("HelveticaNeue-Light", 12),
             QColor(240, 240, 245));
    t.anadir("C maj7", ui::Fuentes::fuente("HelveticaNeue-Medium", 14), Qt::white);
    panel->actualizarPanel(t);

    auto* selector = new FondoSelectorView(&hoja);
    selector->setGeometry(10, 162, 240, 30);
    auto* nota = new QWidget(&hoja);
    // A plain widget that only marks a place for the notch: it spans 90 to 114 on the sheet, so
    // its centre is 102, or 92 from the selector's left edge.
    nota->setGeometry(90, 165, 24, 24);
    selector->moverSelector(nota);
    hoja.show();
    EXPECT_TRUE(
        comun::referencias::comparar(prueba::foto(hoja), DQ_CARPETA_REFERENCIAS, "hoja_filas_paneles"));
}

}  // namespace
