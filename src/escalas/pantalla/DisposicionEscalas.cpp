#include "escalas/pantalla/DisposicionEscalas.h"

#include <algorithm>
#include <cmath>

namespace escalas::pantalla {

namespace {

void colocarTelefono(const EntradaDisposicionEscalas& in, DisposicionEscalas& d) {
    auto& x = d.metricas;
    const bool h = d.horizontal;
    const bool basico = in.modoBasico;
    const double sfw = in.anchoBemolSostenido, sfh = in.altoBemolSostenido;
    const double pbw = in.anchoBotonPentagrama, pbh = in.altoBotonPentagrama;

    for (int t = 0; t < 12; ++t)
        d.botonesNota[t] = {50.0 * t + (50 - in.altoBotonNota) / 2, (sfh - in.altoBotonNota) / 2,
                            in.altoBotonNota, in.altoBotonNota};
    if (basico) {
        const double dd = !h ? 10 : (in.pantallaPequena ? 10 : 0);
        d.selectorNotasScroll = {x.m, x.mv, x.W - sfw - dd, sfh};
        d.botonSelectorBemolSostenido = {x.W - sfw, x.mv, sfw, sfh};
    } else {
        d.selectorNotasScroll = {x.m, x.mv, x.W - sfw - pbw, sfh};
        d.botonPentagrama = {x.W - pbw, x.mv - 4, pbw, pbh};
        d.botonSelectorBemolSostenido = {d.botonPentagrama.x - sfw, x.mv, sfw, sfh};
    }
    const Marco& sf = d.botonSelectorBemolSostenido;
    d.campoTextoBusqueda = {x.m, sf.bottom(), 0.4 * x.Eh, 25};
    const Marco& field = d.campoTextoBusqueda;
    auto& cat = d.categorias;
    auto& types = d.tipos;
    auto& staff = d.pentagrama;

    if (!h) {
        cat = {x.m, field.bottom() + x.e, 0.4 * x.Eh, x.T - 25 - x.e};
        if (basico) {
            staff = {x.m, field.y, (in.pantallaPequena ? 0.7 : 0.6) * x.Eh, x.T};
            types = {staff.right() + x.e, field.y, (in.pantallaPequena ? 0.3 : 0.4) * x.Eh, x.T};
            d.panelFiltro = staff;
            d.panelFiltroBusqueda = types;
        } else {
            types = {field.right() + x.e, field.y, 0.6 * x.Eh, x.T};
            d.panelFiltro = {field.x, field.y, field.w, field.h + cat.h + x.e};
            d.panelFiltroBusqueda = {cat.x, cat.y, cat.w + types.w + x.e, cat.h};
        }
        d.mastil = {x.m, x.H - x.k * x.Hm - x.B, x.Lm, x.k * x.Hm};
        d.notasPorCuerda = {(x.W - 2 * x.m) / 2 - x.cw / 2, cat.bottom() + 5, x.cw, x.ch};
        x.Gh = x.H - (d.notasPorCuerda.bottom() + x.k * x.Hm + x.B + 10);
        x.Gw = x.W - 2 * x.m;
        d.grid = {x.m, d.notasPorCuerda.bottom() + 5, x.Gw, x.Gh};
        if (!basico)
            staff = d.grid;
    } else {
        const double hs = in.pantallaPequena ? 100 : 120;
        x.Ev = basico ? x.H - (sf.bottom() + 0.5 * x.Hm + x.B + 5 + x.e)
                      : x.H - (field.bottom() + 0.5 * x.Hm + x.B + 5 + 2 * x.e);
        cat = {x.m, field.bottom() + x.e, 0.4 * x.Eh, 0.42 * x.Ev};
        if (basico) {
            staff = {x.m, sf.bottom(), 0.4 * x.Eh, hs};
            types = {x.m, staff.bottom() + x.e, 0.4 * x.Eh, x.Ev - hs};
            d.panelFiltro = staff;
            d.panelFiltroBusqueda =
                in.pantallaPequena ? Marco{staff.x, staff.y, staff.w, types.h + staff.h + x.e} : types;
        } else {
            types = {cat.x, cat.bottom() + x.e, 0.4 * x.Eh, 0.58 * x.Ev};
            d.panelFiltro = {field.x, field.y, field.w, field.h + cat.h + x.e};
            d.panelFiltroBusqueda = {cat.x, cat.y, cat.w, cat.h + types.h + 5};
        }
        d.mastil = {x.m + x.s + 5, x.H - x.k * x.Hm - x.B, x.Lm, x.k * x.Hm};
        x.Gh = x.H - (x.k * x.Hm + sf.bottom() + x.ch + 5 + x.B + 5);
        x.Gw = x.W - (cat.right() + x.e) - x.m;
        d.grid = {field.right() + x.e, sf.bottom(), x.Eh - (field.right() + x.e), x.Gh};
        d.notasPorCuerda = {d.grid.x + x.Gw / 2 - x.cw / 2, d.mastil.y - x.ch - 5, x.cw, x.ch};
        if (!basico)
            staff = d.grid;
    }
}

void colocarTableta(const EntradaDisposicionEscalas& in, DisposicionEscalas& d) {
    auto& x = d.metricas;
    const bool h = d.horizontal;
    const bool basico = in.modoBasico;
    const bool filtro = in.filtroCompatibles;
    const double sfw = in.anchoBemolSostenido;

    for (int t = 0; t < 12; ++t)
        d.botonesNota[t] = {x.W / 13 * t, in.yBotonNota, x.W / 13, in.altoBotonNota};
    d.botonSelectorBemolSostenido = {x.W - sfw - (h ? 20 : 10), in.yBemolSostenido, sfw,
                                     in.altoBemolSostenido};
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
                d.panelFiltroColocado = false;
                staff = {x.m, field.y, 0.5 * x.Eh, 150};
            }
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
        x.Gh = x.H - (d.notasPorCuerda.bottom() + x.Hm + 50);
        x.Gw = x.W - 2 * x.m;
        d.grid = {x.m, d.notasPorCuerda.bottom() + 5, x.Gw, x.Gh};
    } else {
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
    d.mastil = {x.m, x.H - x.Hm - 38, x.Lm, x.Hm};
}

void colocarBusqueda(const EntradaDisposicionEscalas& in, DisposicionEscalas& d) {
    const auto& x = d.metricas;
    const bool h = d.horizontal;
    auto& back = d.panelAtrasTablaBusqueda;
    auto& r = d.tablaBusqueda;
    if (in.telefono) {
        if (!h) {
            back = {x.m, x.mv + 30, x.W - 2 * x.m, d.grid.bottom() - x.mv - 30};
            r = {x.m, x.mv + 60, x.W - 2 * x.m, d.grid.bottom() - x.mv - 60};
        } else {
            back = {x.m, x.mv + 30, x.W - 2 * x.m, d.pentagrama.bottom() - x.mv / 2 - 30};
            r = {x.m, x.mv + 60, x.W - 2 * x.m, d.tipos.bottom() - x.mv - 60};
        }
    } else {
        back = {x.m, x.mv + 30, x.W - 2 * x.m, x.H - x.Hm - 38 - x.mv - x.e - 30};
        double hr;
        if (!h)
            hr = d.grid.bottom() - x.mv - 85;
        else
            hr = in.modoBasico ? d.tipos.bottom() - x.mv - 85 : d.grid.bottom() - x.mv - 55;
        r = {x.m, x.mv + 60, x.W - 2 * x.m, hr};
    }
    d.labelBusqueda = {r.x + r.w / 2 - 150, r.y - 30, 300, 30};
    d.botonCerrarBusqueda = {r.right() - 100, r.y - 30, 100, 30};
    d.botonLimpiarDiapason = {r.x, r.y - 30, 100, 30};
    d.labelSinResultados = {d.grid.x + d.grid.w / 2 - 200, d.grid.y + std::floor(d.grid.h / 2) - 20, 400, 30};
    const double medio = r.y + std::floor(r.h / 2);
    if (!in.telefono) {
        d.labelSeleccionaNotas = {x.W / 2 - 250, medio - 130, 500, 30};
        d.imagenManoYDiapason = {x.W / 2 - 200, medio - 160, 400, 400};
    } else if (!h) {
        d.labelSeleccionaNotas = {x.W / 2 - 250, medio - 100, 500, 30};
        d.imagenManoYDiapason = {x.W / 2 - 125, medio - 100, 250, 250};
    } else {
        const double z = in.pantallaPequena ? 150 : 200, u = in.pantallaPequena ? 65 : 90;
        d.labelSeleccionaNotas = {x.W / 2 - 250, medio - (in.pantallaPequena ? 70 : 90), 500, 30};
        d.imagenManoYDiapason = {x.W / 2 - z / 2, medio - u, z, z};
    }
}

}  // namespace

DisposicionEscalas calcularDisposicionEscalas(const EntradaDisposicionEscalas& in) {
    DisposicionEscalas d;
    d.horizontal = in.orientacion == 3 || in.orientacion == 4;
    auto& x = d.metricas;
    const double sMin = std::min(in.ladoCorto, in.ladoLargo), sMax = std::max(in.ladoCorto, in.ladoLargo);
    const double St = in.margenSuperior, Sl = in.margenIzquierdo, Sb = in.margenInferior;
    const bool h = d.horizontal;
    x.W = h ? sMax - Sl : sMin;
    x.H = h ? sMin - Sb : sMax - St;
    x.Hm = 200;
    if (in.telefono) {
        x.m = h ? Sl + 5 : 3;
        x.mv = h ? 0 : std::max(St, 15.0);
        x.e = h ? 5 : 3;
        x.T = 120;
        x.Eh = h ? x.W - x.e : x.W - x.e - 2 * x.m;
        x.s = 25;
        x.g = 5;
        x.Lm = h ? x.W - x.m - 15 - 2 * x.s : x.W - x.m - 10 - x.s;
        x.B = 25;
        x.dv = 5;
        x.k = h ? 0.5 : 0.75;
    } else {
        x.m = h ? Sl + 5 : 5;
        x.mv = h ? in.alturaBarraEstado : std::max(St, 15.0);
        x.e = 5;
        x.T = 150;
        x.L = in.modoBasico ? 325 : 265;
        x.Eh = x.W - 15;
        x.s = 30;
        x.g = 10;
        x.Lm = x.W - 15 - x.s;
        x.B = 36;
        x.dv = h ? 15 : 5;
        x.k = 1;
    }
    x.cw = std::min(x.W - 10, 500 * in.factor);
    x.ch = 25 * in.factor;

    if (in.telefono)
        colocarTelefono(in, d);
    else
        colocarTableta(in, d);

    const Marco& fret = d.mastil;
    const double X0 = fret.right() + 5;
    d.botonMastilNotas = {X0, fret.y, x.s, x.s};
    d.botonMastilIntervalos = {X0, fret.y + x.s + x.g, x.s, x.s};
    d.botonMastilPlay = {X0, fret.y + 2 * (x.s + x.g), x.s, x.s};
    if (in.telefono && h) {
        d.botonBuscar = {x.m, fret.y, x.s, x.s};
        d.botonSonido = {x.m, fret.y + x.s + x.g, x.s, x.s};
    } else {
        d.botonBuscar = {X0, fret.bottom() - x.s, x.s, x.s};
        d.botonSonido = {X0, fret.bottom() - 2 * x.s - x.g, x.s, x.s};
    }
    colocarBusqueda(in, d);
    d.barra = in.telefono
                  ? secciones::marcosBarraTelefono(x.W, x.H, x.B, x.s, x.m)
                  : secciones::marcosBarraTableta(x.W, x.H, x.B, x.s, in.anchoBotonConfiguracion, x.m);
    return d;
}

}  // namespace escalas::pantalla
