#include <QAbstractButton>
#include <QPushButton>

#include <algorithm>
#include <sstream>
#include <utility>
#include <vector>

#include "PruebaPantallaEscalas.h"
#include "comun/AspectoSeccion.h"
#include "comun/TonicasEnUnaLinea.h"
#include "escalas/pantalla/SeccionEscalasViewController.h"
#include "plataforma/ui/GridView.h"
#include "plataforma/ui/TablaView.h"
#include "vistas/notacion/TabEscalaView.h"

namespace comun {

using Pantallas = ::testing::Types<EnDispositivo<escalas::pantalla::SeccionEscalasViewController, false>,
                                   EnDispositivo<escalas::pantalla::SeccionEscalasViewController, true>>;
INSTANTIATE_TYPED_TEST_SUITE_P(Escalas, AspectoSeccion, Pantallas);

}  // namespace comun

namespace {

class AspectoControlPatron : public prueba::FixturaEscalas {};

// The pattern control is drawn on the dark screen in the amber tint: the chosen segment filled with
// it, the others clear, all three as wide on an English screen.
TEST_F(AspectoControlPatron, SegmentosEnElTonoAmbarSobreElFondoOscuro) {
    cargar();
    auto* caged = hijo<QPushButton>("segmentoCAGED");
    auto* tres = hijo<QPushButton>("segmentoTresNotas");
    auto* adaptativo = hijo<QPushButton>("segmentoAdaptativo");
    ASSERT_TRUE(caged->isChecked());
    EXPECT_NEAR(caged->width(), tres->width(), 1);
    EXPECT_NEAR(tres->width(), adaptativo->width(), 1);
    const QImage foto = pantalla->grab().toImage();
    auto en = [&](QPushButton* b, QPoint p) { return foto.pixelColor(b->mapTo(pantalla.get(), p)); };
    // Near the left edge, clear of the title.
    const QColor elegido = en(caged, {4, caged->height() / 2});
    EXPECT_GT(elegido.red(), 200);
    EXPECT_GT(elegido.green(), 140);
    EXPECT_LT(elegido.blue(), 80);
    EXPECT_LT(en(tres, {4, tres->height() / 2}).lightness(), 80);
    // The border is the tint too.
    const QColor borde = en(tres, {tres->width() / 2, 0});
    EXPECT_GT(borde.red(), 150);
    EXPECT_LT(borde.blue(), 100);
}

}  // namespace

namespace {

class AspectoCajasEscala : public prueba::FixturaEscalas {
  protected:
    // Every position's box, each brought into view as a finger drags the grid to it: the box's height
    // and the height its strip takes.
    std::vector<std::pair<double, double>> cajas() {
        auto* grid = hijo<ui::GridView>("gridPosiscionesView");
        std::vector<std::pair<double, double>> r;
        for (int i = 1; i < grid->numeroCeldas(); ++i) {
            grid->desplazarAIndice(i, ui::PosicionDesplazamiento::Ninguna, false);
            auto* tab = qobject_cast<vistas::TabEscalaView*>(pantalla->celdaVisible(i));
            if (!tab)
                continue;
            r.emplace_back(grid->marcoCelda(i).height(), tab->sizeHint().height());
        }
        return r;
    }
};

// On a phone a long scale's boxes are as high as the tallest of their strips: where every position
// lies on one strip (C major by CAGED shapes and by three notes a string, a bebop scale), no empty
// second strip is left under each (the boxes were 230 points high over strips of 98); where some take
// two strips (Messiaen's third mode by adaptive shapes), the boxes hold them whole. A label mode or a
// sign change that reloads the boxes keeps the rule.
TEST_F(AspectoCajasEscala, LasCajasDeUnaEscalaLargaTienenElAltoDeSuTiraMasAlta) {
    cargar();
    const auto comprobar = [&](const char* que, bool dosTiras) {
        const auto c = cajas();
        ASSERT_FALSE(c.empty()) << que;
        double mayor = 0;
        for (const auto& [caja, tira] : c)
            mayor = std::max(mayor, tira);
        EXPECT_EQ(mayor > 150, dosTiras) << que << ": tallest strip " << mayor;
        for (const auto& [caja, tira] : c) {
            EXPECT_GE(caja, tira) << que << ": a strip cut by its box";
            EXPECT_DOUBLE_EQ(caja, std::max(100.0, mayor)) << que;
        }
    };
    ASSERT_EQ(pantalla->tipoEscalaSeleccionada()->nombreEscala(), "Major");
    comprobar("C major, CAGED", false);
    QTest::mouseClick(hijo<QAbstractButton>("segmentoTresNotas"), Qt::LeftButton);
    comprobar("C major, three notes a string", false);
    QTest::mouseClick(hijo<QAbstractButton>("botonMastilIntervalos"), Qt::LeftButton);
    comprobar("C major, three notes a string, intervals", false);
    auto* categorias = hijo<ui::TablaView>("categoriasEscalaTableView");
    clickFila(categorias, filaCon(categorias, QStringLiteral("Bebop")));
    ASSERT_EQ(pantalla->tipoEscalaSeleccionada()->numeroNotas(), 8);
    comprobar("a bebop scale, three notes a string", false);
    QTest::mouseClick(hijo<QAbstractButton>("segmentoAdaptativo"), Qt::LeftButton);
    comprobar("a bebop scale, adaptive", false);
    clickFila(categorias, filaCon(categorias, QStringLiteral("Symmetric")));
    auto* tipos = hijo<ui::TablaView>("tiposTableView");
    clickFila(tipos, filaCon(tipos, QStringLiteral("Messiaen mode 3")));
    ASSERT_EQ(pantalla->tipoEscalaSeleccionada()->numeroNotas(), 9);
    comprobar("Messiaen's third mode, adaptive", true);
    QTest::mouseClick(hijo<QAbstractButton>("botonSelectorBemolSostenido"), Qt::LeftButton);
    comprobar("Messiaen's third mode in flats", true);
}

}  // namespace

namespace {

class TonicasEscalas : public comun::FixturaTonicas<escalas::pantalla::SeccionEscalasViewController> {};

TEST_P(TonicasEscalas, CadaNombreDeTonicaCabeEnUnaLineaDeSuBoton) {
    comprobarTodosLosNombres();
}

INSTANTIATE_TEST_SUITE_P(Dispositivos, TonicasEscalas, comun::kDispositivosTonicas,
                         comun::nombreDispositivoTonicas);

}  // namespace

namespace {

class BusquedaSobreControlPatron
    : public comun::FixturaPantallaSeccion<escalas::pantalla::SeccionEscalasViewController>,
      public ::testing::WithParamInterface<comun::DispositivoTonicas> {
  protected:
    BusquedaSobreControlPatron()
        : FixturaPantallaSeccion(
              comun::dispositivoOrientado(std::get<0>(GetParam()), std::get<1>(GetParam()))) {}
    // What of the pattern control shows beside the search's backdrop while it is up.
    std::string asomaJuntoAlFondo() {
        auto* control = hijo("notasPorCuerdaSegementedControl");
        auto* fondo = hijo("panelAtrasTablaBusqueda");
        if (!control->isVisibleTo(pantalla.get()) || !fondo->isVisibleTo(pantalla.get()))
            return {};
        const QRect c = control->geometry(), f = fondo->geometry();
        if (!c.intersects(f) || f.contains(c))
            return {};
        std::ostringstream s;
        s << "control " << c.x() << "," << c.y() << " " << c.width() << "x" << c.height()
          << " beside backdrop " << f.x() << "," << f.y() << " " << f.width() << "x" << f.height();
        return s.str();
    }
};

// The search's backdrop lies over the pattern control whole: not one stroke of it shows at the
// backdrop's side, also once laid out again; closed or reloaded, the control is back.
TEST_P(BusquedaSobreControlPatron, ElFondoDeLaBusquedaLoCubreEntero) {
    cargar();
    auto* control = hijo("notasPorCuerdaSegementedControl");
    ASSERT_TRUE(control->isVisibleTo(pantalla.get()));
    QTest::mouseClick(hijo<QAbstractButton>("botonBuscar"), Qt::LeftButton);
    ASSERT_TRUE(hijo("panelAtrasTablaBusqueda")->isVisibleTo(pantalla.get()));
    EXPECT_EQ(asomaJuntoAlFondo(), "");
    pantalla->rotacionDesdeOtroControladorDelTabController();
    EXPECT_EQ(asomaJuntoAlFondo(), "") << "laid out again";
    QTest::mouseClick(hijo<QAbstractButton>("botonCerrarBusquedaTiposEscala"), Qt::LeftButton);
    EXPECT_TRUE(control->isVisibleTo(pantalla.get()));
    // A reload (a language change) ends the search: the control is back too.
    QTest::mouseClick(hijo<QAbstractButton>("botonBuscar"), Qt::LeftButton);
    pantalla->viewDidLoad();
    EXPECT_FALSE(hijo("panelAtrasTablaBusqueda")->isVisibleTo(pantalla.get()));
    EXPECT_TRUE(control->isVisibleTo(pantalla.get())) << "after a reload in search";
}

INSTANTIATE_TEST_SUITE_P(Dispositivos, BusquedaSobreControlPatron, comun::kDispositivosTonicas,
                         comun::nombreDispositivoTonicas);

}  // namespace
