/*
 * Computes the frames of the arpeggios screen for phone or tablet, upright or sideways, in basic
 * or advanced mode. calcularDisposicionArpegios fills the shared metrics, adjusts them for tablets
 * and passes three placing functions to the shared section layout. They write into one
 * DisposicionArpegios and read back frames already set: the grid is measured from the tables, and
 * the search frames need the grid or the lowest band in place.
 */
#include "arpegios/pantalla/DisposicionArpegios.h"

#include <algorithm>
#include <cmath>

namespace arpegios::pantalla {

namespace {

void colocarTelefono(const EntradaDisposicionArpegios& in, DisposicionArpegios& d) {
    auto& x = d.metricas;
    const bool h = d.horizontal;
    const bool basico = in.modoBasico;
    const Marco& sf = d.botonSelectorBemolSostenido;
    auto& cat = d.categorias;
    auto& types = d.tipos;
    auto& staff = d.pentagrama;
    if (!h) {
        // The categories frame is set in basic mode too, because the grid below is measured from
        // it; the staff then takes the same corner and height.
        cat = {x.m, sf.bottom(), 0.35 * x.Eh, x.T};
        if (basico) {
            // The two shares add up to 1, so with x.Eh 300 the staff and types get 180 and 120, or
            // 210 and 90 on a small screen.
            staff = {x.m, cat.y, (in.pantallaPequena ? 0.7 : 0.6) * x.Eh, x.T};
            types = {staff.right() + x.e, cat.y, (in.pantallaPequena ? 0.3 : 0.4) * x.Eh, x.T};
            d.panelFiltroBusqueda = types;
        } else {
            types = {cat.right() + x.e, cat.y, 0.65 * x.Eh, x.T};
            staff = {x.m, cat.y, x.W - 2 * x.m, x.T};
            d.panelFiltroBusqueda = {cat.x, cat.y, cat.w + x.e + types.w, x.T};
        }
        d.mastil = {x.m, x.H - x.k * x.Hm - x.B, x.Lm, x.k * x.Hm};
        x.Gw = x.W - 2 * x.m;
        // Added to the grid's top, this height puts its foot 8 - x.e above the neck.
        x.Gh = x.H - (cat.bottom() + x.k * x.Hm + x.B + 8);
        d.grid = {x.m, cat.bottom() + x.e, x.Gw, x.Gh};
    } else {
        x.Ev = x.H - (sf.bottom() + x.Hm / 2 + x.B + 5 + x.e);
        cat = {x.m, sf.bottom(), 0.4 * x.Eh, 0.5 * x.Ev};
        if (basico) {
            staff = {x.m, sf.bottom(), 0.4 * x.Eh, (in.pantallaPequena ? 0.75 : 0.55) * x.Ev};
            types = {x.m, staff.bottom() + x.e, 0.4 * x.Eh, (in.pantallaPequena ? 0.25 : 0.45) * x.Ev};
            d.panelFiltroBusqueda =
                in.pantallaPequena ? Marco{staff.x, staff.y, staff.w, staff.h + x.e + types.h} : types;
        } else {
            types = {x.m, cat.bottom() + x.e, 0.4 * x.Eh, 0.5 * x.Ev};
            // As tall as both tables and the gap between them: two halves of x.Ev plus x.e.
            staff = {x.m, cat.y, cat.w, x.Ev + x.e};
            d.panelFiltroBusqueda = {cat.x, cat.y, cat.w, cat.h + types.h + 5};
        }
        d.mastil = {x.m + x.s + 5, x.H - x.k * x.Hm - x.B, x.Lm, x.k * x.Hm};
        x.Gw = x.Eh - (cat.right() + x.e);
        x.Gh = x.H - (cat.y + x.k * x.Hm + x.B + 5);
        d.grid = {cat.right() + x.e, cat.y, x.Gw, x.Gh};
    }
}

void colocarTableta(const EntradaDisposicionArpegios& in, DisposicionArpegios& d) {
    auto& x = d.metricas;
    const bool h = d.horizontal;
    const bool basico = in.modoBasico;
    auto& cat = d.categorias;
    auto& types = d.tipos;
    auto& staff = d.pentagrama;
    if (!h) {
        cat = {x.m, 61, 0.22 * x.Eh, 150};
        if (basico) {
            staff = {x.m, 61, 0.5 * x.Eh, 150};
            types = {staff.right() + x.e, 61, x.W - (staff.right() + x.e + x.m), 150};
            d.panelFiltroBusqueda = types;
        } else {
            types = {cat.right() + x.e, 61, 0.4 * x.Eh, 150};
            // The staff takes what is left up to the right margin, which is 0.38 * x.Eh because
            // x.Eh already leaves out both gaps.
            staff = {types.right() + x.e, 61, x.W - (types.right() + x.e + x.m), 150};
            d.panelFiltroBusqueda = {cat.x, cat.y, cat.w + x.e + types.w, cat.h};
        }
        const Marco& banda = basico ? types : cat;
        x.Gw = x.W - 2 * x.m;
        // With the band's foot at 211, the grid starts at 216 and ends at x.H - x.Hm - 45, 7 above
        // the neck.
        x.Gh = x.H - (banda.bottom() + x.Hm + 50);
        d.grid = {x.m, banda.bottom() + 5, x.Gw, x.Gh};
    } else {
        const double y0 = in.yTablas;
        // The amount subtracted makes the left column end x.e above the neck in both modes; the
        // grid takes the column's height, so their feet line up.
        x.Ev = x.H - y0 - x.Hm - 38 - (basico ? 2 * x.e : x.T + 3 * x.e);
        cat = {x.m, y0, x.L, 0.5 * x.Ev};
        if (basico) {
            staff = {x.m, y0, x.L, x.T};
            types = {x.m, staff.bottom() + x.e, x.L, x.Ev - x.T};
            d.panelFiltroBusqueda = types;
            x.Gh = staff.h + x.e + types.h;
        } else {
            types = {x.m, cat.bottom() + x.e, x.L, 0.5 * x.Ev};
            staff = {x.m, types.bottom() + x.e, x.L, x.T};
            d.panelFiltroBusqueda = {cat.x, cat.y, cat.w, cat.h + types.h + 5};
            x.Gh = cat.h + types.h + staff.h + 2 * x.e;
        }
        x.Gw = x.W - (cat.right() + x.e) - 5;
        d.grid = {cat.right() + x.e, y0, x.Gw, x.Gh};
    }
    d.mastil = {x.m, x.H - x.Hm - 38, x.Lm, x.Hm};
}

void colocarBusqueda(const EntradaDisposicionArpegios& in, DisposicionArpegios& d) {
    const auto& x = d.metricas;
    // On a tablet the results reach down to the grid's foot, on its side to the lowest band's.
    const Marco& bajo = !d.horizontal ? d.grid : (in.modoBasico ? d.tipos : d.pentagrama);
    secciones::colocarBusqueda(in, x, d, 0, 40, bajo.bottom() - x.mv - 65);
}

}  // namespace

DisposicionArpegios calcularDisposicionArpegios(const EntradaDisposicionArpegios& in) {
    DisposicionArpegios d;
    d.horizontal = in.horizontal();
    auto& x = d.metricas;
    x = secciones::calcularMetricasSeccion(in);
    if (!in.telefono) {
        x.L = 265;
        // Advanced mode keeps a gap on both sides of the middle table.
        x.Eh = in.modoBasico ? x.W - x.e - 2 * x.m : x.W - 2 * x.e - 2 * x.m;
    }
    secciones::colocarEnOrden(in, d, colocarTelefono, colocarTableta, colocarBusqueda);
    if (!in.telefono) {
        // The compatible-scales button takes two thirds of the right half, reaching under help.
        const double c = in.anchoBotonConfiguracion, a = (x.W - c - 40) / 2;
        // For example, x.W 1024 and c 44 give a = 470, so the right half starts at 554; the second
        // button ends x.s short of the right edge.
        d.barra.escalas = {a + c + 40, x.H - x.B, (a - x.s) / 3, x.B};
        d.barra.escalasCompatibles = {a + c + 40 + a / 3 - x.s, x.H - x.B, 2 * a / 3, x.B};
    }
    return d;
}

TamanoCeldasArpegio calcularTamanoCeldasArpegio(bool telefono, double Gw, double Gh, double dv) {
    TamanoCeldasArpegio t;
    const double minimo = telefono ? 90 : (Gh > 600 ? 150 : 120);
    const double margen = telefono ? 20 : 40;
    t.ancho = std::max(1.0, Gw - (telefono ? 10 : 20));
    // Counts the boxes of minimum height that fit with their gaps, then stretches them: on a
    // tablet, Gh 700 and dv 10 give floor(660 / 160) = 4 rows of 167.5, and 4 * 167.5 + 30 is 700
    // again. A grid too low for one box still gets one row.
    t.filas = std::max(1, static_cast<int>(std::floor((Gh - margen) / (minimo + dv))));
    t.alto = std::max(1.0, (Gh - dv * (t.filas - 1)) / t.filas);
    return t;
}

}  // namespace arpegios::pantalla
