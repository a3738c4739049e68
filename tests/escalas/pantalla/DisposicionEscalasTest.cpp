#include <gtest/gtest.h>

#include <cmath>

#include "escalas/pantalla/DisposicionEscalas.h"

namespace {

using escalas::pantalla::calcularDisposicionEscalas;
using escalas::pantalla::EntradaDisposicionEscalas;
using escalas::pantalla::Marco;

void esperarMarco(const Marco& m, double x, double y, double w, double h, const char* que) {
    EXPECT_NEAR(m.x, x, 1e-9) << que;
    EXPECT_NEAR(m.y, y, 1e-9) << que;
    EXPECT_NEAR(m.w, w, 1e-9) << que;
    EXPECT_NEAR(m.h, h, 1e-9) << que;
}

EntradaDisposicionEscalas tableta(int orientacion) {
    EntradaDisposicionEscalas e;
    e.telefono = false;
    e.orientacion = orientacion;
    e.ladoCorto = 768;
    e.ladoLargo = 1024;
    e.factor = 1.0;
    return e;
}

TEST(DisposicionEscalas, TabletaVerticalAvanzado) {
    const auto d = calcularDisposicionEscalas(tableta(1));
    EXPECT_DOUBLE_EQ(d.metricas.Eh, 753);
    esperarMarco(d.campoTextoBusqueda, 5, 61, 301.2, 25, "field");
    esperarMarco(d.categorias, 5, 91, 301.2, 120, "cat");
    esperarMarco(d.tipos, 311.2, 61, 451.8, 150, "types");
    esperarMarco(d.pentagrama, 5, 216, 758, 150, "staff");
    esperarMarco(d.notasPorCuerda, 129, 371, 500, 25, "seg");
    esperarMarco(d.grid, 5, 401, 758, 378, "grid");
    esperarMarco(d.mastil, 5, 786, 723, 200, "fret");
    for (const Marco* b :
         {&d.botonMastilNotas, &d.botonMastilIntervalos, &d.botonMastilPlay, &d.botonBuscar, &d.botonSonido})
        EXPECT_DOUBLE_EQ(b->x, 733);
    esperarMarco(d.panelAtrasTablaBusqueda, 5, 45, 758, 736, "back");
    esperarMarco(d.tablaBusqueda, 5, 75, 758, 679, "results");
    EXPECT_DOUBLE_EQ(d.metricas.dv, 5);
}

TEST(DisposicionEscalas, TabletaHorizontalAvanzadoConBarraDeEstado) {
    auto e = tableta(3);
    e.alturaBarraEstado = 20;
    const auto d = calcularDisposicionEscalas(e);
    EXPECT_DOUBLE_EQ(d.metricas.Ev, 424);
    esperarMarco(d.categorias, 5, 96, 265, 178.08, "cat");
    esperarMarco(d.tipos, 5, 279.08, 265, 245.92, "types");
    EXPECT_DOUBLE_EQ(d.metricas.Gw, 744);
    esperarMarco(d.pentagrama, 275, 61, 744, 120, "staff");
    esperarMarco(d.grid, 275, 186, 744, 309, "grid");
    esperarMarco(d.notasPorCuerda, 392, 500, 500, 25, "seg");
    // The control's bottom lines up with the types table's.
    EXPECT_NEAR(d.notasPorCuerda.bottom(), d.tipos.bottom(), 1e-9);
    esperarMarco(d.mastil, 5, 530, 979, 200, "fret");
    esperarMarco(d.tablaBusqueda, 5, 80, 1014, 420, "results");
    EXPECT_DOUBLE_EQ(d.metricas.dv, 15);
}

TEST(DisposicionEscalas, TabletaVerticalBasicoConFiltroRepartenLaFila) {
    auto e = tableta(2);  // upside-down portrait lays out portrait
    e.modoBasico = true;
    e.filtroCompatibles = true;
    const auto d = calcularDisposicionEscalas(e);
    const double Eh = 753;
    esperarMarco(d.panelFiltro, 5, 61, 0.3 * Eh, 150, "filter");
    esperarMarco(d.pentagrama, 5 + 0.3 * Eh + 5, 61, 0.45 * Eh, 150, "staff");
    EXPECT_DOUBLE_EQ(d.tipos.y, 61);
    EXPECT_NEAR(d.tipos.right(), 768 - 5, 1e-9);
    EXPECT_DOUBLE_EQ(d.tipos.h, 150);
    e.filtroCompatibles = false;
    const auto sinFiltro = calcularDisposicionEscalas(e);
    EXPECT_FALSE(sinFiltro.panelFiltroColocado);
    esperarMarco(sinFiltro.pentagrama, 5, 61, 0.5 * Eh, 150, "staff without filter");
}

TEST(DisposicionEscalas, TelefonoVertical) {
    EntradaDisposicionEscalas e;  // 375 x 667, no home indicator
    const auto d = calcularDisposicionEscalas(e);
    const auto& x = d.metricas;
    EXPECT_DOUBLE_EQ(x.mv, 15);
    EXPECT_DOUBLE_EQ(x.H, 667);
    EXPECT_DOUBLE_EQ(x.Eh, 375 - 3 - 6);
    EXPECT_DOUBLE_EQ(x.cw, 365);  // min(W - 10, 500 x 0.75)
    EXPECT_DOUBLE_EQ(x.ch, 18.75);
    // The staff button at the right edge, the sharp/flat switch before it, the scroller up to it.
    esperarMarco(d.botonPentagrama, 375 - 35, 11, 35, 35, "pb");
    esperarMarco(d.botonSelectorBemolSostenido, 340 - 50, 15, 50, 30, "sf");
    // The row stops where the sign switch begins instead of running the margin under it.
    esperarMarco(d.selectorNotasScroll, 3, 15, 375 - 85 - 3, 30, "scroller");
    esperarMarco(d.campoTextoBusqueda, 3, 45, 0.4 * x.Eh, 25, "field");
    esperarMarco(d.categorias, 3, 73, 0.4 * x.Eh, 92, "cat");
    esperarMarco(d.notasPorCuerda, 184.5 - x.cw / 2, 170, x.cw, 18.75, "seg");
    // The fretboard at 0.75 above the bottom bar, the grid between the control and it.
    esperarMarco(d.mastil, 3, 667 - 150 - 25, 375 - 3 - 10 - 25, 150, "fret");
    EXPECT_DOUBLE_EQ(x.Gh, 667 - (188.75 + 150 + 25 + 10));
    esperarMarco(d.grid, 3, 193.75, 369, x.Gh, "grid");
    // In advanced mode the staff covers the grid when it is shown.
    EXPECT_EQ(d.pentagrama, d.grid);
    esperarMarco(d.barra.home, 3, 642, 25, 25, "home");
    esperarMarco(d.barra.ayuda, 350, 642, 25, 25, "help");
}

TEST(DisposicionEscalas, TelefonoConIndicadorDeInicio) {
    EntradaDisposicionEscalas e;
    e.ladoCorto = 390;
    e.ladoLargo = 844;
    e.margenSuperior = 47;
    e.margenInferior = 34;
    auto d = calcularDisposicionEscalas(e);
    EXPECT_DOUBLE_EQ(d.metricas.mv, 47);
    EXPECT_DOUBLE_EQ(d.metricas.H, 844 - 47);
    // Landscape with a notch on the left: the content keeps the inset clear on both sides.
    e.orientacion = 4;
    e.margenIzquierdo = 47;
    d = calcularDisposicionEscalas(e);
    EXPECT_DOUBLE_EQ(d.metricas.m, 52);
    EXPECT_DOUBLE_EQ(d.metricas.W, 844 - 47);
    EXPECT_DOUBLE_EQ(d.metricas.H, 390 - 34);
    EXPECT_DOUBLE_EQ(d.metricas.mv, 0);
    EXPECT_DOUBLE_EQ(d.metricas.k, 0.5);
    // The grid's own width and the width its cells get differ by the inset.
    EXPECT_NEAR(d.grid.w - d.metricas.Gw, 47, 1e-9);
}

TEST(DisposicionEscalas, TelefonoHorizontalBasicoPequeno) {
    EntradaDisposicionEscalas e;
    e.ladoCorto = 320;
    e.ladoLargo = 568;
    e.orientacion = 3;
    e.modoBasico = true;
    e.pantallaPequena = true;
    const auto d = calcularDisposicionEscalas(e);
    EXPECT_DOUBLE_EQ(d.pentagrama.h, 100);
    // The search banner covers the staff and the types table.
    esperarMarco(d.panelFiltroBusqueda, d.pentagrama.x, d.pentagrama.y, d.pentagrama.w,
                 d.tipos.h + d.pentagrama.h + 5, "sbanner");
    EXPECT_DOUBLE_EQ(d.selectorNotasScroll.w, 568 - 50 - 10);
    // The search's picture is smaller than elsewhere, so that it fits under its prompt.
    EXPECT_LT(d.imagenManoYDiapason.w, 150);
    EXPECT_LE(d.labelSeleccionaNotas.bottom(), d.imagenManoYDiapason.y);
    EXPECT_LE(d.imagenManoYDiapason.bottom(), d.tablaBusqueda.bottom());
    // The search and sound buttons move to a column left of the fretboard.
    EXPECT_DOUBLE_EQ(d.botonBuscar.x, 5);
    EXPECT_DOUBLE_EQ(d.botonSonido.y, d.mastil.y + 30);
    EXPECT_DOUBLE_EQ(d.mastil.x, 5 + 25 + 5);
    EXPECT_DOUBLE_EQ(d.mastil.h, 100);
}

}  // namespace
