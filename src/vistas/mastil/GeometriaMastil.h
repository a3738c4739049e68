#pragma once

#include <QSizeF>
#include <QTransform>

#include <array>
#include <optional>

#include "vistas/mastil/EstiloMastil.h"

namespace vistas {

// Where frets and strings lie on the neck, in the view's own (untransformed) points, from the
// instrument's fret wires in millimetres. Pure arithmetic: the view and its tests share it.
struct GeometriaMastil {
    static constexpr int kTrastes = 26;  // wires and centres 0..25 (26 holds the centre past 25)

    bool grande = false;
    double ratio = estiloMastil::kRatioTrastesPorDefecto;
    int numeroCuerdas = 0;  // clamped to 0..7
    estiloMastil::MedidasCuello medidas = estiloMastil::kCuelloEstandar;
    double margenVertical = estiloMastil::kMargenVerticalMastil;
    double anchoCuerdaView = 0;
    std::array<double, kTrastes> x{};      // fret wires
    std::array<double, kTrastes + 1> c{};  // fret centres, c[26] = c[25] + 40

    // `mm` = the instrument's 26 fret wires (fret 0 = 0); a ratio of 0 means the default 3.25.
    static GeometriaMastil calcular(const std::array<float, kTrastes>& mm, double ratio, bool grande,
                                    int numeroCuerdas);

    // The points per millimetre at which the neck, wire 24 and its margin included, fills `largo`:
    // `ratio` itself where the neck is that long already, else the largest ratio whose neck still
    // ends within `largo`.
    static double ratioQueLlena(const std::array<float, kTrastes>& mm, double ratio, bool grande,
                                int numeroCuerdas, double largo);

    double coordenadaTraste(int traste) const;
    double centroTraste(int traste) const;
    double capoEnTraste(int traste) const;
    // x of the centre of fret `traste`'s marker of radius `radio` with a capo on fret `capo` (0 for
    // none). The capo's bar stands in its fret's space just behind the wire, so that fret's marker
    // moves to the middle of the part of the space the bar leaves free; nullopt when that part
    // cannot hold the marker whole.
    std::optional<double> centroMarcaTraste(int traste, int capo, double radio) const;
    // y of a string's centre for a neck whose top edge is at origenYMastil; with fewer than two
    // strings there are no string lines and every string reads the neck's middle.
    double centroCuerda(int cuerda, double origenYMastil) const;
    // y of a fret marker placed at `fraccion` of the neck's width: the middle of the space between
    // the two neighbouring strings nearest to that point, so that no string crosses its number
    // (the point itself with fewer than two strings).
    double centroMarca(double fraccion, double origenYMastil) const;
    // x of the nut's far edge: taps up to here are the open string.
    double finCejuela() const { return margenVertical + medidas.anchuraTrasteCero + medidas.anchuraCejuela; }
    QSizeF contentSize() const;
    // Frets under a point along the neck (0 for the open zone and nut, 24 beyond wire 24).
    int trasteEnX(double xPunto) const;
    // Top edge of the neck picture in a view whose (untransformed) height is alturaBounds.
    double origenYMastil(double alturaBounds) const;
    bool tieneCuerdas() const { return numeroCuerdas >= 2; }

    // The view's transform for a hand and a neck kind, and the transforms that make its texts read
    // upright again (linear parts: composed with the view's they give the identity).
    static QTransform transformacionVista(bool zurdo, bool grande);
    static QTransform transformacionEtiquetaNota(bool zurdo);    // chord, arpeggio, scale labels
    static QTransform transformacionEtiquetaGirada(bool zurdo);  // tuning labels, large-neck numbers

    // Scroll targets after a show, already limited to 0 ... max(0, W - w); nullopt = no scroll.
    struct Vista {
        double ox;     // current horizontal offset
        double ancho;  // view width (bounds)
        double anchoContenido;
        double radio;
    };
    std::optional<double> desplazamientoAcordeOArpegio(int i, int h, bool abierto, Vista v) const;
    std::optional<double> desplazamientoEscala(int lo, int hi, bool abierto, Vista v) const;
    // Scroll of a chord-search tap on fret n.
    std::optional<double> desplazamientoBusqueda(int n, Vista v) const;
    static double limitar(double objetivo, Vista v);
};

}  // namespace vistas
