#pragma once

#include "secciones/Marco.h"

namespace secciones {

// The bottom bar of a section screen: home, the four section buttons and help (and, on a tablet,
// the settings button centred between the section buttons).
struct MarcosBarraSecciones {
    Marco home;
    Marco acordes;
    Marco arpegios;
    Marco escalas;
    Marco escalasCompatibles;
    Marco configuracion;  // tablet only
    Marco ayuda;
};

// W, H the usable screen, A the bar's height, L the side of the home and help buttons, Wc the width
// of the settings button, m the side margin. The chords and arpeggios buttons overlap by design; the
// screen stacks the live buttons above the inert one of the section on view.
MarcosBarraSecciones marcosBarraTableta(double W, double H, double A, double L, double Wc, double m);
MarcosBarraSecciones marcosBarraTelefono(double W, double H, double A, double L, double m);

}  // namespace secciones
