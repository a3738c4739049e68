#pragma once

#include <array>

#include "secciones/BarraSecciones.h"
#include "secciones/Marco.h"

namespace secciones {

// What every section layout reads: the device, the mode, and the sizes the widgets keep. A screen's
// own input adds what only its layout reads.
struct EntradaDisposicionSeccion {
    bool telefono = true;
    int orientacion = 1;  // 3 and 4 are landscape, anything else portrait
    double ladoCorto = 375, ladoLargo = 667;
    // Top, left and bottom safe-area insets; zeros when the device has no bottom inset.
    double margenSuperior = 0, margenIzquierdo = 0, margenInferior = 0;
    double alturaBarraEstado = 0;  // tablet landscape: the top margin

    bool modoBasico = false;
    bool pantallaPequena = false;

    // Kept sizes: the sharp/flat switch, the phone's staff button, the tonic buttons (tablet: their y).
    double anchoBemolSostenido = 50, altoBemolSostenido = 40, yBemolSostenido = 20;
    double anchoBotonPentagrama = 35, altoBotonPentagrama = 35;
    double altoBotonNota = 40, yBotonNota = 15;
    double anchoBotonConfiguracion = 0;  // c, tablet: from the tuning's note names

    bool horizontal() const { return orientacion == 3 || orientacion == 4; }
};

// The metric skeleton: usable width and height, margins, gaps, the fretboard strip and its scale,
// the side of the fretboard's buttons and the bottom bar's height. Eh and L on a tablet, and the
// grid's and bands' sizes, are each screen's own.
struct MetricasSeccion {
    double W = 0, H = 0, m = 0, mv = 0, e = 0, Eh = 0, Ev = 0, L = 0, T = 0;
    double Gw = 0, Gh = 0, dv = 5, Lm = 0, Hm = 200, s = 0, g = 0, B = 0;
    double k = 1;  // the phone's fretboard scale
};
MetricasSeccion calcularMetricasSeccion(const EntradaDisposicionSeccion& entrada);

// The frames the scales and arpeggios screens place alike around their own bands.
struct MarcosSeccion {
    bool horizontal = false;

    // Phone: x inside the tonic scroller; tablet: on the screen.
    std::array<Marco, 12> botonesNota;
    Marco selectorNotasScroll;  // phone
    double anchoContenidoSelectorNotas = 600;
    Marco botonPentagrama;  // phone, advanced
    Marco botonSelectorBemolSostenido;
    // The categories and types tables, the staff, and the banner of a taken-over search result.
    Marco categorias, tipos, pentagrama, panelFiltroBusqueda;
    Marco grid;
    // The fretboard's region on screen; it draws at scale k into (Lm / k) x Hm.
    Marco mastil;
    Marco botonMastilNotas, botonMastilIntervalos, botonMastilPlay, botonBuscar, botonSonido;
    Marco panelAtrasTablaBusqueda, tablaBusqueda, labelBusqueda, botonCerrarBusqueda, botonLimpiarDiapason;
    Marco labelSinResultados, labelSeleccionaNotas, imagenManoYDiapason;
    MarcosBarraSecciones barra;
};

// The top row: the tonic buttons, the phone's scroller and staff button, and the sharp/flat switch.
void colocarFilaNotas(const EntradaDisposicionSeccion& in, const MetricasSeccion& x, MarcosSeccion& d);
// The column of buttons beside the fretboard (on a phone in landscape, search and sound on its left).
void colocarColumnaMastil(const EntradaDisposicionSeccion& in, const MetricasSeccion& x, MarcosSeccion& d);
// The search overlay's title, buttons, prompt and picture around the results table, and the
// no-results text in the grid.
void colocarTextosBusqueda(const EntradaDisposicionSeccion& in, const MetricasSeccion& x, MarcosSeccion& d);
// The search's prompt above its hand picture, the two centred together in the results' frame
// `tabla` of a screen `ancho` wide: the picture keeps its side `lado` where the frame holds both,
// and is smaller where it does not, so the prompt never lies across it.
void colocarIndicacionBusqueda(const Marco& tabla, double ancho, double lado, Marco& etiqueta, Marco& imagen);
// The search overlay over the upper part: its backdrop from `arribaFondo` below the top margin and the
// results table from `arribaTabla`, both down to the grid's foot (on a phone on its side, the staff's
// and the types table's); a tablet's table is `altoTablaTableta` high. Then the overlay's texts.
void colocarBusqueda(const EntradaDisposicionSeccion& in, const MetricasSeccion& x, MarcosSeccion& d,
                     double arribaFondo, double arribaTabla, double altoTablaTableta);
// The bottom bar.
void colocarBarra(const EntradaDisposicionSeccion& in, const MetricasSeccion& x, MarcosSeccion& d);

// The order both pattern layouts place their frames in, each step reading only what was placed before
// it: the tonic row, the screen's own bands on a phone or on a tablet, the column beside the fretboard,
// the search overlay and the bar.
template <class Entrada, class Disposicion, class Bandas, class Busqueda>
void colocarEnOrden(const Entrada& in, Disposicion& d, Bandas telefono, Bandas tableta, Busqueda busqueda) {
    const auto& x = d.metricas;
    colocarFilaNotas(in, x, d);
    if (in.telefono)
        telefono(in, d);
    else
        tableta(in, d);
    colocarColumnaMastil(in, x, d);
    busqueda(in, d);
    colocarBarra(in, x, d);
}

}  // namespace secciones
