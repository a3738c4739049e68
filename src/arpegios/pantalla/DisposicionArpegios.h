#pragma once

#include <array>

#include "secciones/DisposicionSeccion.h"
#include "secciones/Marco.h"

namespace arpegios::pantalla {

using secciones::Marco;

// What the arpeggios layout reads beyond what every section layout reads.
struct EntradaDisposicionArpegios : secciones::EntradaDisposicionSeccion {
    // Tablet landscape: the tables' top edge, which that case keeps.
    double yTablas = 61;
};

using MetricasArpegios = secciones::MetricasSeccion;

struct DisposicionArpegios : secciones::MarcosSeccion {
    MetricasArpegios metricas;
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
