/*
 * Turns an instrument's fret positions in millimetres into points along the neck, and answers from
 * them where strings, markers and the capo go, which fret a point falls on and where to scroll.
 * calcular fills the x and c tables, and the const methods only read them, so a change of ratio,
 * neck size or string count needs a fresh calcular. ratioQueLlena runs calcular repeatedly to
 * search for a ratio. The scroll methods take the view's state as a Vista and return a target, or
 * nullopt to stay put.
 */
#include "vistas/mastil/GeometriaMastil.h"

#include <algorithm>
#include <cmath>
#include <limits>

namespace vistas {

using namespace estiloMastil;

GeometriaMastil GeometriaMastil::calcular(const std::array<float, kTrastes>& mm, double ratio, bool grande,
                                          int numeroCuerdas) {
    GeometriaMastil g;
    g.grande = grande;
    g.ratio = ratio > 0 ? ratio : kRatioTrastesPorDefecto;
    g.numeroCuerdas = std::clamp(numeroCuerdas, 0, 7);
    g.medidas = grande ? kCuelloGrande : kCuelloEstandar;
    g.anchoCuerdaView = g.numeroCuerdas > 0 ? std::floor(g.medidas.anchuraMastil / g.numeroCuerdas) : 0;

    const double b = g.finCejuela();
    const double r = g.ratio;
    g.x[0] = g.medidas.anchuraTrasteCero * 0.5;
    g.c[0] = g.medidas.anchuraTrasteCero * 0.5;
    for (int n = 1; n < kTrastes; ++n) {
        // On the standard neck b is 76, so at ratio 3.25 a wire at 36.4 mm lands on floor(76 +
        // 118.3) = 194. The spreading below keeps x strictly rising, which trasteEnX relies on.
        g.x[n] = std::floor(b + mm[n] * r);
        if (n >= 2 && g.x[n] - g.x[n - 1] < kSeparacionMinimaTrastes)
            g.x[n] = g.x[n - 1] + kSeparacionMinimaTrastes;
        // Centres come from the millimetres and are spread on their own, so among crowded high
        // frets c[n] need not be midway between x[n - 1] and x[n].
        g.c[n] = std::floor(b + (mm[n - 1] + (mm[n] - mm[n - 1]) * 0.5) * r);
        if (n >= 2 && g.c[n] - g.c[n - 1] < kSeparacionMinimaTrastes)
            g.c[n] = g.c[n - 1] + kSeparacionMinimaTrastes;
    }
    // desplazamientoEscala asks for the centre after its last fret, so fret 25 needs a successor.
    g.c[kTrastes] = g.c[kTrastes - 1] + kSeparacionMinimaTrastes;
    return g;
}

double GeometriaMastil::ratioQueLlena(const std::array<float, kTrastes>& mm, double ratio, bool grande,
                                      int numeroCuerdas, double largo) {
    const double r0 = ratio > 0 ? ratio : kRatioTrastesPorDefecto;
    auto longitud = [&](double r) { return calcular(mm, r, grande, numeroCuerdas).contentSize().width(); };
    if (!(largo > longitud(r0)))
        return r0;
    // The length grows with the ratio; an instrument with no fret coordinates does not grow at all.
    double bajo = r0, alto = r0 * 2;
    // The cap ends the search when the length never grows: with all coordinates 0 the standard
    // neck stays at 1006 points whatever the ratio.
    for (int i = 0; i < 16 && longitud(alto) <= largo; ++i) {
        bajo = alto;
        alto *= 2;
    }
    if (longitud(alto) <= largo)
        return r0;
    // Bisection keeps longitud(bajo) <= largo < longitud(alto), so returning bajo never overshoots
    // the frame.
    for (int i = 0; i < 40; ++i) {
        const double medio = (bajo + alto) / 2;
        (longitud(medio) <= largo ? bajo : alto) = medio;
    }
    return bajo;
}

double GeometriaMastil::coordenadaTraste(int traste) const {
    return x[std::clamp(traste, 0, kTrastes - 1)];
}

double GeometriaMastil::centroTraste(int traste) const {
    return c[std::clamp(traste, 0, kTrastes)];
}

double GeometriaMastil::capoEnTraste(int traste) const {
    if (traste <= 0)
        return medidas.anchuraTrasteCero * 0.5;
    // This is the bar's left edge: for a standard wire at 300 the bar covers 260 to 298.
    return coordenadaTraste(traste) - medidas.longitudCapo - kSeparacionCapoTraste;
}

std::optional<double> GeometriaMastil::centroMarcaTraste(int traste, int capo, double radio) const {
    if (capo <= 0 || traste != capo)
        return centroTraste(traste);
    // With standard wires at 200 and 300 the free part runs from 202 to 258, so a marker of radius
    // 11 goes to 230. With wires only 40 apart the part has negative length and the result is
    // nullopt.
    const double desde = coordenadaTraste(capo - 1) + kSeparacionCapoTraste;
    const double hasta = capoEnTraste(capo) - kSeparacionCapoTraste;
    if (hasta - desde < 2 * radio)
        return std::nullopt;
    return std::floor((desde + hasta) / 2);
}

double GeometriaMastil::centroCuerda(int cuerda, double origenYMastil) const {
    const double esp = medidas.espacioTotalDesdeLosBordesHastaLasCuerdas;
    if (!tieneCuerdas())
        return origenYMastil + medidas.anchuraMastil * 0.5;
    // Six strings on the standard neck are 34 apart, from 15 to 185 below the top edge. The check
    // above also keeps the divisor from being 0.
    const double paso = std::floor((medidas.anchuraMastil - esp) / (numeroCuerdas - 1));
    return origenYMastil + esp * 0.5 + paso * cuerda;
}

double GeometriaMastil::centroMarca(double fraccion, double origenYMastil) const {
    const double punto = origenYMastil + medidas.anchuraMastil * fraccion;
    if (!tieneCuerdas())
        return punto;
    double mejor = punto, distancia = std::numeric_limits<double>::infinity();
    // With six strings the gaps' middles are 32, 66, 100, 134 and 168, so fraction 0.25 (point 50)
    // takes 66. On a tie the first gap wins.
    for (int i = 0; i + 1 < numeroCuerdas; ++i) {
        const double m = (centroCuerda(i, origenYMastil) + centroCuerda(i + 1, origenYMastil)) * 0.5;
        if (std::abs(m - punto) < distancia) {
            distancia = std::abs(m - punto);
            mejor = m;
        }
    }
    return mejor;
}

QSizeF GeometriaMastil::contentSize() const {
    return {x[24] + kHolguraContenido, medidas.anchuraMastil};
}

int GeometriaMastil::trasteEnX(double xp) const {
    if (xp <= finCejuela())
        return 0;
    if (xp >= x[24])
        return 24;
    // A fret owns the space behind its wire, including the previous wire but not its own.
    for (int n = 1; n <= 24; ++n)
        if (x[n - 1] <= xp && xp < x[n])
            return n;
    return 0;
}

double GeometriaMastil::origenYMastil(double alturaBounds) const {
    return std::floor(alturaBounds - medidas.anchuraMastil) * 0.5;
}

QTransform GeometriaMastil::transformacionVista(bool zurdo, bool grande) {
    // Qt composes left to right: A * B applies A first.
    if (!grande)
        return zurdo ? QTransform::fromScale(-1, 1) : QTransform();
    QTransform giro;
    // Either way the neck runs down the screen; the flip for the left hand only swaps the sides
    // the strings are on.
    giro.rotate(zurdo ? -90 : 90);
    return zurdo ? giro * QTransform::fromScale(1, -1) : giro;
}

QTransform GeometriaMastil::transformacionEtiquetaNota(bool zurdo) {
    return zurdo ? QTransform::fromScale(-1, 1) : QTransform();
}

QTransform GeometriaMastil::transformacionEtiquetaGirada(bool zurdo) {
    QTransform giro;
    giro.rotate(-90);
    return transformacionEtiquetaNota(zurdo) * giro;
}

double GeometriaMastil::limitar(double objetivo, Vista v) {
    // The inner max keeps the upper bound from falling below 0, which std::clamp does not allow;
    // content narrower than the view gives 0.
    return std::clamp(objetivo, 0.0, std::max(0.0, v.anchoContenido - v.ancho));
}

std::optional<double> GeometriaMastil::desplazamientoAcordeOArpegio(int i, int h, bool abierto,
                                                                    Vista v) const {
    const double ci = centroTraste(i), ch = centroTraste(h);
    if (ci - v.radio - kMargenVisibleNota < v.ox) {
        if (i > 0)
            return limitar(centroTraste(i - 1), v);
        return limitar(abierto ? 0.0 : medidas.anchuraTrasteCero, v);
    }
    if (ch + v.radio + kMargenVisibleNota > v.ox + v.ancho) {
        // Centres the span: frets centred at 500 and 700 in a 400-wide view give 500 - 200 + 100 =
        // 400, putting 600 in the middle.
        const double centrado = ci - std::floor(v.ancho * 0.5) + std::floor((ch - ci) * 0.5);
        return limitar(std::min(centrado, v.anchoContenido - v.ancho), v);
    }
    // The notes already fit, but with no open string to show the open zone is scrolled away.
    if (v.ox < medidas.anchuraTrasteCero && !abierto)
        return limitar(medidas.anchuraTrasteCero, v);
    return std::nullopt;
}

std::optional<double> GeometriaMastil::desplazamientoEscala(int lo, int hi, bool abierto, Vista v) const {
    if (lo <= 0)
        return 0.0;
    const double ci = centroTraste(lo), ch = centroTraste(hi);
    const double tramo = centroTraste(hi + 1) - ci;
    // Halfway between the first fret's centre and the one before it: a scale too wide for the view
    // starts here, giving up part of the lead-in fret to show more notes.
    const double borde = ci - (ci - centroTraste(lo - 1)) * 0.5;
    if (ci - v.radio - kMargenVisibleNota < v.ox)
        return limitar(tramo > v.ancho ? borde : centroTraste(lo - 1), v);
    if (ch + v.radio + kMargenVisibleNota > v.ox + v.ancho)
        return limitar(tramo > v.ancho ? borde : ci - std::floor(v.ancho * 0.5) + std::floor((ch - ci) * 0.5),
                       v);
    if (v.ox < medidas.anchuraTrasteCero && !abierto)
        return limitar(medidas.anchuraTrasteCero, v);
    return std::nullopt;
}

std::optional<double> GeometriaMastil::desplazamientoBusqueda(int n, Vista v) const {
    const double cn = centroTraste(n);
    if (cn < v.ox)
        return limitar(n > 0 ? centroTraste(n - 1) : 0.0, v);
    // Brings the fret's own wire to the right edge: a wire at 900 in a 400-wide view gives 500.
    if (cn > v.ox + v.ancho - v.radio)
        return limitar(std::min(coordenadaTraste(n) - v.ancho, v.anchoContenido - v.ancho), v);
    return std::nullopt;
}

}  // namespace vistas
