/*
 * Turns elapsed time into an eased fraction between 0 and 1 and hands it to a callback, which can
 * blend two colours or two numbers with it. The fraction depends on the time and the options
 * alone, so playing back and repeating need no stored position. When writes go by steps,
 * siguienteEscritura searches fraccionEn for the moment the next step is reached.
 */
#include "plataforma/animacion/AnimacionBasica.h"

#include <algorithm>
#include <cmath>

namespace animacion {

// The fraction travels in the x of a point, the type the animated property takes; the reader
// returns a zero point, as no start value enters the calculation.
AnimacionBasica::AnimacionBasica(QObject* objetivo, Opciones opciones, std::function<void(double)> aplicar,
                                 QObject* padre)
    : AnimacionPropiedad(
          objetivo,
          PropiedadAnimable{QStringLiteral("fraccion"), [](const QObject*) { return QPointF(); },
                            [aplicar = std::move(aplicar)](QObject*, QPointF v) {
                                if (aplicar)
                                    aplicar(v.x());
                            }},
          padre),
      opciones_(opciones) {
    // Both fraccionEn and siguienteEscritura divide by the duration, so zero or a negative one
    // becomes 1 ms.
    opciones_.duracionMs = std::max(1, opciones_.duracionMs);
    if (opciones_.curva == Curva::EntradaSalida) {
        // The usual ease-in-ease-out timing: a cubic from (0, 0) to (1, 1) through (0.42, 0), (0.58, 1).
        curva_ = QEasingCurve(QEasingCurve::BezierSpline);
        curva_.addCubicBezierSegment(QPointF(0.42, 0), QPointF(0.58, 1), QPointF(1, 1));
    } else if (opciones_.curva == Curva::Entrada) {
        // The usual ease-in timing: slow at the start, through (0.42, 0), (1, 1).
        curva_ = QEasingCurve(QEasingCurve::BezierSpline);
        curva_.addCubicBezierSegment(QPointF(0.42, 0), QPointF(1, 1), QPointF(1, 1));
    } else if (opciones_.curva == Curva::EntradaCuadratica) {
        curva_ = QEasingCurve(QEasingCurve::InQuad);
    }
}

AnimacionBasica* AnimacionBasica::colores(QObject* objetivo, QColor desde, QColor hasta, Opciones opciones,
                                          std::function<void(QColor)> escribir) {
    auto* a =
        new AnimacionBasica(objetivo, opciones, [desde, hasta, escribir = std::move(escribir)](double f) {
            if (escribir)
                escribir(mezcla(desde, hasta, f));
        });
    a->desde_ = desde;
    a->hasta_ = hasta;
    return a;
}

AnimacionBasica* AnimacionBasica::numeros(QObject* objetivo, double desde, double hasta, Opciones opciones,
                                          std::function<void(double)> escribir) {
    auto* a =
        new AnimacionBasica(objetivo, opciones, [desde, hasta, escribir = std::move(escribir)](double f) {
            if (escribir)
                escribir(desde + (hasta - desde) * f);
        });
    a->desde_ = desde;
    a->hasta_ = hasta;
    return a;
}

QColor AnimacionBasica::mezcla(const QColor& a, const QColor& b, double f) {
    // Alpha is blended apart from the colour, not multiplied into it: halfway from transparent
    // black to opaque white is a half-transparent mid grey.
    const auto c = [f](double x, double y) { return x + (y - x) * f; };
    return QColor::fromRgbF(
        static_cast<float>(c(a.redF(), b.redF())), static_cast<float>(c(a.greenF(), b.greenF())),
        static_cast<float>(c(a.blueF(), b.blueF())), static_cast<float>(c(a.alphaF(), b.alphaF())));
}

double AnimacionBasica::fraccionEn(double ms) const {
    const double d = opciones_.duracionMs;
    const double pasada = opciones_.invertir ? 2 * d : d;
    double t = std::max(0.0, ms);
    if (opciones_.repetirSiempre)
        t = std::fmod(t, pasada);
    else
        t = std::min(t, pasada);
    // Above 1 the time is on the way back and gets folded: with 250 ms and invertir, 300 ms gives
    // 1.2, then 0.8. Easing comes after the fold, so the way back retraces the same curve.
    double lineal = t / d;
    if (lineal > 1)
        lineal = 2 - lineal;
    lineal = std::clamp(lineal, 0.0, 1.0);
    return opciones_.curva == Curva::Lineal ? lineal : curva_.valueForProgress(lineal);
}

int AnimacionBasica::duration() const {
    return opciones_.repetirSiempre ? -1 : calcularDuracion();
}

int AnimacionBasica::siguienteEscritura(int ms) const {
    if (pasos_ <= 0)
        return AnimacionPropiedad::siguienteEscritura(ms);
    // Within each pass (each way, when it plays back) the fraction moves one way, so the time it
    // reaches the next step is found by halving the rest of the pass.
    const int d = opciones_.duracionMs;
    const int fin = (ms / d + 1) * d;
    if (!opciones_.repetirSiempre && ms >= calcularDuracion())
        return ms + d;
    const double f = fraccionEn(ms);
    const bool sube = !opciones_.invertir || (ms / d) % 2 == 0;
    const double n = pasos_;
    // The 1e-9 keeps a fraction that rounding left just short of a step from aiming at that step
    // again. With 10 linear steps in 250 ms and invertir, 300 ms stands at 0.8 on the way down, so
    // the target is 0.7, reached at 325.
    const double objetivo = sube ? (std::floor(f * n + 1e-9) + 1) / n : (std::ceil(f * n - 1e-9) - 1) / n;
    // A pass's end is returned outright: when repeating without invertir the fraction is back at 0
    // there and would never test as reached.
    if (objetivo >= 1 || objetivo <= 0)
        return fin;
    const auto llega = [&](int t) { return sube ? fraccionEn(t) >= objetivo : fraccionEn(t) <= objetivo; };
    int bajo = ms, alto = fin;  // not yet there at `bajo`; at `alto` there or at the pass's end
    while (alto - bajo > 1) {
        const int medio = bajo + (alto - bajo) / 2;
        if (llega(medio))
            alto = medio;
        else
            bajo = medio;
    }
    return alto;
}

int AnimacionBasica::calcularDuracion() const {
    return opciones_.invertir ? 2 * opciones_.duracionMs : opciones_.duracionMs;
}

}  // namespace animacion
