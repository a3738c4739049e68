/*
 * Checks that a selection, its grid and the play button agree as items are picked and the list is
 * reloaded, replaced or emptied. Item 0 is the whole set and item k is position k - 1, so the grid
 * has one cell more than `posiciones`. The grid asks `FuenteGrid` for its cells and that passes
 * the request to the selection, so `fuente.seleccion` has to be set before the grid asks for a
 * count or a cell.
 */
#include <gtest/gtest.h>

#include <QLabel>
#include <QPushButton>

#include <vector>

#include "plataforma/ui/CeldaGrid.h"
#include "plataforma/ui/GridView.h"
#include "secciones/SeleccionGridPosiciones.h"

using guitarra::PatronCuerdasTrastes;
using secciones::SeleccionGridPosiciones;

namespace {

// A grid of one column whose cells come from the selection under test.
class FuenteGrid : public ui::GridViewDataSource {
  public:
    SeleccionGridPosiciones* seleccion = nullptr;
    int numeroDeCeldasEnGrid() override { return seleccion->numeroPosiciones() + 1; }
    QSizeF tamanoDeCeldasDeGrid() override { return {300, 100}; }
    ui::CeldaGrid* celdaDeGridEnIndice(int i) override {
        return seleccion->celda(i, i == 0 ? nullptr : new QWidget, QStringLiteral("Whole"), "completa",
                                "etiquetaCompleta", 300, 100);
    }
};

class SeleccionGrid : public ::testing::Test {
  protected:
    void SetUp() override {
        for (int k = 0; k < 5; ++k) {
            auto p = PatronCuerdasTrastes::vacio();
            // Writes each position's own index into it, so a test can tell which one the selection
            // returned.
            p.fijar(0, k, k);
            posiciones.push_back(p);
        }
        grid = new ui::GridView(&pantalla);
        grid->resize(300, 250);
        play = new QPushButton(&pantalla);
        fuente.seleccion = &seleccion;
        grid->setDataSource(&fuente);
        seleccion.configurar(grid, play, &posiciones);
        pantalla.resize(300, 300);
    }
    QWidget pantalla;
    ui::GridView* grid = nullptr;
    QPushButton* play = nullptr;
    std::vector<PatronCuerdasTrastes> posiciones;
    FuenteGrid fuente;
    SeleccionGridPosiciones seleccion;
};

TEST_F(SeleccionGrid, SeleccionarTocarOtraVezYIndicesCaducados) {
    seleccion.recargar(true);
    // Hidden first, so that finding it shown afterwards is the work of `seleccionar`.
    play->hide();
    ASSERT_TRUE(seleccion.seleccionar(3));
    EXPECT_EQ(seleccion.indice(), 3);
    EXPECT_EQ(grid->indiceSeleccionado(), 3);
    ASSERT_TRUE(seleccion.seleccionada());
    EXPECT_EQ(seleccion.seleccionada()->nota(0, 2), 2);  // item k is position k - 1
    EXPECT_FALSE(play->isHidden());

    // The selected item tapped again is the whole shape; another item is itself.
    EXPECT_EQ(seleccion.itemTrasToque(3), 0);
    EXPECT_EQ(seleccion.itemTrasToque(4), 4);

    // A list shorter than a stale index: nothing changes.
    EXPECT_FALSE(seleccion.seleccionar(6));
    // Five positions give items 0 to 5, so 6 and -1 are the nearest indices outside the range.
    EXPECT_FALSE(seleccion.seleccionar(-1));
    EXPECT_EQ(seleccion.indice(), 3);

    // Choosing the whole set succeeds but counts as no selection: both indices go to -1 and the
    // play button hides.
    ASSERT_TRUE(seleccion.seleccionar(0));
    EXPECT_EQ(seleccion.indice(), -1);
    EXPECT_EQ(grid->indiceSeleccionado(), -1);
    EXPECT_FALSE(seleccion.seleccionada());
    EXPECT_TRUE(play->isHidden());
}

TEST_F(SeleccionGrid, RecargarConservaLaSeleccionYUnaListaNuevaLaOlvida) {
    seleccion.recargar(true);
    seleccion.seleccionar(2);
    seleccion.recargarConservando();
    EXPECT_EQ(seleccion.indice(), 2);
    EXPECT_EQ(grid->indiceSeleccionado(), 2);

    // Forgets the selection before the list changes; without this call `recargar` would meet item
    // 2 still selected. One position leaves only items 0 and 1.
    seleccion.reiniciar();
    posiciones.resize(1);
    seleccion.recargar(true);
    EXPECT_EQ(seleccion.indice(), -1);
    EXPECT_EQ(grid->indiceSeleccionado(), -1);
    EXPECT_FALSE(seleccion.esItem(2));
}

TEST_F(SeleccionGrid, LaPildoraDelConjuntoSoloConPosiciones) {
    pantalla.show();
    seleccion.recargar(true);
    auto* etiqueta = grid->findChild<QLabel*>(QStringLiteral("etiquetaCompleta"));
    ASSERT_NE(etiqueta, nullptr);
    EXPECT_EQ(etiqueta->text(), QStringLiteral("Whole"));
    EXPECT_FALSE(etiqueta->isHidden());

    posiciones.clear();
    seleccion.recargar(true);
    // Looks the label up again from cell 0, since the reload may have replaced the cell that held
    // the earlier one.
    etiqueta = grid->celdaEnIndice(0)->findChild<QLabel*>(QStringLiteral("etiquetaCompleta"));
    ASSERT_NE(etiqueta, nullptr);
    EXPECT_TRUE(etiqueta->isHidden());
}

}  // namespace
