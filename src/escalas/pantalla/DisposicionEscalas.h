#pragma once

#include <array>

#include "secciones/DisposicionSeccion.h"
#include "secciones/Marco.h"

namespace escalas::pantalla {

using secciones::Marco;

// What the scales layout reads beyond what every section layout reads.
struct EntradaDisposicionEscalas : secciones::EntradaDisposicionSeccion {
    EntradaDisposicionEscalas() { altoBemolSostenido = 30; }

    bool filtroCompatibles = false;
    double factor = 0.75;  // factorTamanoSeccion
};

struct MetricasEscalas : secciones::MetricasSeccion {
    double cw = 0, ch = 0;  // the pattern control
};

struct DisposicionEscalas : secciones::MarcosSeccion {
    MetricasEscalas metricas;
    Marco campoTextoBusqueda, panelFiltro;
    bool panelFiltroColocado = true;
    Marco notasPorCuerda;
};

// The scales screen's frames for one device state; every frame reads only frames placed before it.
DisposicionEscalas calcularDisposicionEscalas(const EntradaDisposicionEscalas& entrada);

}  // namespace escalas::pantalla
