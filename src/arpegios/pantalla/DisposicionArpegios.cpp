#include "arpegios/pantalla/DisposicionArpegios.h"

#include <algorithm>
#include <cmath>

namespace arpegios::pantalla {

namespace {

void colocarTelefono(const EntradaDisposicionArpegios& in, DisposicionArpegios& d) {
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
    auto& cat = d.categorias;
    auto& types = d.tipos;
    auto& staff = d.pentagrama;
    if (!h) {
        cat = {x.m, sf.bottom(), 0.35 * x.Eh, x.T};
        if (basico) {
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
    const double sfw = in.anchoBemolSostenido;
    for (int t = 0; t < 12; ++t)
        d.botonesNota[t] = {x.W / 13 * t, in.yBotonNota, x.W / 13, in.altoBotonNota};
    d.botonSelectorBemolSostenido = {x.W - sfw - (h ? 20 : 10), in.yBemolSostenido, sfw,
                                     in.altoBemolSostenido};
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
            staff = {types.right() + x.e, 61, x.W - (types.right() + x.e + x.m), 150};
            d.panelFiltroBusqueda = {cat.x, cat.y, cat.w + x.e + types.w, cat.h};
        }
        const Marco& banda = basico ? types : cat;
        x.Gw = x.W - 2 * x.m;
        x.Gh = x.H - (banda.bottom() + x.Hm + 50);
        d.grid = {x.m, banda.bottom() + 5, x.Gw, x.Gh};
    } else {
        const double y0 = in.yTablas;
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
    const bool h = d.horizontal;
    auto& back = d.panelAtrasTablaBusqueda;
    auto& st = d.tablaBusqueda;
    if (in.telefono) {
        if (!h) {
            back = {x.m, x.mv, x.W - 2 * x.m, d.grid.bottom() - x.mv};
            st = {x.m, x.mv + 40, x.W - 2 * x.m, d.grid.bottom() - x.mv - 40};
        } else {
            back = {x.m, x.mv, x.W - 2 * x.m, d.pentagrama.bottom() - x.mv / 2};
            st = {x.m, x.mv + 40, x.W - 2 * x.m, d.tipos.bottom() - x.mv - 40};
        }
    } else {
        back = {x.m, x.mv, x.W - 2 * x.m, x.H - x.Hm - 38 - x.mv - x.e};
        const Marco& bajo = !h ? d.grid : (in.modoBasico ? d.tipos : d.pentagrama);
        st = {x.m, x.mv + 40, x.W - 2 * x.m, bajo.bottom() - x.mv - 65};
    }
    d.labelBusqueda = {st.x + st.w / 2 - 150, st.y - 30, 300, 30};
    d.botonCerrarBusqueda = {st.right() - 100, st.y - 30, 100, 30};
    d.botonLimpiarDiapason = {st.x, st.y - 30, 100, 30};
    d.labelSinResultados = {d.grid.x + d.grid.w / 2 - 200, d.grid.y + std::floor(d.grid.h / 2) - 20, 400, 30};
    const double medio = st.y + std::floor(st.h / 2);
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

DisposicionArpegios calcularDisposicionArpegios(const EntradaDisposicionArpegios& in) {
    DisposicionArpegios d;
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
        x.L = 265;
        // Advanced mode keeps a gap on both sides of the middle table.
        x.Eh = in.modoBasico ? x.W - x.e - 2 * x.m : x.W - 2 * x.e - 2 * x.m;
        x.s = 30;
        x.g = 10;
        x.Lm = x.W - 15 - x.s;
        x.B = 36;
        x.dv = h ? 15 : 5;
        x.k = 1;
    }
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
    if (in.telefono) {
        d.barra = secciones::marcosBarraTelefono(x.W, x.H, x.B, x.s, x.m);
    } else {
        // The compatible-scales button takes two thirds of the right half, reaching under help.
        d.barra = secciones::marcosBarraTableta(x.W, x.H, x.B, x.s, in.anchoBotonConfiguracion, x.m);
        const double c = in.anchoBotonConfiguracion, a = (x.W - c - 40) / 2;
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
    t.filas = std::max(1, static_cast<int>(std::floor((Gh - margen) / (minimo + dv))));
    t.alto = std::max(1.0, (Gh - dv * (t.filas - 1)) / t.filas);
    return t;
}

}  // namespace arpegios::pantalla
