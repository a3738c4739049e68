/*
 * Turns a device's sizes and orientation into the frames of a section screen by plain arithmetic,
 * without touching a widget. The metrics come first: the placing functions take margins, gaps and
 * button sides from them and write into one shared MarcosSeccion. They read d.horizontal instead
 * of asking the input again, so that flag must be set before they run. Order matters too: the
 * fretboard's column starts from d.mastil, and the search overlay from the grid, staff and types
 * frames, so those have to be placed beforehand.
 */
#include "secciones/DisposicionSeccion.h"

#include <algorithm>
#include <cmath>

namespace secciones {

MetricasSeccion calcularMetricasSeccion(const EntradaDisposicionSeccion& in) {
    MetricasSeccion x;
    const double sMin = std::min(in.ladoCorto, in.ladoLargo), sMax = std::max(in.ladoCorto, in.ladoLargo);
    const double St = in.margenSuperior, Sl = in.margenIzquierdo, Sb = in.margenInferior;
    const bool h = in.horizontal();
    // The left inset narrows landscape only and the top inset shortens portrait only. Without
    // insets a 375 x 667 phone gives W 375 and H 667 upright, W 667 and H 375 on its side.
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
        // On its side a phone has a button column at either end of the fretboard, hence two sides
        // s: 667 - 5 - 15 - 50 = 597. Upright there is one: 375 - 3 - 10 - 25 = 337.
        x.Lm = h ? x.W - x.m - 15 - 2 * x.s : x.W - x.m - 10 - x.s;
        x.B = 25;
        x.dv = 5;
        x.k = h ? 0.5 : 0.75;
    } else {
        x.m = h ? Sl + 5 : 5;
        x.mv = h ? in.alturaBarraEstado : std::max(St, 15.0);
        x.e = 5;
        x.T = 150;
        x.s = 30;
        x.g = 10;
        x.Lm = x.W - 15 - x.s;
        x.B = 36;
        x.dv = h ? 15 : 5;
        x.k = 1;
    }
    return x;
}

void colocarFilaNotas(const EntradaDisposicionSeccion& in, const MetricasSeccion& x, MarcosSeccion& d) {
    const double sfw = in.anchoBemolSostenido, sfh = in.altoBemolSostenido;
    if (!in.telefono) {
        // Thirteen equal columns for twelve notes: the last stays free at the right end, the side
        // where the switch goes.
        for (int t = 0; t < 12; ++t)
            d.botonesNota[t] = {x.W / 13 * t, in.yBotonNota, x.W / 13, in.altoBotonNota};
        d.botonSelectorBemolSostenido = {x.W - sfw - (d.horizontal ? 20 : 10), in.yBemolSostenido, sfw,
                                         in.altoBemolSostenido};
        return;
    }
    const double pbw = in.anchoBotonPentagrama, pbh = in.altoBotonPentagrama;
    // A button is a square centred in a slot 50 wide, so twelve slots fill the scroller's 600 of
    // content; a button 40 high in slot 2 starts at x = 105.
    for (int t = 0; t < 12; ++t)
        d.botonesNota[t] = {50.0 * t + (50 - in.altoBotonNota) / 2, (sfh - in.altoBotonNota) / 2,
                            in.altoBotonNota, in.altoBotonNota};
    if (in.modoBasico) {
        const double dd = !d.horizontal ? 10 : (in.pantallaPequena ? 10 : 0);
        d.selectorNotasScroll = {x.m, x.mv, x.W - sfw - dd, sfh};
        d.botonSelectorBemolSostenido = {x.W - sfw, x.mv, sfw, sfh};
    } else {
        d.selectorNotasScroll = {x.m, x.mv, x.W - sfw - pbw, sfh};
        d.botonPentagrama = {x.W - pbw, x.mv - 4, pbw, pbh};
        d.botonSelectorBemolSostenido = {d.botonPentagrama.x - sfw, x.mv, sfw, sfh};
    }
    // The tonic row ends where the sign switch begins: the row starts at the margin, and taken at
    // full width it would run under the switch by that margin.
    auto& fila = d.selectorNotasScroll;
    // With W 375, a margin of 3 and the default sizes, the advanced row goes from 290 to 287,
    // while the basic one keeps its 315. std::clamp needs an upper bound not below the lower one,
    // so fila.w must not be negative here.
    fila.w = std::clamp(d.botonSelectorBemolSostenido.x - fila.x, 0.0, fila.w);
}

void colocarColumnaMastil(const EntradaDisposicionSeccion& in, const MetricasSeccion& x, MarcosSeccion& d) {
    const Marco& fret = d.mastil;
    const double X0 = fret.right() + 5;
    d.botonMastilNotas = {X0, fret.y, x.s, x.s};
    d.botonMastilIntervalos = {X0, fret.y + x.s + x.g, x.s, x.s};
    d.botonMastilPlay = {X0, fret.y + 2 * (x.s + x.g), x.s, x.s};
    if (in.telefono && d.horizontal) {
        d.botonBuscar = {x.m, fret.y, x.s, x.s};
        d.botonSonido = {x.m, fret.y + x.s + x.g, x.s, x.s};
    } else {
        // These two stack upwards from the strip's foot while the others stack down from its top:
        // with s 25 and g 5 in a strip 150 high, play ends at 85 and sound starts at 95.
        d.botonBuscar = {X0, fret.bottom() - x.s, x.s, x.s};
        d.botonSonido = {X0, fret.bottom() - 2 * x.s - x.g, x.s, x.s};
    }
}

void colocarTextosBusqueda(const EntradaDisposicionSeccion& in, const MetricasSeccion& x, MarcosSeccion& d) {
    const Marco& r = d.tablaBusqueda;
    d.labelBusqueda = {r.x + r.w / 2 - 150, r.y - 30, 300, 30};
    d.botonCerrarBusqueda = {r.right() - 100, r.y - 30, 100, 30};
    d.botonLimpiarDiapason = {r.x, r.y - 30, 100, 30};
    d.labelSinResultados = {d.grid.x + d.grid.w / 2 - 200, d.grid.y + std::floor(d.grid.h / 2) - 20, 400, 30};
    const double lado = !in.telefono ? 400 : !d.horizontal ? 250 : in.pantallaPequena ? 150 : 200;
    colocarIndicacionBusqueda(r, x.W, lado, d.labelSeleccionaNotas, d.imagenManoYDiapason);
}

void colocarIndicacionBusqueda(const Marco& tabla, double ancho, double lado, Marco& etiqueta,
                               Marco& imagen) {
    constexpr double kAltoEtiqueta = 30, kHueco = 5, kMargen = 5;
    // In a table 200 high a side of 250 shrinks to 155; prompt and picture then take 190 together,
    // with 5 left above and below. A table less than 45 high gives a picture of side 0 instead of
    // a negative one.
    const double z = std::max(0.0, std::min(lado, tabla.h - kAltoEtiqueta - kHueco - 2 * kMargen));
    const double arriba = tabla.y + std::floor((tabla.h - (kAltoEtiqueta + kHueco + z)) / 2);
    etiqueta = {ancho / 2 - 250, arriba, 500, kAltoEtiqueta};
    imagen = {ancho / 2 - z / 2, arriba + kAltoEtiqueta + kHueco, z, z};
}

void colocarBusqueda(const EntradaDisposicionSeccion& in, const MetricasSeccion& x, MarcosSeccion& d,
                     double arribaFondo, double arribaTabla, double altoTablaTableta) {
    const bool h = d.horizontal;
    auto& fondo = d.panelAtrasTablaBusqueda;
    auto& tabla = d.tablaBusqueda;
    if (in.telefono) {
        if (!h) {
            fondo = {x.m, x.mv + arribaFondo, x.W - 2 * x.m, d.grid.bottom() - x.mv - arribaFondo};
            tabla = {x.m, x.mv + arribaTabla, x.W - 2 * x.m, d.grid.bottom() - x.mv - arribaTabla};
        } else {
            fondo = {x.m, x.mv + arribaFondo, x.W - 2 * x.m, d.pentagrama.bottom() - x.mv / 2 - arribaFondo};
            tabla = {x.m, x.mv + arribaTabla, x.W - 2 * x.m, d.tipos.bottom() - x.mv - arribaTabla};
        }
    } else {
        // The backdrop's foot falls at H - Hm - 38 - e whatever arribaFondo is, because the height
        // gives back what the top takes.
        fondo = {x.m, x.mv + arribaFondo, x.W - 2 * x.m, x.H - x.Hm - 38 - x.mv - x.e - arribaFondo};
        tabla = {x.m, x.mv + arribaTabla, x.W - 2 * x.m, altoTablaTableta};
    }
    colocarTextosBusqueda(in, x, d);
}

void colocarBarra(const EntradaDisposicionSeccion& in, const MetricasSeccion& x, MarcosSeccion& d) {
    d.barra = in.telefono ? marcosBarraTelefono(x.W, x.H, x.B, x.s, x.m)
                          : marcosBarraTableta(x.W, x.H, x.B, x.s, in.anchoBotonConfiguracion, x.m);
}

}  // namespace secciones
