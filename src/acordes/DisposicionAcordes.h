#pragma once

#include <array>

#include "secciones/BarraSecciones.h"
#include "secciones/Marco.h"

namespace acordes {

using secciones::Marco;

// Sizes the layout keeps as the widgets have them, and what the screen measures before a layout.
struct EntradaDisposicion {
    bool telefono = true;
    int orientacion = 1;                      // 3 and 4 are landscape
    double ladoCorto = 375, ladoLargo = 667;  // S and S'
    // Top, left and bottom safe-area insets; the screen passes zeros when the device has no bottom
    // inset, as the layout reads them only then.
    double margenSuperior = 0, margenIzquierdo = 0, margenInferior = 0;
    double alturaBarraEstado = 20;

    bool modoBasico = false;
    bool filtroCompatibles = false;
    bool pantallaPequena = false;
    double factor = 0.75;  // factorTamanoSeccion

    // Measured texts: the lowest-or-highest toggle's and "Sugerencias"'s widths at their sizes.
    double anchoTextoNotaMasBaja = 80;
    double anchoTextoSugerencias = 80;
    double anchoBotonConfiguracion = 0;  // Wc, tablet: from the tuning's note names
    int numeroNotas = 0;                 // notes of the chord type on view
    // The width a chart of the instrument's strings draws (its star beside the last column
    // included); 0 leaves the cells as wide as the grid makes them.
    double anchoDiagrama = 0;
};

// The layout's metrics, read back by the grid, the settings and options sheets and the scrolls.
struct MetricasDisposicion {
    double W = 0, H = 0, m = 0, mV = 0, Tw = 0, Th = 0, e = 0, L = 0, D = 0, M = 0, Mh = 200, A = 0;
    double Eh = 0, Ev = 0;
    double Gw = 0, Gh = 0;
    double distanciaVertical = 5, distanciaHorizontal = 0;
    double anchoConfigPopover = 0, altoConfigPopover = 0;
    double anchoOpcionesPopover = 0, altoOpcionesPopover = 0;
    double escalaMastil = 1;
};

// Cell sizes of the grid.
struct CeldasGrid {
    int porLinea = 1;  // n
    double ancho = 1;
    int filas = 1;  // r, rows that fit
    double alto = 1;
};

struct Disposicion {
    MetricasDisposicion metricas;
    CeldasGrid celdas;

    // Tonic buttons: on a tablet in the screen, on a phone inside the tonic scroller.
    std::array<Marco, 12> botonesNota;
    Marco selectorNotasScroll;
    double anchoContenidoSelectorNotas = 0;
    Marco botonSelectorBemolSostenido;
    Marco botonPentagrama;  // phone
    Marco botonConfiguracion;

    Marco categorias, tipos, pentagrama, grid;
    Marco panelFiltro, panelFiltroBusqueda;

    // Lowest-or-highest note section (not in basic mode).
    Marco botonNotasMasBajas, botonSugerencias;
    // Note buttons 0..numeroNotas-1: in the screen on a tablet, inside their scroller on a phone.
    std::array<Marco, 12> botonesNotaMasBaja;
    int botonesNotaMasBajaVisibles = 0;
    Marco selectorNotasMasBajasScroll;  // phone
    double anchoContenidoNotasMasBajas = 0;
    Marco botonOpciones;  // in the scroller's content on a phone
    bool botonOpcionesColocado = false;

    // The fretboard's rectangle on screen; it draws into (M / escala) x Mh.
    Marco mastil;
    Marco botonMastilNotas, botonMastilIntervalos, botonMastilMano, botonBuscar, botonSonido;

    Marco panelAtrasTablaBusqueda, tablaBusqueda;
    Marco labelBusqueda, botonCerrarBusqueda, botonLimpiarDiapason;
    Marco labelSinResultados, labelSeleccionaNotas, imagenManoYDiapason;

    secciones::MarcosBarraSecciones barra;
};

// Storyboard-sized widgets.
struct MarcosIniciales {
    // Tablet.
    static constexpr double kBotonNotaTableta = 44, kYSelectorTableta = 12;
    static constexpr double kBemolSostenidoTabletaAncho = 60, kBemolSostenidoTabletaAlto = 44;
    static constexpr double kY0TabletaHorizontal = 61;
    // Phone.
    static constexpr double kBotonNotaTelefono = 40, kYBotonNotaTelefono = 2;
    static constexpr double kBemolSostenidoTelefonoAncho = 50, kBemolSostenidoTelefonoAlto = 44;
    static constexpr double kBotonPentagrama = 44;
    static constexpr double kBotonConfiguracionTelefono = 44;
    // Note buttons 45 x 34 times the size factor; the options button L x L.
    static constexpr double kBotonNotaMasBajaAncho = 45, kBotonNotaMasBajaAlto = 34;
    static constexpr double kContenidoSelectorNotas = 600;
};

// The grid's cell sizes for its width and height and spacings (the phone caps a row at 4 cells). A
// row holds fewer cells where they would be narrower than `anchoMinimo`, the width of the charts.
CeldasGrid calcularCeldasGrid(bool telefono, bool modoBasico, bool pantallaPequena, double Gw, double Gh,
                              double hs, double vs, double anchoMinimo = 0);

MetricasDisposicion calcularMetricas(const EntradaDisposicion& e);

// Every frame of the chords screen for one device, orientation and mode.
Disposicion calcularDisposicion(const EntradaDisposicion& e);

}  // namespace acordes
