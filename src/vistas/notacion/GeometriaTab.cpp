/*
 * Lays out a position's notes along one or two tablature strips. disponer counts the notes,
 * derives a common step from paso, then walks the strings and frets in playing order, giving each
 * note a label point and a number point. The caller fills in Parametros beforehand, including
 * whether two strips are used.
 */
#include "vistas/notacion/GeometriaTab.h"

#include <algorithm>
#include <cmath>

#include "vistas/notacion/EstiloTab.h"

namespace vistas {

using namespace estiloTab;

// D is negative on a phone, so subtracting it adds height: H 0.75 and D -3 give 7 + 4 + 3 = 14,
// the same as a tablet's 10 + 4 - 0.
double GeometriaTab::bajada(double H, double D) {
    return std::floor(kBajada * H) + kHolguraNumeros - D;
}

double GeometriaTab::altoEstribo(double H) {
    return kAltoImagen * H;
}

int GeometriaTab::pasoLineas(double H) {
    return static_cast<int>(std::floor(kPasoCuerdas * H));
}

bool GeometriaTab::usaDosLineas(bool telefono, int notasTipo, int cuerdas) {
    return telefono && (notasTipo >= 7 || (cuerdas >= 7 && notasTipo >= 6));
}

int GeometriaTab::contarNotas(const guitarra::PatronCuerdasTrastes& posicion, int cuerdas) {
    int n = 0;
    for (int s = 0; s < std::min(cuerdas, guitarra::PatronCuerdasTrastes::kCuerdas); ++s)
        for (int f = 0; f < guitarra::PatronCuerdasTrastes::kTrastes; ++f)
            if (posicion.nota(s, f) != -1)
                ++n;
    return n;
}

// With a width of 310, resta 10 and 21 notes, one strip gives 300 / 21 = 14.3 and two give 600 /
// 21 = 28.6. Few notes stop at the maximum step instead of spreading out.
double GeometriaTab::paso(const Parametros& p, int n) {
    if (n <= 0)
        return 0;
    const double espacio = p.dosLineas ? 2 * (p.ancho - p.resta) : p.ancho - p.resta;
    return std::min(espacio / n, kPasoMaximo);
}

std::vector<GeometriaTab::Nota> GeometriaTab::disponer(const guitarra::PatronCuerdasTrastes& posicion,
                                                       const Parametros& p) {
    std::vector<Nota> notas;
    const int M = std::clamp(p.cuerdas, 0, guitarra::PatronCuerdasTrastes::kCuerdas);
    const int n = contarNotas(posicion, M);
    if (n == 0)
        return notas;
    const double o = paso(p, n);
    const double Z = bajada(p.H, p.D);
    const double T = p.dosLineas ? altoEstribo(p.H) : 0;
    const double yEtiqueta = Z + kBajadaEtiqueta * p.H + kPasoCuerdas * p.H * (M - 1);
    // k counts the notes placed; k0 is the index of the first one on the second strip, or -1 while
    // still on the first.
    int k = 0, k0 = -1;
    for (int s = M - 1; s >= 0; --s)
        for (int f = 0; f < guitarra::PatronCuerdasTrastes::kTrastes; ++f) {
            const int pc = posicion.nota(s, f);
            if (pc == -1)
                continue;
            // The break is set once. With the step of 28.6 and width 310 the limit is 295: note 10
            // stands at 285.7 and stays, note 11 would stand at 314.3 and becomes k0, restarting
            // at dx 0.
            if (p.puedeDoblar && k0 < 0 && o * k >= p.ancho - kRestaLinea)
                k0 = k;
            const bool segunda = k0 >= 0;
            const double dx = o * k - (segunda ? o * k0 : 0);
            const double dy = segunda ? T : 0;
            Nota nota;
            nota.traste = f;
            nota.cuerda = s;
            nota.nota = pc;
            nota.linea = segunda ? 1 : 0;
            nota.etiqueta = QPointF(p.margen - p.anchoEtiqueta / 2 + dx, dy + yEtiqueta);
            // Z already contains -D, so adding D here cancels it: D lowers the labels but leaves
            // the numbers where they were.
            nota.numero = QPointF(p.margen - p.retrocesoNumero + dx,
                                  dy + Z + kBajadaNumero * p.H + kPasoCuerdas * p.H * (s - 1) + p.D);
            notas.push_back(nota);
            ++k;
        }
    return notas;
}

}  // namespace vistas
