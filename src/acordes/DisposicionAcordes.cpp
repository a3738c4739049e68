/*
 * Computes where the widgets of the chords screen stand, as plain rectangles worked out from
 * device, orientation, mode and measured text widths. calcularDisposicion first derives the base
 * metrics, then runs one of four layouts, tablet or phone, upright or landscape, which fill the
 * same Disposicion in place. Order matters inside a layout: most rectangles are measured from ones
 * set earlier, and the grid's Gw and Gh must be stored before its cells are sized. On a tablet a
 * shared tail follows, because it reads the fretboard, grid and search table that the layout has
 * just placed.
 */
#include "acordes/DisposicionAcordes.h"

#include <algorithm>
#include <cmath>

#include "secciones/DisposicionSeccion.h"

namespace acordes {

namespace {

using MI = MarcosIniciales;

// Any value other than 3 or 4, including 0, is laid out as portrait.
bool horizontal(int orientacion) {
    return orientacion == 3 || orientacion == 4;
}

// The toggle and "Sugerencias" button: text widths plus their margins, 34 high times the factor.
void colocarNotaMasBajaYSugerencias(Disposicion& d, const EntradaDisposicion& in, double x, double y) {
    const double alto = MI::kBotonNotaMasBajaAlto * in.factor;
    d.botonNotasMasBajas = {x, y, in.anchoTextoNotaMasBaja + 2, alto};
    // The x of 0 is a placeholder: each layout overwrites it afterwards to move the button to the
    // right-hand side. The y and width are already final.
    d.botonSugerencias = {0, y, in.anchoTextoSugerencias + 3, alto};
}

// Note buttons, the options button and (phone) their scroller, after the toggle is placed.
void colocarBotonesNotaMasBaja(Disposicion& d, const EntradaDisposicion& in) {
    const auto& mt = d.metricas;
    // The frames live in an array of 12, so the count is clamped before it is used as an index.
    // With 0 notes no frame is written, and botonOpcionesColocado stays false to tell that the
    // options button has no place.
    const int n = std::clamp(in.numeroNotas, 0, 12);
    const double ancho = MI::kBotonNotaMasBajaAncho * in.factor;
    const double alto = MI::kBotonNotaMasBajaAlto * in.factor;
    const Marco& t = d.botonNotasMasBajas;
    d.botonesNotaMasBajaVisibles = n;
    d.botonOpcionesColocado = n > 0;
    if (in.telefono) {
        // These x positions are relative to the scroller's content, so they start at 0. At factor
        // 0.75 a button is 33.75 wide and the step 38.75: for 3 notes the last ends at 111.25, the
        // options button (L = 25) starts at 121.25, and the content is 146.25 wide.
        for (int k = 0; k < n; ++k)
            d.botonesNotaMasBaja[static_cast<std::size_t>(k)] = {(ancho + 5) * k, 0, ancho, alto};
        // "Sugerencias" always stands at the right, so the scroller always leaves it room.
        double w = mt.W - t.w - 20 - d.botonSugerencias.w;
        // In landscape the toggle starts to the right of the tables, so its offset has to come off
        // the width too, or the scroller would run under "Sugerencias". In portrait the offset is
        // only the small side margin, which the 20 already absorbs: with W = 375, a toggle 82 wide
        // and "Sugerencias" 83 wide, w is 190 and the scroller ends at 285, 4 before the button at
        // 289.
        if (horizontal(in.orientacion))
            w -= t.x + mt.e;
        d.selectorNotasMasBajasScroll = {t.right() + 10, t.y, w, t.h};
        d.anchoContenidoNotasMasBajas = n > 0 ? n * (ancho + 5) - 5 : 0;
        if (n > 0) {
            const Marco& ultimo = d.botonesNotaMasBaja[static_cast<std::size_t>(n - 1)];
            d.botonOpciones = {ultimo.right() + 10, (t.h - mt.L) / 2, mt.L, mt.L};
            // The options button lies after the last note, so the content must reach it.
            d.anchoContenidoNotasMasBajas = d.botonOpciones.right();
        }
        return;
    }
    // A tablet has no scroller here, so the same row is given in screen coordinates, starting 20
    // to the right of the toggle.
    for (int k = 0; k < n; ++k)
        d.botonesNotaMasBaja[static_cast<std::size_t>(k)] = {t.right() + 20 + k * (ancho + 5), t.y, ancho,
                                                             alto};
    if (n > 0) {
        const double P = d.botonesNotaMasBaja[static_cast<std::size_t>(n - 1)].right() + 10;
        d.botonOpciones = {P, d.botonSugerencias.y, mt.L, mt.L};
    }
}

// Twelve tonic buttons spread evenly over the row left of the sharps-or-flats button: spread over the
// whole width, the last one would lie under that button.
void botonesNotaTableta(Disposicion& d) {
    // Needs the sharps-or-flats button already placed. With that button at x = 698 the step is
    // 57.3 and the side keeps its full 44; at x = 530 the step is 43.3 and the side shrinks to
    // 39.3, so neighbours stay 4 apart.
    const double paso = (d.botonSelectorBemolSostenido.x - 10) / 12;
    const double lado = std::min(MI::kBotonNotaTableta, paso - 4);
    for (int tag = 0; tag < 12; ++tag)
        d.botonesNota[static_cast<std::size_t>(tag)] = {paso * tag + (paso - lado) / 2, 0, lado, lado};
}

// Needs the fretboard's frame. Three buttons run down from its top right; the other two rise from
// its bottom right or, with columnaIzquierda, go down its left side. The left column is for phone
// landscape, where the fretboard is 100 high and five buttons of 25 with gaps of 5 would need 145.
// In phone portrait it is 150 high and they fit in one column.
void colocarBotonesMastil(Disposicion& d, bool columnaIzquierda) {
    const auto& mt = d.metricas;
    const Marco& f = d.mastil;
    const double X = f.right() + 5, Y = f.y, L = mt.L, D = mt.D;
    d.botonMastilNotas = {X, Y, L, L};
    d.botonMastilIntervalos = {X, Y + L + D, L, L};
    d.botonMastilMano = {X, Y + 2 * (L + D), L, L};
    if (columnaIzquierda) {
        d.botonBuscar = {mt.m, Y, L, L};
        d.botonSonido = {mt.m, Y + L + D, L, L};
    } else {
        d.botonBuscar = {X, f.bottom() - L, L, L};
        d.botonSonido = {X, f.bottom() - 2 * L - D, L, L};
    }
}

// Search title, close and clear above the result table S, and the no-result label over the grid.
void colocarBusqueda(Disposicion& d) {
    // This row takes the 30 directly above the table. The layouts start the table 40 below mV,
    // which leaves 10 free over the row.
    const Marco& S = d.tablaBusqueda;
    const Marco& g = d.grid;
    d.labelBusqueda = {S.x + S.w / 2 - 150, S.y - 30, 300, 30};
    d.botonCerrarBusqueda = {S.right() - 100, S.y - 30, 100, 30};
    d.botonLimpiarDiapason = {S.x, S.y - 30, 100, 30};
    d.labelSinResultados = {g.x + g.w / 2 - 200, g.y + std::floor(g.h / 2) - 20, 400, 30};
}

// Reads Gw and Gh from the metrics, so a layout must store both before calling this.
void celdas(Disposicion& d, const EntradaDisposicion& in) {
    auto& mt = d.metricas;
    d.celdas = calcularCeldasGrid(in.telefono, in.modoBasico, in.pantallaPequena, mt.Gw, mt.Gh,
                                  mt.distanciaHorizontal, mt.distanciaVertical, in.anchoDiagrama);
    if (in.telefono) {
        // r rows and their gaps fill the grid's height exactly.
        const int r = d.celdas.filas;
        // Here a gap is counted after every row, the last one too, unlike calcularCeldasGrid,
        // which counts one gap fewer than rows. With Gh = 282.5 and 3 rows the height becomes
        // 89.17 instead of 90.83, and 3 x (89.17 + 5) gives back 282.5. The 5 equals the phone's
        // distanciaVertical, so the two must change together.
        d.celdas.alto = (mt.Gh - 5.0 * r) / r;
    }
}

void tabletaVertical(Disposicion& d, const EntradaDisposicion& in) {
    const auto& mt = d.metricas;
    const double W = mt.W, H = mt.H, m = mt.m, e = mt.e, Eh = mt.Eh;
    d.botonSelectorBemolSostenido = {W - MI::kBemolSostenidoTabletaAncho - 10, MI::kYSelectorTableta,
                                     MI::kBemolSostenidoTabletaAncho, MI::kBemolSostenidoTabletaAlto};
    botonesNotaTableta(d);
    d.categorias = {m, 61, Eh * 22 / 100, 150};
    const Marco& c = d.categorias;
    // In each mode the last table takes what is left up to the right margin, so rounding or a
    // changed percentage cannot push it off the edge. In basic mode without the filter the staff
    // starts at the categories' own x, so the two frames overlap.
    if (in.modoBasico && in.filtroCompatibles) {
        d.pentagrama = {c.right() + e, 61, Eh * 40 / 100, 150};
        d.tipos = {d.pentagrama.right() + e, 61, W - (d.pentagrama.right() + e + m), 150};
    } else if (in.modoBasico) {
        d.pentagrama = {c.x, 61, Eh * 50 / 100, 150};
        d.tipos = {d.pentagrama.right() + e, 61, W - (d.pentagrama.right() + e + m), 150};
    } else {
        d.tipos = {c.right() + e, 61, Eh * 40 / 100, 150};
        d.pentagrama = {d.tipos.right() + e, 61, W - (d.tipos.right() + e + m), 150};
    }
    d.panelFiltro = c;
    d.panelFiltroBusqueda = in.modoBasico ? d.tipos : Marco{c.x, c.y, c.w + d.tipos.w + e, c.h};

    // The toggle depends only on the categories table here, so it is placed before the grid that
    // hangs from it (a layout after a rotation must not read the toggle's landscape place).
    colocarNotaMasBajaYSugerencias(d, in, m + 10, c.bottom() + 10);
    // A writable name for the same metrics that mt reads: what is stored through mtv shows up at
    // once in mt.Gw and mt.Gh below.
    auto& mtv = d.metricas;
    double y;
    // Basic mode has no lowest-note row, so the grid hangs from the tables instead of the toggle.
    // Both branches end at the same height: y + Gh comes to H - Mh - 45, which is 7 above the
    // fretboard's top at H - Mh - 38.
    if (in.modoBasico) {
        mtv.Gh = H - (d.tipos.bottom() + mt.Mh + 50);
        y = d.tipos.bottom() + e;
    } else {
        mtv.Gh = H - (d.botonNotasMasBajas.bottom() + mt.Mh + 50);
        y = d.botonNotasMasBajas.bottom() + 5;
    }
    mtv.Gw = W - 2 * m;
    d.grid = {m, y, mt.Gw, mt.Gh};
    celdas(d, in);
    d.botonSugerencias.x = d.grid.right() - 173 - m;
    colocarBotonesNotaMasBaja(d, in);

    d.mastil = {m, H - mt.Mh - 38, mt.M, mt.Mh};
    // The height is chosen so that the panel ends e above the fretboard, while the table inside it
    // ends 25 above the grid's bottom.
    d.panelAtrasTablaBusqueda = {m, mt.mV, W - 2 * m, H - mt.Mh - 38 - mt.mV - e};
    d.tablaBusqueda = {m, mt.mV + 40, W - 2 * m, d.grid.bottom() - mt.mV - 65};
}

void tabletaHorizontal(Disposicion& d, const EntradaDisposicion& in) {
    auto& mt = d.metricas;
    const double W = mt.W, H = mt.H, m = mt.m, e = mt.e, Tw = mt.Tw, Th = mt.Th;
    const double Y0 = MI::kY0TabletaHorizontal;
    d.botonSelectorBemolSostenido = {W - MI::kBemolSostenidoTabletaAncho - 20, MI::kYSelectorTableta,
                                     MI::kBemolSostenidoTabletaAncho, MI::kBemolSostenidoTabletaAlto};
    botonesNotaTableta(d);
    const bool columnaCompleta = !in.modoBasico || in.filtroCompatibles;
    // Ev is the height the tables share once the fixed parts are taken out. With H = 768 the full
    // column gives 254, split into two tables of 127 beside the staff's 200; without the
    // categories it gives 459, of which the staff takes 200 and the types 259. In both cases the
    // column ends at 525, e above the fretboard at 530.
    mt.Ev = columnaCompleta ? H - Y0 - mt.Mh - 38 - Th - 3 * e : H - Y0 - mt.Mh - 38 - 2 * e;
    const double Ev = mt.Ev;
    d.categorias = {m, Y0, Tw, Ev * 50 / 100};
    const Marco& c = d.categorias;
    if (in.modoBasico && in.filtroCompatibles) {
        d.pentagrama = {m, c.bottom() + e, Tw, Th};
        d.tipos = {m, d.pentagrama.bottom() + e, Tw, Ev * 50 / 100};
    } else if (in.modoBasico) {
        d.pentagrama = {m, Y0, Tw, Th};
        d.tipos = {m, d.pentagrama.bottom() + e, Tw, Ev - Th};
    } else {
        d.tipos = {m, c.bottom() + e, Tw, Ev * 50 / 100};
        d.pentagrama = {m, d.tipos.bottom() + e, Tw, Th};
    }
    d.panelFiltro = c;
    d.panelFiltroBusqueda = in.modoBasico ? d.tipos : Marco{c.x, c.y, c.w, c.h + d.tipos.h + 5};

    // The grid is as high as the column beside it. Outside basic mode it gives up 35 so that the
    // toggle's row, 34 high at factor 1, fits between the grid and the fretboard.
    if (in.modoBasico && in.filtroCompatibles)
        mt.Gh = c.h + d.tipos.h + d.pentagrama.h + 2 * e;
    else if (in.modoBasico)
        mt.Gh = d.tipos.h + d.pentagrama.h + e;
    else
        mt.Gh = c.h + d.tipos.h + d.pentagrama.h + 2 * e - 35;
    mt.Gw = W - (c.right() + e) - 5;
    d.grid = {c.right() + e, Y0, mt.Gw, mt.Gh};
    celdas(d, in);

    d.mastil = {m, H - mt.Mh - 38, mt.M, mt.Mh};
    // The toggle is measured upwards from the fretboard, so the fretboard has to be placed first.
    colocarNotaMasBajaYSugerencias(d, in, c.right() + e, d.mastil.y - MI::kBotonNotaMasBajaAlto * in.factor);
    d.botonSugerencias.x = d.grid.right() - d.botonSugerencias.w - 10 - m;
    colocarBotonesNotaMasBaja(d, in);

    d.panelAtrasTablaBusqueda = {m, mt.mV, W - 2 * m, H - mt.Mh - 38 - mt.mV - e};
    // R is the lowest table of the column in each mode, so the search table ends 25 above the
    // column's bottom.
    const Marco& R = in.modoBasico ? d.tipos : d.pentagrama;
    d.tablaBusqueda = {m, mt.mV + 40, W - 2 * m, R.bottom() - mt.mV - 65};
}

void colaTableta(Disposicion& d, const EntradaDisposicion& in) {
    const auto& mt = d.metricas;
    const double W = mt.W;
    // On a tablet the note buttons are not inside this scroller, so its content is exactly as wide
    // as its frame and nothing scrolls.
    d.selectorNotasScroll = {0, MI::kYSelectorTableta, W, MI::kBotonNotaTableta};
    d.anchoContenidoSelectorNotas = W;
    colocarBusqueda(d);
    secciones::colocarIndicacionBusqueda(d.tablaBusqueda, W, 400, d.labelSeleccionaNotas,
                                         d.imagenManoYDiapason);
    colocarBotonesMastil(d, false);
    // On a tablet the settings button belongs to the section bar, so its frame is copied from
    // there; a phone sets the same field in filaSuperiorTelefono.
    d.barra = secciones::marcosBarraTableta(W, mt.H, mt.A, mt.L, in.anchoBotonConfiguracion, mt.m);
    d.botonConfiguracion = d.barra.configuracion;
}

// The top row of a phone: tonic scroller, settings button, sharps-or-flats and (outside basic mode)
// the staff toggle. The settings button has its place in this row; the scroller gives up its width.
void filaSuperiorTelefono(Disposicion& d, const EntradaDisposicion& in, double anchoScroller) {
    const auto& mt = d.metricas;
    const double bw = MI::kBemolSostenidoTelefonoAncho, bh = MI::kBemolSostenidoTelefonoAlto;
    const double cfg = MI::kBotonConfiguracionTelefono;
    // Positions are relative to the scroller's content: steps of 50 with buttons of 40 put the
    // last one's right edge at 590, inside the content width of 600.
    for (int tag = 0; tag < 12; ++tag)
        d.botonesNota[static_cast<std::size_t>(tag)] = {50.0 * tag, MI::kYBotonNotaTelefono,
                                                        MI::kBotonNotaTelefono, MI::kBotonNotaTelefono};
    d.anchoContenidoSelectorNotas = MI::kContenidoSelectorNotas;
    if (in.modoBasico) {
        d.botonSelectorBemolSostenido = {mt.W - bw, mt.mV, bw, bh};
    } else {
        const double p = MI::kBotonPentagrama;
        d.botonPentagrama = {mt.W - p, mt.mV - 4, p, p};
        // Left of the staff toggle by its own width, so the two do not overlap.
        d.botonSelectorBemolSostenido = {d.botonPentagrama.x - bw, mt.mV, bw, bh};
    }
    d.botonConfiguracion = {d.botonSelectorBemolSostenido.x - cfg, mt.mV, cfg, cfg};
    // anchoScroller is the caller's width before the settings button is taken out. The smaller
    // limit wins: with W = 375 outside basic mode the caller passes 281, which gives 237, but only
    // 234 remain between the margin and the settings button at 237.
    d.selectorNotasScroll = {mt.m, mt.mV, std::min(anchoScroller - cfg, d.botonConfiguracion.x - mt.m), bh};
}

void telefonoVertical(Disposicion& d, const EntradaDisposicion& in) {
    auto& mt = d.metricas;
    const double W = mt.W, H = mt.H, m = mt.m, e = mt.e, Eh = mt.Eh, Th = mt.Th, s = mt.escalaMastil;
    const double bw = MI::kBemolSostenidoTelefonoAncho;
    filaSuperiorTelefono(d, in, in.modoBasico ? W - bw - 10 : W - bw - MI::kBotonPentagrama);
    d.categorias = {m, d.botonSelectorBemolSostenido.bottom(), Eh * 35 / 100, Th};
    const Marco& c = d.categorias;
    if (in.modoBasico) {
        // p and q are percentages that must add up to 100, as Eh already excludes the gap and the
        // margins.
        const double p = in.pantallaPequena ? 70 : 60, q = in.pantallaPequena ? 30 : 40;
        d.pentagrama = {m, c.y, Eh * p / 100, c.h};
        d.tipos = {d.pentagrama.right() + e, c.y, Eh * q / 100, Th};
        d.panelFiltro = d.pentagrama;
        d.panelFiltroBusqueda = d.tipos;
    } else {
        d.tipos = {c.right() + e, c.y, Eh * 65 / 100, Th};
        // The staff gets the same rectangle as the two tables together: with W = 375, 128.1 + 3 +
        // 237.9 is the 369 of W - 2 * m.
        d.pentagrama = {c.x, c.y, W - 2 * m, c.h};
        d.panelFiltro = c;
        d.panelFiltroBusqueda = {c.x, c.y, c.w + d.tipos.w + e, c.h};
    }
    colocarNotaMasBajaYSugerencias(d, in, m, c.bottom());
    d.botonSugerencias.x = W - m - d.botonSugerencias.w;
    d.mastil = {m, H - s * mt.Mh - mt.A, mt.M, s * mt.Mh};
    double y;
    // Either way the grid ends 5 above the fretboard. With H = 667 and the toggle's bottom at
    // 204.5, Gh is 282.5, so the grid ends at 487 and the fretboard starts at 492.
    if (in.modoBasico) {
        mt.Gh = H - (d.tipos.bottom() + e + s * mt.Mh + mt.A + 5);
        y = d.tipos.bottom() + e;
    } else {
        mt.Gh = H - (d.botonNotasMasBajas.bottom() + s * mt.Mh + mt.A + 5);
        y = d.botonNotasMasBajas.bottom();
    }
    mt.Gw = W - 2 * m;
    d.grid = {m, y, mt.Gw, mt.Gh};
    celdas(d, in);
    colocarBotonesNotaMasBaja(d, in);

    d.panelAtrasTablaBusqueda = {m, mt.mV, W - 2 * m, d.grid.bottom() - mt.mV};
    d.tablaBusqueda = {m, mt.mV + 40, W - 2 * m, d.grid.bottom() - mt.mV - 40};
    colocarBusqueda(d);
    secciones::colocarIndicacionBusqueda(d.tablaBusqueda, W, 250, d.labelSeleccionaNotas,
                                         d.imagenManoYDiapason);
    colocarBotonesMastil(d, false);
}

void telefonoHorizontal(Disposicion& d, const EntradaDisposicion& in) {
    auto& mt = d.metricas;
    const double W = mt.W, H = mt.H, m = mt.m, e = mt.e, Eh = mt.Eh, s = mt.escalaMastil;
    const double bw = MI::kBemolSostenidoTelefonoAncho;
    double w0 = W - bw - MI::kBotonPentagrama;
    if (in.modoBasico)
        w0 = in.pantallaPequena ? W - bw - 10 : W - bw;
    filaSuperiorTelefono(d, in, w0);
    const double arriba = d.botonSelectorBemolSostenido.bottom();
    // Mh / 2 is the drawn height of the fretboard in landscape, where escalaMastil is 0.5; a new
    // scale has to be carried over here. With H = 375 and the top row ending at 44, Ev is 196, and
    // two tables of 98 with their gap end at 245, 5 above the fretboard.
    mt.Ev = H - (arriba + mt.Mh / 2 + mt.A + 5 + e);
    const double Ev = mt.Ev;
    d.categorias = {m, arriba, Eh * 40 / 100, Ev * 50 / 100};
    const Marco& c = d.categorias;
    if (in.modoBasico) {
        // As in portrait, s1 and s2 must add up to 100, but here they share the height, with the
        // staff above the types.
        const double s1 = in.pantallaPequena ? 75 : 55, s2 = in.pantallaPequena ? 25 : 45;
        d.pentagrama = {m, arriba, Eh * 40 / 100, Ev * s1 / 100};
        d.tipos = {m, d.pentagrama.bottom() + e, Eh * 40 / 100, Ev * s2 / 100};
        d.panelFiltro = d.pentagrama;
        d.panelFiltroBusqueda = in.pantallaPequena ? Marco{d.pentagrama.x, d.pentagrama.y, d.pentagrama.w,
                                                           d.tipos.h + d.pentagrama.h + e}
                                                   : d.tipos;
    } else {
        d.tipos = {c.x, c.bottom() + e, Eh * 40 / 100, Ev * 50 / 100};
        d.pentagrama = {c.x, c.y, c.w, Ev + e};
        d.panelFiltro = c;
        d.panelFiltroBusqueda = {c.x, c.y, c.w, c.h + d.tipos.h + 5};
    }
    // Starts L + 5 past the margin to leave room for the left button column that
    // colocarBotonesMastil(d, true) fills.
    d.mastil = {m + mt.L + 5, H - s * mt.Mh - mt.A, mt.M, s * mt.Mh};
    colocarNotaMasBajaYSugerencias(d, in, c.right() + e, d.mastil.y - MI::kBotonNotaMasBajaAlto * in.factor);
    d.botonSugerencias.x = W - m - d.botonSugerencias.w;

    // Outside basic mode the toggle's height is subtracted as well, since its row lies between the
    // grid and the fretboard.
    if (in.modoBasico)
        mt.Gh = H - (d.pentagrama.y + s * mt.Mh + mt.A + 5);
    else
        mt.Gh = H - (c.y + d.botonNotasMasBajas.h + s * mt.Mh + mt.A + 5);
    mt.Gw = Eh - (c.right() + e);
    d.grid = {c.right() + e, c.y, mt.Gw, mt.Gh};
    celdas(d, in);
    colocarBotonesNotaMasBaja(d, in);

    d.panelAtrasTablaBusqueda = {m, mt.mV, W - 2 * m, d.pentagrama.bottom()};
    d.tablaBusqueda = {m, mt.mV + 40, W - 2 * m, d.tipos.bottom() - mt.mV - 40};
    colocarBusqueda(d);
    secciones::colocarIndicacionBusqueda(d.tablaBusqueda, W, in.pantallaPequena ? 150 : 200,
                                         d.labelSeleccionaNotas, d.imagenManoYDiapason);
    colocarBotonesMastil(d, true);
}

}  // namespace

CeldasGrid calcularCeldasGrid(bool telefono, bool modoBasico, bool pantallaPequena, double Gw, double Gh,
                              double hs, double vs, double anchoMinimo) {
    double w0, h0, m;
    if (!telefono) {
        w0 = 150;
        h0 = Gh > 600 ? 150 : 120;
        m = modoBasico ? 70 : 40;
    } else if (modoBasico) {
        w0 = pantallaPequena ? 100 : 150;
        h0 = Gh > 600 ? 150 : 120;
        m = 20;
    } else {
        w0 = 75;
        h0 = Gh > 600 ? 85 : 75;
        m = 20;
    }
    CeldasGrid c;
    c.porLinea = std::max(1, static_cast<int>(std::floor((Gw - m) / (w0 + hs))));
    if (telefono)
        c.porLinea = std::min(c.porLinea, 4);
    c.ancho = std::max(1.0, (Gw - hs * (c.porLinea - 1)) / c.porLinea);
    // A seven-string chart on a wide window is wider than the cells the row's count gives.
    if (c.ancho < anchoMinimo && c.porLinea > 1) {
        // n cells have n - 1 gaps, hence the hs added on both sides of the division. With Gw = 369
        // and a minimum of 110, 4 cells of 92.25 become 3 of 123. The new count is always below
        // the old one, so the phone's cap of 4 still holds; if not even one chart fits, a single
        // cell takes the whole width. An anchoMinimo of 0 never gets here.
        c.porLinea = std::max(1, static_cast<int>(std::floor((Gw + hs) / (anchoMinimo + hs))));
        c.ancho = std::max(1.0, (Gw - hs * (c.porLinea - 1)) / c.porLinea);
    }
    c.filas = std::max(1, static_cast<int>(std::floor((Gh - m) / (h0 + vs))));
    c.alto = std::max(1.0, (Gh - vs * (c.filas - 1)) / c.filas);
    return c;
}

// Gw, Gh and the landscape Ev are still 0 in the result, because they depend on placed tables;
// read them from Disposicion::metricas after a full layout.
MetricasDisposicion calcularMetricas(const EntradaDisposicion& in) {
    MetricasDisposicion mt;
    const double S = in.ladoCorto, S2 = in.ladoLargo;
    const double T = in.margenSuperior, Lf = in.margenIzquierdo, B = in.margenInferior;
    const bool h = horizontal(in.orientacion);
    mt.Mh = 200;
    if (!in.telefono) {
        // The long side becomes the width in landscape. The left and bottom insets count only
        // there, and the top inset only in portrait.
        mt.W = h ? S2 - Lf : S;
        mt.H = h ? S - B : S2 - T;
        mt.m = h ? Lf + 5 : 5;
        mt.mV = h ? in.alturaBarraEstado : std::max(T, 15.0);
        mt.Tw = 265;
        mt.Th = h ? 200 : 150;
        mt.e = 5;
        mt.L = 30;
        mt.D = 10;
        // Sized so that the margin, the fretboard, a gap of 5 and the button column end 5 before
        // the right edge when m is 5.
        mt.M = mt.W - 15 - mt.L;
        mt.A = 36;
        // Eh is the width the tables share in portrait: two tables have one gap, three have two.
        // For W = 768 that is 753 or 748. It stays 0 in tablet landscape, where the column's width
        // is Tw.
        if (!h)
            mt.Eh = in.modoBasico && !in.filtroCompatibles ? (mt.W - mt.e) - 2 * mt.m
                                                           : (mt.W - 2 * mt.e) - 2 * mt.m;
        mt.distanciaVertical = h ? 15 : 5;
        mt.anchoConfigPopover = 540;
        mt.altoConfigPopover = 700;
        mt.anchoOpcionesPopover = 450;
        mt.altoOpcionesPopover = 300;
        mt.escalaMastil = 1;
    } else {
        mt.W = h ? S2 - Lf : S;
        mt.H = h ? S - B : S2 - T;
        mt.m = h ? Lf + 5 : 3;
        mt.mV = h ? 0 : std::max(T, 15.0);
        mt.Th = 120;
        mt.e = h ? 5 : 3;
        mt.L = 25;
        mt.D = 5;
        // Landscape subtracts two button columns, portrait one. W = 667 with m = 5 gives 597, and
        // W = 375 with m = 3 gives 337.
        mt.M = h ? mt.W - mt.m - 15 - 2 * mt.L : mt.W - mt.m - 10 - mt.L;
        mt.A = 25;
        mt.Eh = h ? mt.W - mt.e : mt.W - mt.e - 2 * mt.m;
        mt.distanciaVertical = 5;
        mt.anchoConfigPopover = h ? 540 : 270;
        mt.altoConfigPopover = h ? 700 : 350;
        mt.anchoOpcionesPopover = h ? 450 : 225;
        mt.altoOpcionesPopover = h ? 300 : 150;
        mt.escalaMastil = h ? 0.5 : 0.75;
    }
    mt.distanciaHorizontal = 0;
    return mt;
}

Disposicion calcularDisposicion(const EntradaDisposicion& in) {
    Disposicion d;
    d.metricas = calcularMetricas(in);
    const bool h = horizontal(in.orientacion);
    if (!in.telefono) {
        if (h)
            tabletaHorizontal(d, in);
        else
            tabletaVertical(d, in);
        // Must follow the layout, since it positions things around the search table, the grid and
        // the fretboard.
        colaTableta(d, in);
        return d;
    }
    if (h)
        telefonoHorizontal(d, in);
    else
        telefonoVertical(d, in);
    const auto& mt = d.metricas;
    d.barra = secciones::marcosBarraTelefono(mt.W, mt.H, mt.A, mt.L, mt.m);
    return d;
}

}  // namespace acordes
