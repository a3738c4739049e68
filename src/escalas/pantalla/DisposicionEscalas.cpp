/*
 * Computes the frames of the scales screen from the device state. calcularDisposicionEscalas fills
 * the metrics first, then hands the phone, tablet and search placers to colocarEnOrden. Frames are
 * chained: a later one starts from the edges of an earlier one, so moving an assignment can make
 * it read a frame that is still empty. Heights are mostly what remains between the upper frames
 * and the neck, which is set from the bottom up.
 */
#include "escalas/pantalla/DisposicionEscalas.h"

#include <algorithm>
#include <cmath>

namespace escalas::pantalla {

namespace {

// Upright, the lists stand above the grid; on its side they form a left column next to it. Basic
// mode gives the staff its own place, while otherwise it takes the grid's.
void colocarTelefono(const EntradaDisposicionEscalas& in, DisposicionEscalas& d) {
    auto& x = d.metricas;
    const bool h = d.horizontal;
    const bool basico = in.modoBasico;
    const Marco& sf = d.botonSelectorBemolSostenido;
    d.campoTextoBusqueda = {x.m, sf.bottom(), 0.4 * x.Eh, 25};
    const Marco& field = d.campoTextoBusqueda;
    auto& cat = d.categorias;
    auto& types = d.tipos;
    auto& staff = d.pentagrama;

    if (!h) {
        // The search field (25), the gap and this height add up to x.T, so the categories end
        // level with the types table.
        cat = {x.m, field.bottom() + x.e, 0.4 * x.Eh, x.T - 25 - x.e};
        if (basico) {
            // The staff starts at the field's top and lies over both the field and the categories.
            // Its share and that of the types add up to one: 0.7 and 0.3 on a small screen, 0.6
            // and 0.4 otherwise.
            staff = {x.m, field.y, (in.pantallaPequena ? 0.7 : 0.6) * x.Eh, x.T};
            types = {staff.right() + x.e, field.y, (in.pantallaPequena ? 0.3 : 0.4) * x.Eh, x.T};
            d.panelFiltro = staff;
            d.panelFiltroBusqueda = types;
        } else {
            types = {field.right() + x.e, field.y, 0.6 * x.Eh, x.T};
            // Covers the field, the gap and the categories, which leaves the types table in view.
            d.panelFiltro = {field.x, field.y, field.w, field.h + cat.h + x.e};
            d.panelFiltroBusqueda = {cat.x, cat.y, cat.w + types.w + x.e, cat.h};
        }
        d.mastil = {x.m, x.H - x.k * x.Hm - x.B, x.Lm, x.k * x.Hm};
        d.notasPorCuerda = {(x.W - 2 * x.m) / 2 - x.cw / 2, cat.bottom() + 5, x.cw, x.ch};
        // The 10 is split in two: the grid starts 5 below the pattern control and ends 5 above the
        // neck.
        x.Gh = x.H - (d.notasPorCuerda.bottom() + x.k * x.Hm + x.B + 10);
        x.Gw = x.W - 2 * x.m;
        d.grid = {x.m, d.notasPorCuerda.bottom() + 5, x.Gw, x.Gh};
        // Copied from the grid, so it has to follow the grid's assignment.
        if (!basico)
            staff = d.grid;
    } else {
        const double hs = in.pantallaPequena ? 100 : 120;
        // Sized so that the left column ends at x.H - 0.5 * x.Hm - x.B - 5 in both modes. Basic
        // mode has one gap to take off, between staff and types; the other has two, around the
        // categories.
        x.Ev = basico ? x.H - (sf.bottom() + 0.5 * x.Hm + x.B + 5 + x.e)
                      : x.H - (field.bottom() + 0.5 * x.Hm + x.B + 5 + 2 * x.e);
        cat = {x.m, field.bottom() + x.e, 0.4 * x.Eh, 0.42 * x.Ev};
        if (basico) {
            staff = {x.m, sf.bottom(), 0.4 * x.Eh, hs};
            types = {x.m, staff.bottom() + x.e, 0.4 * x.Eh, x.Ev - hs};
            d.panelFiltro = staff;
            // On a small screen the banner spreads over the staff and the types together; on
            // others it takes the types' frame.
            d.panelFiltroBusqueda =
                in.pantallaPequena ? Marco{staff.x, staff.y, staff.w, types.h + staff.h + x.e} : types;
        } else {
            types = {cat.x, cat.bottom() + x.e, 0.4 * x.Eh, 0.58 * x.Ev};
            d.panelFiltro = {field.x, field.y, field.w, field.h + cat.h + x.e};
            d.panelFiltroBusqueda = {cat.x, cat.y, cat.w, cat.h + types.h + 5};
        }
        d.mastil = {x.m + x.s + 5, x.H - x.k * x.Hm - x.B, x.Lm, x.k * x.Hm};
        // Leaves room below the grid for the pattern control, with 5 above it and 5 between it and
        // the neck.
        x.Gh = x.H - (x.k * x.Hm + sf.bottom() + x.ch + 5 + x.B + 5);
        x.Gw = x.W - (cat.right() + x.e) - x.m;
        d.grid = {field.right() + x.e, sf.bottom(), x.Eh - (field.right() + x.e), x.Gh};
        d.notasPorCuerda = {d.grid.x + x.Gw / 2 - x.cw / 2, d.mastil.y - x.ch - 5, x.cw, x.ch};
        if (!basico)
            staff = d.grid;
    }
}

// Same scheme as the phone's, but the staff keeps a frame of its own outside basic mode too, and
// in basic mode the compatible filter changes which frames exist.
void colocarTableta(const EntradaDisposicionEscalas& in, DisposicionEscalas& d) {
    auto& x = d.metricas;
    const bool h = d.horizontal;
    const bool basico = in.modoBasico;
    const bool filtro = in.filtroCompatibles;
    d.campoTextoBusqueda = h ? Marco{x.m, 61, x.L, 30} : Marco{x.m, 61, 0.4 * x.Eh, 25};
    const Marco& field = d.campoTextoBusqueda;
    auto& cat = d.categorias;
    auto& types = d.tipos;
    auto& staff = d.pentagrama;

    if (!h) {
        cat = {x.m, field.bottom() + x.e, 0.4 * x.Eh, x.T - 25 - x.e};
        if (basico) {
            if (filtro) {
                d.panelFiltro = {field.x, field.y, 0.3 * x.Eh, x.T};
                staff = {d.panelFiltro.right() + x.e, field.y, 0.45 * x.Eh, 150};
            } else {
                // No banner frame is computed in this case, and the flag tells the reader of the
                // result not to use panelFiltro. The staff moves to the left margin and widens
                // from 0.45 to 0.5 of x.Eh.
                d.panelFiltroColocado = false;
                staff = {x.m, field.y, 0.5 * x.Eh, 150};
            }
            // Takes the width left over, so its right edge falls at x.W - x.m with or without the
            // banner.
            types = {staff.right() + x.e, field.y, x.W - (staff.right() + x.e + x.m), 150};
            d.panelFiltroBusqueda = types;
            d.notasPorCuerda = {(x.W - 2 * x.m) / 2 - x.cw / 2, cat.bottom() + 10, x.cw, x.ch};
        } else {
            types = {field.right() + x.e, field.y, x.W - (cat.right() + x.e + x.m), x.T};
            d.panelFiltro = {field.x, types.y, field.w, types.h};
            staff = {x.m, types.bottom() + x.e, x.W - 2 * x.m, 150};
            d.panelFiltroBusqueda = {cat.x, cat.y, cat.w + types.w + x.e, cat.h};
            d.notasPorCuerda = {(x.W - 2 * x.m) / 2 - x.cw / 2, staff.bottom() + 5, x.cw, x.ch};
        }
        // The 50 is made of 5 above the grid, 7 below it and the 38 under the neck; a change to
        // the 38 must be made here as well.
        x.Gh = x.H - (d.notasPorCuerda.bottom() + x.Hm + 50);
        x.Gw = x.W - 2 * x.m;
        d.grid = {x.m, d.notasPorCuerda.bottom() + 5, x.Gw, x.Gh};
    } else {
        // The column ends x.e above the neck in the three cases. With the banner it holds three
        // frames and so three gaps are taken off, the last one being that above the neck; without
        // it, two.
        if (basico)
            x.Ev = x.H - field.y - x.Hm - 38 - (filtro ? 3 : 2) * x.e;
        else
            x.Ev = x.H - (field.bottom() + x.Hm + 38 + 3 * x.e);
        cat = {x.m, field.bottom() + x.e, x.L, 0.42 * x.Ev};
        x.Gw = x.W - (cat.right() + x.e) - 5;
        if (basico) {
            if (filtro) {
                d.panelFiltro = {field.x, field.y, x.L, x.T};
                staff = {x.m, d.panelFiltro.bottom() + x.e, x.L, x.T};
                types = {x.m, staff.bottom() + x.e, x.L, x.Ev - 2 * x.T};
            } else {
                d.panelFiltroColocado = false;
                staff = {x.m, field.y, x.L, x.T};
                types = {x.m, staff.bottom() + x.e, x.L, x.Ev - staff.h};
            }
            d.panelFiltroBusqueda = types;
            // After this height come 5, the pattern control and x.e, and then the neck begins.
            x.Gh = x.H - (field.y + x.ch + 5 + x.Hm + 38 + x.e);
            d.grid = {cat.right() + x.e, field.y, x.Gw, x.Gh};
        } else {
            d.panelFiltro = {field.x, field.y, field.w, field.h + cat.h + x.e};
            types = {cat.x, cat.bottom() + x.e, x.L, 0.58 * x.Ev};
            d.panelFiltroBusqueda = {cat.x, cat.y, cat.w, cat.h + types.h + 5};
            staff = {cat.right() + x.e, field.y, x.Gw, 120};
            x.Gh = x.H - (field.y + staff.h + x.ch + 5 + x.Hm + 38 + 2 * x.e);
            d.grid = {cat.right() + x.e, staff.bottom() + x.e, x.Gw, x.Gh};
        }
        d.notasPorCuerda = {cat.right() + x.e - 5 + x.Gw / 2 - x.cw / 2, d.grid.y + x.Gh + 5, x.cw, x.ch};
    }
    // Shared by both orientations; the heights above already count on this 38.
    d.mastil = {x.m, x.H - x.Hm - 38, x.Lm, x.Hm};
}

void colocarBusqueda(const EntradaDisposicionEscalas& in, DisposicionEscalas& d) {
    const auto& x = d.metricas;
    // Below the name-search field's row. On a tablet the results reach the grid's foot; on its side in
    // basic mode, the types table's.
    double alto;
    // Reads the grid's and the types' lower edges, so it depends on the device's own frames being
    // placed first.
    if (!d.horizontal)
        alto = d.grid.bottom() - x.mv - 85;
    else
        alto = in.modoBasico ? d.tipos.bottom() - x.mv - 85 : d.grid.bottom() - x.mv - 55;
    secciones::colocarBusqueda(in, x, d, 30, 60, alto);
}

}  // namespace

DisposicionEscalas calcularDisposicionEscalas(const EntradaDisposicionEscalas& in) {
    DisposicionEscalas d;
    d.horizontal = in.horizontal();
    auto& x = d.metricas;
    // Assigns just the base part, so cw and ch are left for the lines below.
    static_cast<secciones::MetricasSeccion&>(x) = secciones::calcularMetricasSeccion(in);
    // Replaces the common values on a tablet. It must come before the placers, which take their
    // widths as fractions of x.Eh or as x.L.
    if (!in.telefono) {
        x.L = in.modoBasico ? 325 : 265;
        x.Eh = x.W - 15;
    }
    // At the default factor 0.75 the control is 375 wide and 18.75 high; with x.W = 360 the width
    // is held to 350.
    x.cw = std::min(x.W - 10, 500 * in.factor);
    x.ch = 25 * in.factor;

    secciones::colocarEnOrden(in, d, colocarTelefono, colocarTableta, colocarBusqueda);
    return d;
}

}  // namespace escalas::pantalla
