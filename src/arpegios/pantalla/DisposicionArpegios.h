#pragma once

#include <array>

#include "secciones/BarraSecciones.h"
#include "secciones/Marco.h"

namespace arpegios::pantalla {

using secciones::Marco;

// What the arpeggios layout reads: the device, the mode, and the sizes the widgets keep.
struct EntradaDisposicionArpegios {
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
    // Tablet landscape: the tables' top edge, which that case keeps.
    double yTablas = 61;
    double anchoBotonConfiguracion = 0;  // c, tablet: from the tuning's note names
};

struct MetricasArpegios {
    double W = 0, H = 0, m = 0, mv = 0, e = 0, Eh = 0, Ev = 0, L = 0, T = 0;
    double Gw = 0, Gh = 0, dv = 5, Lm = 0, Hm = 200, s = 0, g = 0, B = 0;
    double k = 1;  // the phone's fretboard scale
};

struct DisposicionArpegios {
    MetricasArpegios metricas;
    bool horizontal = false;

    // Phone: x inside the tonic scroller; tablet: on the screen.
    std::array<Marco, 12> botonesNota;
    Marco selectorNotasScroll;  // phone
    double anchoContenidoSelectorNotas = 600;
    Marco botonPentagrama;  // phone, advanced
    Marco botonSelectorBemolSostenido;
    Marco categorias, tipos, pentagrama, panelFiltroBusqueda, grid;
    // The fretboard's region on screen; it draws at scale k into (Lm / k) x Hm.
    Marco mastil;
    Marco botonMastilNotas, botonMastilIntervalos, botonMastilPlay, botonBuscar, botonSonido;
    Marco panelAtrasTablaBusqueda, tablaBusqueda, labelBusqueda, botonCerrarBusqueda, botonLimpiarDiapason;
    Marco labelSinResultados, labelSeleccionaNotas, imagenManoYDiapason;
    secciones::MarcosBarraSecciones barra;
};

// The arpeggios screen's frames for one device state; every frame reads only frames placed before it.
DisposicionArpegios calcularDisposicionArpegios(const EntradaDisposicionArpegios& entrada);

// The position boxes: one column, stretched so whole boxes fill the grid's height.
struct TamanoCeldasArpegio {
    double ancho = 1, alto = 1;
    int filas = 1;
};
TamanoCeldasArpegio calcularTamanoCeldasArpegio(bool telefono, double Gw, double Gh, double dv);

}  // namespace arpegios::pantalla
