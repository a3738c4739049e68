#pragma once

#include <QSizeF>

#include "guitarra/RegistroPosicionAcorde.h"

namespace vistas {

// The arithmetic of a chord chart, free of widgets: the size factors, the window of frets a voicing
// is shown in, and the places of dots, markers, labels and barres. Coordinates are points from the
// diagram's top-left corner.
class GeometriaDiagramaAcorde {
  public:
    static constexpr int kFilasMaximas = 6;
    static constexpr int kCuerdasMaximas = 7;

    struct Factores {
        double S;
        double G;
        bool grande;  // finger numbers and string labels are shown
    };
    static Factores factores(bool tableta, bool basico);

    struct Ventana {
        int primerTraste = 1;       // the fret of the first row
        bool cejuela = true;        // the nut bar is drawn
        bool numeroInicio = false;  // the first fret's number is written beside the first row
        int filas = 5;              // 5 or 6
        int elevacion = 0;          // how far crosses and rings rise above the marker line
    };
    // capo <= 0 means no capo. The chart starts where the voicing's notes fit into its rows: when the
    // usual start would push a fretted note below the last row or above the first, it starts at the
    // lowest fretted fret instead.
    static Ventana ventana(const guitarra::RegistroPosicionAcorde& r, int capo, int numeroCuerdas, double S);

    // The fret a string shows as open: the capo's fret, or 0 without a capo.
    static int trasteAbierto(int capo) { return capo > 0 ? capo : 0; }

    // Column of string j: the lowest string on the left for a right-handed player, on the right for
    // a left-handed one.
    static int columna(int cuerda, int numeroCuerdas, bool zurdo);
    static double paso(double S) { return 20 * S + 0.5; }

    // The position tables (whole points).
    struct Tablas {
        int puntoX[kCuerdasMaximas]{};
        int cejillaX[kCuerdasMaximas]{};
        int marcaX[kCuerdasMaximas]{};
        int etiquetaX[kCuerdasMaximas]{};
        int puntoY[kFilasMaximas]{};
        int cejillaY[kFilasMaximas]{};
        int marcaY = 0;
    };
    static Tablas tablas(double S, int numeroCuerdas, bool zurdo);

    // The size that holds everything a chart of this many strings and rows draws.
    static QSizeF tamanoContenido(double S, int numeroCuerdas, int filas);
};

}  // namespace vistas
