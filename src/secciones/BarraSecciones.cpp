/*
 * Works out the bottom bar's frames by arithmetic alone. The tablet bar splits the room on both
 * sides of the settings button; the phone bar shares out what home and help leave.
 */
#include "secciones/BarraSecciones.h"

namespace secciones {

MarcosBarraSecciones marcosBarraTableta(double W, double H, double A, double L, double Wc, double m) {
    MarcosBarraSecciones b;
    // Leaves 20 points on each side of the settings button: W 1024 and Wc 184 give a = 400,
    // settings from 420 to 604 and scales from 624.
    const double a = (W - Wc - 40) / 2;
    b.home = {m, H - A / 2 - L / 2, L, L};
    b.acordes = {L, H - A, a / 2, A};
    b.arpegios = {a / 2, H - A, a / 2, A};
    b.escalas = {a + Wc + 40, H - A, (a - L) / 3, A};
    b.escalasCompatibles = {a / 3 + a + Wc + 40, H - A, 2 * (a - L) / 3, A};
    b.configuracion = {W / 2 - Wc / 2, H - A, Wc, A};
    b.ayuda = {W - L - 5, H - L - 5, L, L};
    return b;
}

MarcosBarraSecciones marcosBarraTelefono(double W, double H, double A, double L, double m) {
    MarcosBarraSecciones r;
    // Shared as 2, 2, 2 and 4 tenths, ending where help starts.
    const double b = W - 2 * L - m;
    r.home = {m, H - A, L, L};
    r.acordes = {L + m, H - A, b * 2 / 10, A};
    r.arpegios = {L + m + b * 2 / 10, H - A, b * 2 / 10, A};
    r.escalas = {L + m + b * 4 / 10, H - A, b * 2 / 10, A};
    r.escalasCompatibles = {L + m + b * 6 / 10, H - A, b * 4 / 10, A};
    r.ayuda = {W - L, H - L, L, L};
    return r;
}

}  // namespace secciones
