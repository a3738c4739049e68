/*
 * Checks the geometry of the chords screen as plain numbers, with no widget created. A test takes
 * a tablet or phone input from one of two builders, changes the fields it is about, and passes it
 * to calcularDisposicion, which returns frames and the metrics behind them. Expectations are
 * either absolute frames or relations between neighbours, so a failure shows whether a size or an
 * attachment moved. The grid's cell arithmetic is also tested directly through calcularCeldasGrid.
 * The tests share only the builders, the tolerance and the frame comparison, so they can run in
 * any order.
 */
#include <gtest/gtest.h>

#include "acordes/DisposicionAcordes.h"
#include "comun/IndicacionBusqueda.h"

using namespace acordes;

namespace {

// Absolute slack for frames that come from fractions such as 748 * 0.22, where the rounding
// depends on the order of the sums.
constexpr double kTol = 1e-9;

// Compares the four values with non-fatal checks, so one run reports each side that moved. A
// failure points at this helper and not at the caller, which is why the frame's name is passed in
// que.
void esperarMarco(const Marco& real, const Marco& esperado, const char* que) {
    EXPECT_NEAR(real.x, esperado.x, kTol) << que;
    EXPECT_NEAR(real.y, esperado.y, kTol) << que;
    EXPECT_NEAR(real.w, esperado.w, kTol) << que;
    EXPECT_NEAR(real.h, esperado.h, kTol) << que;
}

// Sets the screen sides explicitly, 768 by 1024, because the expected frames below are worked out
// from them. Orientation 1 is upright; the landscape tests pass 3.
EntradaDisposicion tableta(int orientacion = 1) {
    EntradaDisposicion e;
    e.telefono = false;
    e.orientacion = orientacion;
    e.ladoCorto = 768;
    e.ladoLargo = 1024;
    e.factor = 1;
    e.anchoBotonConfiguracion = 200;
    e.numeroNotas = 3;
    return e;
}

// Leaves the sides and the device flag at the struct's defaults, so the phone reference numbers
// below change if those defaults do.
EntradaDisposicion telefono(int orientacion = 1) {
    EntradaDisposicion e;
    e.orientacion = orientacion;
    e.numeroNotas = 3;
    return e;
}

TEST(DisposicionTabletaVertical, AvanzadoYBasico) {
    auto e = tableta();
    const auto d = calcularDisposicion(e);
    EXPECT_DOUBLE_EQ(d.metricas.Eh, 748);
    // Eh is the width left after the gaps: 768 less four of 5 is 748. The three tables share it as
    // 22 %, 40 % and 38 %: 164.56, 299.2 and 284.24, each starting 5 after the one before.
    esperarMarco(d.categorias, {5, 61, 164.56, 150}, "categorias");
    esperarMarco(d.tipos, {174.56, 61, 299.2, 150}, "tipos");
    esperarMarco(d.pentagrama, {478.76, 61, 284.24, 150}, "pentagrama");
    EXPECT_NEAR(d.pentagrama.right(), 768 - 5, kTol);

    e.modoBasico = true;
    const auto b = calcularDisposicion(e);
    // Without categories there are three gaps, 768 - 15 = 753, split in half. The order changes
    // too: the staff comes first and the types follow it.
    EXPECT_DOUBLE_EQ(b.metricas.Eh, 753);
    esperarMarco(b.pentagrama, {5, 61, 376.5, 150}, "pentagrama basico");
    esperarMarco(b.tipos, {386.5, 61, 376.5, 150}, "tipos basico");

    // The compatible banner takes the categories' place: the staff moves right of it, 50 % -> 40 %.
    e.filtroCompatibles = true;
    const auto f = calcularDisposicion(e);
    EXPECT_NEAR(f.pentagrama.x, f.categorias.right() + 5, kTol);
    EXPECT_NEAR(f.pentagrama.w, f.metricas.Eh * 0.4, kTol);
    esperarMarco(f.panelFiltro, f.categorias, "banner");
}

TEST(DisposicionTabletaVertical, ColaBarraYBotonesDeMastil) {
    const auto d = calcularDisposicion(tableta());
    EXPECT_DOUBLE_EQ(d.barra.acordes.x, 30);
    EXPECT_DOUBLE_EQ(d.barra.escalasCompatibles.x, 592);
    EXPECT_DOUBLE_EQ(d.barra.ayuda.x, 733);
    // Centred on the bottom edge: (768 - 200) / 2 = 284 and 988 + 36 = 1024. The fretboard below
    // ends at 986, 2 above the button.
    esperarMarco(d.botonConfiguracion, {284, 988, 200, 36}, "configuracion");
    esperarMarco(d.mastil, {5, 1024 - 200 - 38, 768 - 45, 200}, "mastil");
    EXPECT_DOUBLE_EQ(d.botonMastilNotas.x, d.mastil.right() + 5);
    EXPECT_DOUBLE_EQ(d.botonBuscar.bottom(), d.mastil.bottom());
    // The grid hangs from the toggle, which hangs from the categories table.
    EXPECT_DOUBLE_EQ(d.botonNotasMasBajas.y, d.categorias.bottom() + 10);
    EXPECT_DOUBLE_EQ(d.grid.y, d.botonNotasMasBajas.bottom() + 5);
    // The toggle's position cancels out: the grid starts 5 below it and ends at 1024 - 245 = 779,
    // which is 7 above the fretboard's top at 786. A taller categories table therefore shrinks the
    // grid and does not push it down.
    EXPECT_DOUBLE_EQ(d.grid.h, 1024 - (d.botonNotasMasBajas.bottom() + 250));
}

TEST(DisposicionTableta, BotonDeOpcionesTrasLaUltimaNota) {
    for (int orientacion : {1, 3}) {
        auto e = tableta(orientacion);
        e.numeroNotas = 4;
        const auto d = calcularDisposicion(e);
        EXPECT_EQ(d.botonesNotaMasBajaVisibles, 4);
        EXPECT_DOUBLE_EQ(d.botonOpciones.x, d.botonesNotaMasBaja[3].right() + 10) << orientacion;
        EXPECT_DOUBLE_EQ(d.botonesNotaMasBaja[1].x - d.botonesNotaMasBaja[0].x, 50);
    }
    auto e = tableta();
    // With no notes there is no last button to stand after, so the flag has to come back false.
    e.numeroNotas = 0;
    EXPECT_FALSE(calcularDisposicion(e).botonOpcionesColocado);
}

TEST(DisposicionTabletaHorizontal, MargenSeguroIzquierdo) {
    auto e = tableta(3);
    e.margenIzquierdo = 20;
    const auto d = calcularDisposicion(e);
    // The safe margin adds to the usual 5 on the left, 20 + 5 = 25, and comes off the width, 1024
    // - 20 = 1004, while the height keeps its full 768.
    EXPECT_DOUBLE_EQ(d.metricas.m, 25);
    EXPECT_DOUBLE_EQ(d.metricas.W, 1004);
    EXPECT_DOUBLE_EQ(d.metricas.H, 768);
    esperarMarco(d.categorias, {25, 61, 265, d.metricas.Ev / 2}, "categorias");
    EXPECT_DOUBLE_EQ(d.grid.x, d.categorias.right() + 5);
    // Categories end at 25 + 265 = 290, so the grid starts at 295 and is 704 wide, ending at 999,
    // 5 short of W.
    EXPECT_DOUBLE_EQ(d.grid.w, 1004 - (d.categorias.right() + 5) - 5);
    // In landscape the toggle is placed from the fretboard, not from the categories table as it is
    // upright.
    EXPECT_DOUBLE_EQ(d.botonNotasMasBajas.y, d.mastil.y - 34);
}

TEST(DisposicionTelefonoVertical, NumerosDeReferencia) {
    const auto d = calcularDisposicion(telefono());
    EXPECT_DOUBLE_EQ(d.metricas.Eh, 366);
    // The split is 35 % and 65 % of 366. Types end at 372, leaving a margin of 3 on a screen 375
    // wide.
    EXPECT_NEAR(d.categorias.w, 128.1, kTol);
    EXPECT_NEAR(d.tipos.w, 237.9, kTol);
    EXPECT_NEAR(d.tipos.right(), 372, kTol);
    EXPECT_DOUBLE_EQ(d.metricas.M, 337);
    // The fretboard ends at 3 + 337 = 340, with the button column 5 further on at 345, and its
    // bottom, 492 + 150 = 642, is where the bar starts.
    esperarMarco(d.mastil, {3, 492, 337, 150}, "mastil");
    for (const Marco* b :
         {&d.botonMastilNotas, &d.botonMastilIntervalos, &d.botonMastilMano, &d.botonBuscar, &d.botonSonido})
        EXPECT_DOUBLE_EQ(b->x, 345);
    esperarMarco(d.barra.home, {3, 642, 25, 25}, "home");
    EXPECT_NEAR(d.barra.arpegios.x, 92.4, kTol);
    esperarMarco(d.barra.ayuda, {350, 642, 25, 25}, "ayuda");
    EXPECT_DOUBLE_EQ(d.metricas.escalaMastil, 0.75);
}

TEST(DisposicionTelefono, FilaSuperiorConBotonDeConfiguracion) {
    for (bool basico : {false, true}) {
        auto e = telefono();
        e.modoBasico = basico;
        const auto d = calcularDisposicion(e);
        // Settings, then sharps-or-flats (and the staff toggle), right of the scroller, never over it.
        EXPECT_LE(d.selectorNotasScroll.right(), d.botonConfiguracion.x) << basico;
        EXPECT_DOUBLE_EQ(d.botonConfiguracion.right(), d.botonSelectorBemolSostenido.x) << basico;
        EXPECT_DOUBLE_EQ(d.botonConfiguracion.y, d.selectorNotasScroll.y);
    }
}

TEST(DisposicionTelefono, SelectorDeNotasDejaSitioASugerenciasYAlcanzaOpciones) {
    for (int orientacion : {1, 3}) {
        auto e = telefono(orientacion);
        e.ladoCorto = 375;
        e.numeroNotas = 7;
        const auto d = calcularDisposicion(e);
        // Seven notes overflow the row, so two limits matter: the scroller's frame must stop
        // before the suggestions button, and its content must be wide enough to bring the options
        // button, placed after the seventh note, into view.
        EXPECT_LE(d.selectorNotasMasBajasScroll.right(), d.botonSugerencias.x + 1e-9) << orientacion;
        EXPECT_GE(d.anchoContenidoNotasMasBajas, d.botonOpciones.right()) << orientacion;
        EXPECT_DOUBLE_EQ(d.botonOpciones.x, d.botonesNotaMasBaja[6].right() + 10);
    }
}

TEST(DisposicionTelefonoHorizontal, NumerosDeReferencia) {
    const auto d = calcularDisposicion(telefono(3));
    EXPECT_DOUBLE_EQ(d.metricas.m, 5);
    EXPECT_DOUBLE_EQ(d.metricas.M, 597);
    esperarMarco(d.mastil, {35, 250, 597, 100}, "mastil");
    // Landscape splits the upright column: three buttons stand right of the fretboard at 35 + 597
    // + 5 = 637, while search and sound move to its left, at the margin.
    EXPECT_DOUBLE_EQ(d.botonMastilNotas.x, 637);
    EXPECT_DOUBLE_EQ(d.botonMastilIntervalos.x, 637);
    EXPECT_DOUBLE_EQ(d.botonMastilMano.x, 637);
    EXPECT_DOUBLE_EQ(d.botonBuscar.x, 5);
    EXPECT_DOUBLE_EQ(d.botonSonido.x, 5);
    // A first layout in landscape sizes the cells for the landscape grid.
    EXPECT_DOUBLE_EQ(d.metricas.Gw, d.metricas.Eh - (d.categorias.right() + 5));
    EXPECT_DOUBLE_EQ(d.grid.w, d.metricas.Gw);
}

TEST(DisposicionTelefono, PantallaPequenaEnBasico) {
    auto e = telefono();
    e.ladoCorto = 320;
    e.ladoLargo = 568;
    e.modoBasico = true;
    e.pantallaPequena = true;
    const auto v = calcularDisposicion(e);
    // A small screen gives the staff 70 % of the width and the types 30 %, where the tablet's
    // basic mode halves it.
    EXPECT_NEAR(v.pentagrama.w, v.metricas.Eh * 0.7, kTol);
    EXPECT_NEAR(v.tipos.w, v.metricas.Eh * 0.3, kTol);
    e.orientacion = 4;
    const auto h = calcularDisposicion(e);
    EXPECT_NEAR(h.pentagrama.h, h.metricas.Ev * 0.75, kTol);
}

TEST(DisposicionTelefono, FilasLlenanElGrid) {
    for (int orientacion : {1, 3})
        for (bool basico : {false, true}) {
            auto e = telefono(orientacion);
            e.modoBasico = basico;
            const auto d = calcularDisposicion(e);
            const int r = d.celdas.filas;
            // Each row takes its height plus 5, the last one included, so the sum is r * (alto +
            // 5) and must use up Gh with no strip left over.
            EXPECT_NEAR(r * d.celdas.alto + (r - 1) * 5 + 5, d.metricas.Gh, 1e-9) << orientacion << basico;
        }
}

TEST(CeldasGrid, Tabla) {
    // The first five fields are the input; n, w, r and h are the expected cells per line, width,
    // rows and height.
    struct Caso {
        bool telefono, basico, pequena;
        double Gw, Gh;
        int n;
        double w;
        int r;
        double h;
    };
    const Caso casos[] = {
        {true, false, false, 900, 300, 4, 225, 3, 100},           // phone, middle mode: capped at 4
        {true, false, false, 10, 300, 1, 10, 3, 100},             // narrower than the margin: one cell
        {false, false, false, 758, 601, 4, 189.5, 3, 601.0 / 3},  // h0 150 above 600
        {false, false, false, 758, 600, 4, 189.5, 4, 150},        // h0 120 at 600
        {false, true, false, 758, 600, 4, 189.5, 4, 150},         // tablet basic: m = 70
        {false, true, false, 700, 600, 4, 175, 4, 150},
        {false, false, false, 700, 600, 4, 175, 4, 150},
        {true, true, true, 369, 300, 3, 123, 2, 150},  // phone basic, small screen: w0 100
        {true, true, false, 369, 300, 2, 184.5, 2, 150},
        {true, false, false, 0.5, 0.5, 1, 1, 1, 1},  // sizes below 1 are clamped
    };
    for (const auto& c : casos) {
        // With zeros after the sizes, cells fill the area exactly: 758 / 4 = 189.5 wide and 600 /
        // 4 = 150 high. One point more, 601, drops the rows from 4 to 3.
        const auto r = calcularCeldasGrid(c.telefono, c.basico, c.pequena, c.Gw, c.Gh, 0, 0);
        EXPECT_EQ(r.porLinea, c.n) << c.Gw << "x" << c.Gh;
        EXPECT_NEAR(r.ancho, c.w, 1e-9) << c.Gw << "x" << c.Gh;
        EXPECT_EQ(r.filas, c.r) << c.Gw << "x" << c.Gh;
        EXPECT_NEAR(r.alto, c.h, 1e-9) << c.Gw << "x" << c.Gh;
    }
    // Tablet basic m = 70 against 40: (220 - m) / 150 gives 1 against 2 cells.
    EXPECT_EQ(calcularCeldasGrid(false, true, false, 340, 300, 0, 0).porLinea, 1);
    EXPECT_EQ(calcularCeldasGrid(false, false, false, 340, 300, 0, 0).porLinea, 2);
    // Charts wider than the cells (184 points on seven strings): 2540 / 150 gives 16 cells of 158.75,
    // 2540 / 184 gives 13 of 195.38; cells wide enough already stay as they are.
    const auto siete = calcularCeldasGrid(false, false, false, 2540, 600, 0, 0, 184);
    EXPECT_EQ(siete.porLinea, 13);
    EXPECT_NEAR(siete.ancho, 2540.0 / 13, 1e-9);
    // Here 758 / 4 = 189.5 already holds a chart of 184, so the minimum changes nothing.
    EXPECT_EQ(calcularCeldasGrid(false, false, false, 758, 600, 0, 0, 184).porLinea, 4);
}

}  // namespace

// The search's prompt stands above its hand picture, both inside the results' frame, on every device.
TEST(DisposicionAcordes, LaIndicacionDeBusquedaQuedaEncimaDeLaMano) {
    // The expectations live in the shared helper, which calls the layout through the lambda; this
    // test supplies only the input type, that function and the number.
    comun::comprobarIndicacionBusqueda<EntradaDisposicion>(
        [](const EntradaDisposicion& e) { return calcularDisposicion(e); }, 200);
}
