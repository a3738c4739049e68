#pragma once

#include <QPointF>

#include <vector>

#include "guitarra/PatronCuerdasTrastes.h"

namespace vistas {

// Where the notes of a position go on a tablature strip, free of widgets. Notes are written in
// playing order (lowest string first, frets rising), each fret number on its string's line and
// its label under the lines; on a phone a long scale continues on a second strip below.
class GeometriaTab {
  public:
    struct Parametros {
        int cuerdas = 6;              // M
        double ancho = 0;             // W, the usable width
        double H = 1;                 // size factor
        double D = 0;                 // fret-number offset
        double margen = 15;           // L, the label column of the first note
        double retrocesoNumero = 15;  // how far left of that column the fret number starts
        double resta = 15;            // the step is (W - resta) / n (or twice that over two strips)
        bool dosLineas = false;       // the step spreads the notes over two strips
        bool puedeDoblar = false;     // notes past W - 15 go to the second strip
        double anchoEtiqueta = 25;
    };

    struct Nota {
        int traste;
        int cuerda;
        int nota;   // pitch class, from the position's own cell
        int linea;  // 0 first strip, 1 second
        QPointF etiqueta;
        QPointF numero;
    };

    // The step between notes: min(spread / n, 32); 0 with no notes.
    static double paso(const Parametros& p, int n);
    static std::vector<Nota> disponer(const guitarra::PatronCuerdasTrastes& posicion, const Parametros& p);
    static int contarNotas(const guitarra::PatronCuerdasTrastes& posicion, int cuerdas);

    // A scale takes two strips on a phone when it has 7 notes or more, or 6 or more on an
    // instrument of 7 strings or more.
    static bool usaDosLineas(bool telefono, int notasTipo, int cuerdas);

    // Z: where the strips' pictures start. The fret numbers stand up from their lines, higher on a
    // phone by its offset D: the strips start that much lower and some more, so that the top
    // string's numbers keep clear of the box's edge.
    static double bajada(double H, double D);
    static double altoEstribo(double H);  // the height of one strip's picture
    static int pasoLineas(double H);      // whole points between string lines
};

}  // namespace vistas
