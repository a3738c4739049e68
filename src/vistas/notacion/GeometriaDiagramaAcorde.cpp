/*
 * Computes where a chord chart's parts go, without drawing anything. factores gives the size
 * factor S that the other functions take, ventana chooses the frets shown and the number of rows,
 * and tablas turns columns and rows into coordinates. tamanoContenido repeats the same step and
 * origins to find the size needed, so a change to the layout has to be made in both.
 */
#include "vistas/notacion/GeometriaDiagramaAcorde.h"

#include <QSizeF>

#include <algorithm>
#include <cmath>

#include "vistas/notacion/EstiloDiagramaAcorde.h"

namespace vistas {

using guitarra::RegistroPosicionAcorde;

using namespace estiloDiagramaAcorde;

// The tablet test comes first, so basico makes no difference there.
GeometriaDiagramaAcorde::Factores GeometriaDiagramaAcorde::factores(bool tableta, bool basico) {
    if (tableta)
        return {kSTableta, kGTableta, true};
    if (basico)
        return {kSTelefonoBasico, kGTelefonoBasico, true};
    return {kSTelefonoAvanzado, kGTelefonoAvanzado, false};
}

namespace {

bool posible(const RegistroPosicionAcorde& r, int i) {
    return i >= 0 && i < 25 && r.arrayCejillaEsPosibleEnTrastes[i] != 0;
}

}  // namespace

// Picks a usual first fret from the voicing, checks the fretted notes against it, and moves the
// window if one falls outside. The nut, the fret number and the marker elevation come afterwards
// because they depend on the final first fret.
GeometriaDiagramaAcorde::Ventana GeometriaDiagramaAcorde::ventana(const RegistroPosicionAcorde& r, int capo,
                                                                  int numeroCuerdas, double S) {
    Ventana v;
    const int ti = r.trasteInicio;
    const bool conCapo = capo > 0;
    if (!conCapo)
        v.primerTraste = r.trasteMasAltoUsado < 6 ? 1 : ti;
    else
        v.primerTraste = ti == capo ? ti + 1 : ti;
    // A voicing that starts at the capo opens one fret above it: capo 3 and start 3 give first
    // fret 4.
    v.filas = r.distanciaEnTrastesEntrePrimerYUltimoDedo <= 5 ? 5 : 6;

    // Fretted notes (neither muted nor open) must land in rows 0..filas-1.
    const int abierto = trasteAbierto(capo);
    const int n = std::clamp(numeroCuerdas, 0, kCuerdasMaximas);
    int masBajo = -1;
    bool cabe = true;
    for (int j = 0; j < n; ++j) {
        const int t = r.arrayCuerdasTrastes[j];
        if (t < 0 || t == abierto)
            continue;
        masBajo = masBajo < 0 ? t : std::min(masBajo, t);
        const int fila = t - v.primerTraste;
        if (fila < 0 || fila >= v.filas)
            cabe = false;
    }
    // With capo 2 and start 2 the window opens at 3. Frets 5 to 9 would put the 9 in row 6 of 0 to
    // 4, so the window moves to 5 and the 9 lands in row 4.
    if (!cabe && masBajo >= 0)
        v.primerTraste = masBajo;

    v.cejuela = v.primerTraste == 1;
    v.numeroInicio = v.primerTraste > 1;

    const int alta = static_cast<int>(kElevacionAlta * S);
    const int baja = static_cast<int>(kElevacionBaja * S);
    if (v.cejuela) {
        // The index tested is the one for which ti + index equals 1, the number of the first row.
        if (ti == 0)
            v.elevacion = posible(r, 1) ? alta : 0;
        else if (ti == 1)
            v.elevacion = posible(r, 0) ? alta : 0;
        else
            v.elevacion = 0;
    } else if (conCapo && ti == capo) {
        v.elevacion = posible(r, 1) ? alta : (posible(r, 0) ? baja : 0);
    } else {
        v.elevacion = posible(r, 0) ? baja : 0;
    }
    return v;
}

// With 6 strings, string 0 goes to column 5 for a right-handed player and to column 0 for a
// left-handed one.
int GeometriaDiagramaAcorde::columna(int cuerda, int numeroCuerdas, bool zurdo) {
    return zurdo ? cuerda : numeroCuerdas - 1 - cuerda;
}

GeometriaDiagramaAcorde::Tablas GeometriaDiagramaAcorde::tablas(double S, int numeroCuerdas, bool zurdo) {
    Tablas t;
    const double p = paso(S);
    const int n = std::clamp(numeroCuerdas, 0, kCuerdasMaximas);
    // The fraction is dropped after multiplying, so it does not build up: with S = 1 the step is
    // 20.5, and cutting the step itself to 20 would shift column 5 by 2.5 points. Entries beyond n
    // stay 0.
    for (int j = 0; j < n; ++j) {
        const int k = columna(j, n, zurdo);
        t.puntoX[j] = static_cast<int>(kOrigenPuntoX * S + k * p);
        t.cejillaX[j] = static_cast<int>(kOrigenCejillaX * S + k * p);
        t.marcaX[j] = static_cast<int>(kOrigenMarcaX * S + k * p);
        t.etiquetaX[j] = static_cast<int>(kOrigenEtiquetaX * S + k * p);
    }
    for (int f = 0; f < kFilasMaximas; ++f) {
        t.puntoY[f] = static_cast<int>(kOrigenPuntoY * S + f * p);
        t.cejillaY[f] = static_cast<int>(kOrigenCejillaY * S + f * p);
    }
    t.marcaY = static_cast<int>(kMarcaY * S);
    return t;
}

// Takes the farthest of the competing right and bottom edges, rounded up so that no fraction is
// cut off. Counts are held to 1 to 7 strings and 5 to 6 rows.
QSizeF GeometriaDiagramaAcorde::tamanoContenido(double S, int numeroCuerdas, int filas) {
    const double p = paso(S);
    const int n = std::clamp(numeroCuerdas, 1, kCuerdasMaximas);
    const int f = std::clamp(filas, 5, kFilasMaximas);
    // The star beside the rightmost column, the labels under the last row, the fret number at the
    // left (which always fits inside the grid's offset).
    const double derecha = std::floor(kOrigenPuntoX * S + (n - 1) * p) + S * (5 * S + 10) + kLadoEstrella * S;
    const double rejilla = kRejillaX * S + S + (n - 1) * p + kLineaRejilla;
    const double abajo = kBajadaEtiqueta * S + std::floor(kOrigenPuntoY * S + (f - 1) * p) +
                         kBajadaEtiquetaFija + kAltoEtiqueta * S;
    const double rejillaAbajo = kRejillaY * S + S + f * p + kLineaRejilla;
    return {std::ceil(std::max(derecha, rejilla)), std::ceil(std::max(abajo, rejillaAbajo))};
}

}  // namespace vistas
