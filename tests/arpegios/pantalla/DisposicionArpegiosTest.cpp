/*
 * Pins the arpeggios screen's layout to worked coordinates, with no window involved: each test
 * fills an input with screen sides, margins and mode, calls the calculation and compares the
 * frames it returns. The expected numbers depend on one another, since a frame starts where its
 * neighbour ends plus a gap, so changing one proportion moves several of them.
 */
#include "arpegios/pantalla/DisposicionArpegios.h"

#include <gtest/gtest.h>

#include "comun/IndicacionBusqueda.h"

namespace {

using arpegios::pantalla::calcularDisposicionArpegios;
using arpegios::pantalla::EntradaDisposicionArpegios;
using arpegios::pantalla::Marco;

// Widths come from fractions of the free space, hence the tolerance; the label tells which frame
// failed.
void esperarMarco(const Marco& real, const Marco& esperado, const char* nombre) {
    EXPECT_NEAR(real.x, esperado.x, 1e-6) << nombre;
    EXPECT_NEAR(real.y, esperado.y, 1e-6) << nombre;
    EXPECT_NEAR(real.w, esperado.w, 1e-6) << nombre;
    EXPECT_NEAR(real.h, esperado.h, 1e-6) << nombre;
}

EntradaDisposicionArpegios tableta(bool basico) {
    EntradaDisposicionArpegios e;
    e.telefono = false;
    e.ladoCorto = 768;
    e.ladoLargo = 1024;
    e.modoBasico = basico;
    e.anchoBotonConfiguracion = 120;
    return e;
}

TEST(DisposicionArpegios, TabletaVerticalAvanzado) {
    const auto d = calcularDisposicionArpegios(tableta(false));
    EXPECT_DOUBLE_EQ(d.metricas.Eh, 748);
    // The free width is 768 less four gaps of 5, or 748, split 22, 40 and 38 percent: 164.56,
    // 299.2 and 284.24. The last frame then ends at 763, one gap from the edge.
    esperarMarco(d.categorias, {5, 61, 164.56, 150}, "cat");
    esperarMarco(d.tipos, {174.56, 61, 299.2, 150}, "types");
    esperarMarco(d.pentagrama, {478.76, 61, 284.24, 150}, "staff");
    esperarMarco(d.grid, {5, 216, 758, 563}, "grid");
    esperarMarco(d.mastil, {5, 786, 723, 200}, "fret");
    esperarMarco(d.tablaBusqueda, {5, 55, 758, 699}, "st");
    EXPECT_DOUBLE_EQ(d.botonMastilNotas.x, 733);
    EXPECT_DOUBLE_EQ(d.mastil.y - d.grid.bottom(), 7);
    // The bottom row: the compatible button reaches under help.
    const double a = (768 - 120 - 40) / 2.0;
    // Here a is 304, so the button starts at about 535.33, is about 202.67 wide and ends at 738.
    esperarMarco(d.barra.escalasCompatibles, {a + 160 + a / 3 - 30, 1024 - 36, 2 * a / 3, 36}, "compatibles");
    EXPECT_GT(d.barra.escalasCompatibles.right(), d.barra.ayuda.x);
}

TEST(DisposicionArpegios, TabletaVerticalBasico) {
    const auto d = calcularDisposicionArpegios(tableta(true));
    EXPECT_DOUBLE_EQ(d.metricas.Eh, 753);
    // Without the categories there are three gaps, leaving 753 for two equal halves of 376.5.
    esperarMarco(d.pentagrama, {5, 61, 376.5, 150}, "staff");
    esperarMarco(d.tipos, {386.5, 61, 376.5, 150}, "types");
    esperarMarco(d.grid, {5, 216, 758, 563}, "grid");
    esperarMarco(d.panelFiltroBusqueda, d.tipos, "banner");
}

TEST(DisposicionArpegios, TelefonoConIndicadorDeInicio) {
    EntradaDisposicionArpegios e;
    e.ladoCorto = 375;
    e.ladoLargo = 812;
    e.margenSuperior = 44;
    e.margenIzquierdo = 44;
    e.margenInferior = 21;
    const auto v = calcularDisposicionArpegios(e);
    EXPECT_DOUBLE_EQ(v.metricas.Eh, 366);
    // The gaps are 3 here: 375 less 9 leaves 366, split 35 and 65 percent. The top is the margin
    // of 44 plus 40; the left margin of 44 is not used upright.
    esperarMarco(v.categorias, {3, 84, 128.1, 120}, "cat");
    esperarMarco(v.tipos, {134.1, 84, 237.9, 120}, "types");
    esperarMarco(v.mastil, {3, 593, 337, 150}, "fret");
    esperarMarco(v.grid, {3, 207, 369, 381}, "grid");
    EXPECT_NEAR(v.mastil.y - v.grid.bottom(), 5, 1e-9);

    e.orientacion = 3;
    const auto h = calcularDisposicionArpegios(e);
    // On its side the left margin counts, 812 - 44 = 768, and the bottom one gives 375 - 21 = 354.
    // The top margin is not added, so the frames start at 40.
    EXPECT_DOUBLE_EQ(h.metricas.W, 768);
    EXPECT_DOUBLE_EQ(h.metricas.H, 354);
    EXPECT_DOUBLE_EQ(h.metricas.m, 49);
    EXPECT_DOUBLE_EQ(h.metricas.Eh, 763);
    EXPECT_DOUBLE_EQ(h.metricas.Ev, 179);
    EXPECT_DOUBLE_EQ(h.metricas.Lm, 654);
    esperarMarco(h.categorias, {49, 40, 305.2, 89.5}, "cat");
    esperarMarco(h.tipos, {49, 134.5, 305.2, 89.5}, "types");
    // The left column is 40 percent of 763 and ends at 354.2; the grid begins 5 further on and
    // takes the rest up to 763. Its 184 equals two tables of 89.5 and the gap of 5 between them.
    esperarMarco(h.grid, {359.2, 40, 403.8, 184}, "grid");
    esperarMarco(h.mastil, {79, 229, 654, 100}, "fret");
    EXPECT_DOUBLE_EQ(h.botonMastilNotas.x, 738);
    EXPECT_DOUBLE_EQ(h.botonBuscar.x, 49);
}

TEST(DisposicionArpegios, TabletaHorizontalLaRejillaTieneLaAlturaDeLaColumna) {
    auto e = tableta(false);
    e.orientacion = 3;
    const auto d = calcularDisposicionArpegios(e);
    EXPECT_DOUBLE_EQ(d.metricas.L, 265);
    // The column runs from categories down to staff in advanced mode, but from staff down to types
    // in basic mode, so the two checks measure between different frames.
    EXPECT_DOUBLE_EQ(d.grid.h, d.pentagrama.bottom() - d.categorias.y);
    EXPECT_DOUBLE_EQ(d.grid.x, d.categorias.right() + 5);
    EXPECT_LE(d.pentagrama.bottom(), d.mastil.y);
    e.modoBasico = true;
    const auto b = calcularDisposicionArpegios(e);
    EXPECT_DOUBLE_EQ(b.grid.h, b.tipos.bottom() - b.pentagrama.y);
}

TEST(TamanoCeldasArpegio, FilasEnterasQueLlenanLaRejilla) {
    struct Caso {
        bool telefono;
        double Gh;
        int filas;
    };
    // The rows share what the gaps leave: (563 - 3 * 5) / 4 = 137 high. A height of 50 still gives
    // one row, which takes all of it.
    for (const Caso& c : {Caso{false, 563, 4}, Caso{false, 700, 4}, Caso{true, 381, 3}, Caso{true, 50, 1}}) {
        const auto t = arpegios::pantalla::calcularTamanoCeldasArpegio(c.telefono, 758, c.Gh, 5);
        EXPECT_EQ(t.filas, c.filas) << c.Gh;
        EXPECT_NEAR(t.alto * t.filas + 5 * (t.filas - 1), c.Gh, 1e-9) << c.Gh;
        EXPECT_DOUBLE_EQ(t.ancho, c.telefono ? 748 : 738);
    }
}

}  // namespace

// The search's prompt stands above its hand picture, both inside the results' frame, on every device.
TEST(DisposicionArpegios, LaIndicacionDeBusquedaQuedaEncimaDeLaMano) {
    comun::comprobarIndicacionBusqueda<EntradaDisposicionArpegios>(
        [](const EntradaDisposicionArpegios& e) { return calcularDisposicionArpegios(e); }, 120);
}
