#include <QSignalSpy>
#include <QTest>

#include <gtest/gtest.h>

#include <vector>

#include "plataforma/ui/GridView.h"

using namespace ui;

namespace {

// A data source that reuses what the grid hands back, and counts the cells it had to make.
struct Fuente : GridViewDataSource, GridViewActionDelegate {
    GridView* grid = nullptr;
    int numero = 2000;
    QSizeF tamano{100, 100};
    int creadas = 0;
    int pedidas = 0;
    std::vector<int> pulsadas;

    int numeroDeCeldasEnGrid() override { return numero; }
    QSizeF tamanoDeCeldasDeGrid() override { return tamano; }
    CeldaGrid* celdaDeGridEnIndice(int i) override {
        ++pedidas;
        CeldaGrid* c = grid->celdaReutilizable();
        if (!c) {
            c = new CeldaGrid;
            ++creadas;
        }
        c->setObjectName(QStringLiteral("celda%1").arg(i));
        return c;
    }
    void celdaDeGridPulsadaEnIndice(int i) override { pulsadas.push_back(i); }
};

// 330 wide with 100-point cells 10 apart: three per row from x 5, 110 points from row to row.
struct GridDePrueba : ::testing::Test {
    GridView grid;
    Fuente fuente;
    void SetUp() override {
        fuente.grid = &grid;
        grid.resize(330, 250);
        grid.setEspaciado(10, 10);
        grid.setDataSource(&fuente);
        grid.setActionDelegate(&fuente);
        grid.recargarDatos();
        grid.show();
    }
};

TEST_F(GridDePrueba, SoloExistenLasCeldasDeLasFilasVisiblesYSeReutilizan) {
    EXPECT_EQ(grid.celdasPorFila(), 3);
    EXPECT_EQ(grid.tamanoContenido().height(), 667 * 110 - 10);
    EXPECT_EQ(grid.indicesVisibles(), (std::vector<int>{0, 1, 2, 3, 4, 5, 6, 7, 8}));
    EXPECT_EQ(fuente.creadas, 9);

    for (double y = 0; y <= 50000; y += 37)
        grid.setOffsetContenido({0, y});
    const auto vis = grid.indicesVisibles();
    ASSERT_FALSE(vis.empty());
    EXPECT_EQ(vis.front(), int(50000 / 110) * 3);
    // The content moved with the pixels is exactly where the offset puts it.
    EXPECT_EQ(grid.vistaContenido()->pos(), QPoint(0, -int(grid.offsetContenido().y())));
    EXPECT_LE(fuente.creadas, 12) << "a scroll makes at most one row more than it shows";
    EXPECT_LE(grid.vistaContenido()->findChildren<CeldaGrid*>().size(), 12 + 24);
    CeldaGrid* c = grid.celdaEnIndice(vis.front());
    ASSERT_NE(c, nullptr);
    EXPECT_EQ(c->geometry(), grid.marcoCelda(vis.front()).toRect());
    EXPECT_EQ(c->indice(), vis.front());
}

TEST_F(GridDePrueba, UnToqueEnUnaCeldaLaNombraYEnUnHuecoNada) {
    grid.setOffsetContenido({0, 220});                               // row 2 at the top
    QTest::mouseClick(&grid, Qt::LeftButton, {}, QPoint(160, 50));   // middle column of row 2
    QTest::mouseClick(&grid, Qt::LeftButton, {}, QPoint(105, 50));   // the gap between columns
    QTest::mouseClick(&grid, Qt::LeftButton, {}, QPoint(160, 105));  // the gap between rows
    // A press on the cell itself climbs to the grid.
    QTest::mouseClick(grid.celdaEnIndice(9), Qt::LeftButton, {}, QPoint(50, 50));
    EXPECT_EQ(fuente.pulsadas, (std::vector<int>{7, 9}));
}

TEST_F(GridDePrueba, LaSeleccionSigueAlElementoAunqueSuCeldaSeRecree) {
    grid.seleccionarIndice(4);
    EXPECT_TRUE(grid.celdaEnIndice(4)->seleccionada());
    EXPECT_FALSE(grid.celdaEnIndice(3)->seleccionada());
    grid.setOffsetContenido({0, 5000});
    EXPECT_EQ(grid.celdaEnIndice(4), nullptr);
    grid.setOffsetContenido({0, 0});
    ASSERT_NE(grid.celdaEnIndice(4), nullptr);
    EXPECT_TRUE(grid.celdaEnIndice(4)->seleccionada());
    int seleccionadas = 0;
    for (int i : grid.indicesVisibles())
        seleccionadas += grid.celdaEnIndice(i)->seleccionada();
    EXPECT_EQ(seleccionadas, 1) << "a reused cell does not keep an old selection";
    grid.seleccionarIndice(-1);
    EXPECT_FALSE(grid.celdaEnIndice(4)->seleccionada());
}

TEST_F(GridDePrueba, RecargarConMenosElementosNoDejaElOffsetMasAllaDelFinal) {
    grid.setOffsetContenido({0, 60000});
    grid.seleccionarIndice(1800);
    fuente.numero = 10;  // four rows: 430 high in a 250-high view
    grid.recargarDatos();
    EXPECT_EQ(grid.indiceSeleccionado(), -1);
    EXPECT_EQ(grid.offsetContenido().y(), 430 - 250);
    EXPECT_EQ(grid.indicesVisibles().back(), 9);

    fuente.numero = 0;
    grid.recargarDatos();
    EXPECT_TRUE(grid.indicesVisibles().empty());
    EXPECT_EQ(grid.offsetContenido().y(), 0);
    EXPECT_EQ(grid.indiceEnPunto({50, 50}), -1);
}

TEST_F(GridDePrueba, DesplazarAUnElemento) {
    grid.desplazarAIndice(30, PosicionDesplazamiento::Arriba, false);  // row 10
    EXPECT_EQ(grid.offsetContenido().y(), 1100);
    grid.desplazarAIndice(30, PosicionDesplazamiento::Ninguna, false);  // already whole
    EXPECT_EQ(grid.offsetContenido().y(), 1100);
    grid.desplazarAIndice(45, PosicionDesplazamiento::Ninguna, false);  // row 15, below
    EXPECT_EQ(grid.offsetContenido().y(), 15 * 110 + 100 - 250);
    grid.desplazarAIndice(0, PosicionDesplazamiento::Centro, false);  // clamped at the top
    EXPECT_EQ(grid.offsetContenido().y(), 0);
    grid.desplazarAIndice(1999, PosicionDesplazamiento::Arriba, false);  // clamped at the end
    EXPECT_EQ(grid.offsetContenido().y(), grid.offsetMaximo().y());
}

struct CasoDisposicion {
    double ancho, anchoCelda, espacio;
    QMarginsF margenes;
    int columnas;
    double xPrimera;
};

TEST(GridView, CuantasCeldasCabenPorFilaYDondeEmpiezaLaFila) {
    const CasoDisposicion casos[] = {
        {320, 100, 10, {}, 3, 0},               // exactly three
        {319, 100, 10, {}, 2, 54.5},            // one point short: two, centred
        {330, 100, 10, {}, 3, 5},               // ten points to spare, shared by both sides
        {50, 100, 10, {}, 1, 0},                // narrower than a cell: still one
        {340, 340.0 / 3, 0, {}, 3, 0},          // the cell width a screen computes from the width
        {360, 100, 10, {15, 0, 15, 0}, 3, 20},  // 330 inside the margins, 320 used
    };
    for (const auto& c : casos) {
        GridView g;
        Fuente f;
        f.grid = &g;
        f.numero = 7;
        f.tamano = {c.anchoCelda, 80};
        g.resize(int(c.ancho), 200);
        g.setEspaciado(c.espacio, 5);
        g.setMargenes(c.margenes);
        g.setDataSource(&f);
        g.recargarDatos();
        SCOPED_TRACE(c.ancho);
        EXPECT_EQ(g.celdasPorFila(), c.columnas);
        EXPECT_DOUBLE_EQ(g.marcoCelda(0).x(), c.xPrimera);
        EXPECT_DOUBLE_EQ(g.marcoCelda(c.columnas).y(), c.margenes.top() + 85);
        EXPECT_TRUE(g.marcoCelda(7).isNull());
    }
}

}  // namespace
