/*
 * Builds the outlines of the treble clef and the whole-note head as painter paths.
 * calcularClaveDeSol sweeps a pen along kTrazoClave: circles at sampled points, quads between
 * them, fused into one outline and fitted to limitesClave(). claveDeSol instead replays the stored
 * points of ContornoClave.h, and cabezaNota joins two closed curves from curvaPorPuntos. These
 * last two build their path on the first call, in a function-local static, and afterwards return a
 * reference to that same object.
 */
#include "vistas/notacion/FigurasPentagrama.h"
#include "vistas/notacion/internal/ContornoClave.h"

#include <QPolygonF>
#include <QTransform>
#include <QtMath>

#include <algorithm>
#include <cmath>
#include <iterator>

namespace vistas {

namespace {

// One sample of the pen: x and y are the centre of the stroke and ancho its full width, halved
// wherever a radius or an offset from the centre line is needed. Units are those of the sketch
// before the final fit, so they need not match limitesClave().
struct Trazo {
    double x, y, ancho;
};

// The clef as one pen stroke whose width changes along it: from the curl on the G line out round
// the body, up across the stem into the loop above the staff, down the stem and into the tail that
// ends in a ball. Thick where a pen would press (the body's left side, the rising stroke), thin on
// the loop and the stem.
const Trazo kTrazoClave[] = {
    {16.3, 43.2, 1.0}, {19.4, 40.6, 1.5}, {18.7, 36.6, 2.1}, {14.8, 35.0, 2.6}, {10.2, 37.2, 3.0},
    {7.0, 41.6, 3.4},  {7.9, 46.6, 3.4},  {12.4, 50.0, 3.0}, {19.2, 50.2, 2.6}, {24.5, 46.6, 2.3},
    {26.0, 40.2, 2.1}, {24.4, 33.8, 2.0}, {20.8, 29.0, 2.2}, {16.4, 24.8, 2.6}, {12.9, 20.2, 2.7},
    {12.6, 14.2, 2.4}, {15.0, 8.4, 2.0},  {18.6, 3.4, 1.6},  {21.2, 1.0, 1.3},  {22.7, 2.6, 1.3},
    {22.9, 7.2, 1.5},  {21.0, 12.6, 1.6}, {18.3, 18.2, 1.5}, {17.2, 24.4, 1.4}, {17.4, 32.0, 1.4},
    {18.1, 42.0, 1.5}, {18.7, 51.6, 1.6}, {18.4, 58.2, 1.7}, {16.2, 61.9, 1.6}, {13.0, 61.6, 1.5},
    {11.7, 59.2, 1.4}, {12.6, 56.6, 1.3},
};
// The ball has to overlap the last stroke point or it would stay a separate island after the
// union. That point (12.6, 56.6) lies about 2.05 from this centre, less than the two radii
// together (1.95 + 0.65).
constexpr QPointF kCentroBola{14.0, 55.1};
constexpr double kRadioBola = 1.95;

// Point at t (0 to 1) on the span from p1 to p2. The curve gives exactly p1 at t = 0 and p2 at t =
// 1; p0 and p3 only bend it, so neighbouring spans meet without a corner.
QPointF catmullRom(const QPointF& p0, const QPointF& p1, const QPointF& p2, const QPointF& p3, double t) {
    const double t2 = t * t, t3 = t2 * t;
    return 0.5 * ((2 * p1) + (-p0 + p2) * t + (2 * p0 - 5 * p1 + 4 * p2 - p3) * t2 +
                  (-p0 + 3 * p1 - 3 * p2 + p3) * t3);
}

// Every piece of the stroke goes in with the same turning sense, so where pieces overlap the
// non-zero rule fills them instead of cutting holes.
void anadirOrientado(QPainterPath& forma, QPolygonF poligono) {
    // Shoelace sum: twice the signed area, whose sign tells the turning sense. The square (0,0),
    // (1,0), (1,1), (0,1) gives +2, and the same points backwards give -2.
    double area = 0;
    for (int i = 0; i < poligono.size(); ++i) {
        const QPointF& a = poligono[i];
        const QPointF& b = poligono[(i + 1) % poligono.size()];
        area += a.x() * b.y() - b.x() * a.y();
    }
    if (area < 0)
        std::reverse(poligono.begin(), poligono.end());
    forma.addPolygon(poligono);
    forma.closeSubpath();
}

// A 20-sided polygon stands in for the circle, one corner every 18 degrees. The first corner is
// not repeated at the end; anadirOrientado closes the figure.
QPolygonF circulo(QPointF centro, double radio) {
    QPolygonF c;
    constexpr int kLados = 20;
    for (int i = 0; i < kLados; ++i) {
        const double a = 2 * M_PI * i / kLados;
        c << centro + QPointF(radio * std::cos(a), radio * std::sin(a));
    }
    return c;
}

}  // namespace

// Samples every span between neighbouring stroke points, lays down a circle and a joining quad per
// sample, then unites the pieces and stretches the result onto limitesClave().
QPainterPath FigurasPentagrama::calcularClaveDeSol() {
    const int n = static_cast<int>(std::size(kTrazoClave));
    QPainterPath forma;
    forma.setFillRule(Qt::WindingFill);
    constexpr int kPasos = 12;
    QPointF previo;
    double anchoPrevio = 0;
    bool hayPrevio = false;
    for (int i = 0; i + 1 < n; ++i) {
        const auto punto = [&](int k) {
            // The first and last spans lack an outer neighbour, so the end point is repeated in
            // its place.
            k = std::clamp(k, 0, n - 1);
            return QPointF(kTrazoClave[k].x, kTrazoClave[k].y);
        };
        // Both ends are included, so step 0 of a span falls on the same point as step 12 of the
        // one before. The length test below skips that empty piece.
        for (int paso = 0; paso <= kPasos; ++paso) {
            const double t = static_cast<double>(paso) / kPasos;
            const QPointF q = catmullRom(punto(i - 1), punto(i), punto(i + 1), punto(i + 2), t);
            // The width changes linearly along the span: from 1.0 to 1.5 it is 1.25 halfway.
            const double ancho = kTrazoClave[i].ancho + (kTrazoClave[i + 1].ancho - kTrazoClave[i].ancho) * t;
            anadirOrientado(forma, circulo(q, ancho / 2));
            if (hayPrevio) {
                const QPointF d = q - previo;
                const double l = std::hypot(d.x(), d.y());
                // Coincident samples have no direction, and dividing by their distance would give
                // an unusable normal.
                if (l > 1e-6) {
                    // Unit vector across the stroke. The quad uses half of the old width at one
                    // end and half of the new width at the other, so it tapers, and the circles
                    // round off the joints.
                    const QPointF normal(-d.y() / l, d.x() / l);
                    QPolygonF tramo;
                    tramo << previo + normal * (anchoPrevio / 2) << q + normal * (ancho / 2)
                          << q - normal * (ancho / 2) << previo - normal * (anchoPrevio / 2);
                    anadirOrientado(forma, tramo);
                }
            }
            previo = q;
            anchoPrevio = ancho;
            hayPrevio = true;
        }
    }
    anadirOrientado(forma, circulo(kCentroBola, kRadioBola));
    // The union replaces hundreds of overlapping pieces with outlines that do not cross, which is
    // what lets the even-odd rule below fill them correctly.
    QPainterPath contorno = forma.simplified();
    // Fit the drawing exactly to the clef's place in its picture.
    const QRectF b = contorno.boundingRect();
    const QRectF destino = FigurasPentagrama::limitesClave();
    QTransform ajuste;
    // QTransform applies the last call first: the outline's corner moves to the origin, then it is
    // scaled, then it is moved to its destination. The two axes scale independently, so the bounds
    // match exactly even if the proportions differ.
    ajuste.translate(destino.left(), destino.top());
    ajuste.scale(destino.width() / b.width(), destino.height() / b.height());
    ajuste.translate(-b.left(), -b.top());
    contorno = ajuste.map(contorno);
    contorno.setFillRule(Qt::OddEvenFill);
    return contorno;
}

// An open curve through n points has n - 1 pieces, and a closed one has n because the last point
// also joins the first. No points give an empty path.
QPainterPath FigurasPentagrama::curvaPorPuntos(const std::vector<QPointF>& p, bool cerrada) {
    QPainterPath camino;
    const int n = static_cast<int>(p.size());
    if (n == 0)
        return camino;
    camino.moveTo(p[0]);
    const int tramos = cerrada ? n : n - 1;
    const auto en = [&](int k) {
        // The remainder of a negative number is negative in C++, so n is added before the second
        // one: with 12 points, index -1 becomes 11.
        if (cerrada)
            return p[static_cast<std::size_t>(((k % n) + n) % n)];
        return p[static_cast<std::size_t>(std::clamp(k, 0, n - 1))];
    };
    for (int i = 0; i < tramos; ++i) {
        const QPointF p0 = en(i - 1), p1 = en(i), p2 = en(i + 1), p3 = en(i + 2);
        // The Catmull-Rom tangent at p1 is (p2 - p0) / 2, and a Bézier control point sits a third
        // of the tangent away, hence the sixth. p2 is handled likewise, looking back.
        camino.cubicTo(p1 + (p2 - p0) / 6.0, p2 - (p3 - p1) / 6.0, p2);
    }
    if (cerrada)
        camino.closeSubpath();
    return camino;
}

const std::vector<QPointF>& FigurasPentagrama::puntosContornoCabeza() {
    static const std::vector<QPointF> p{{2, 5.47},     {2.98, 3.43},  {5.33, 2.32}, {7.85, 2},
                                        {10.5, 2.32},  {12.92, 3.42}, {14, 5.47},   {13.02, 7.54},
                                        {10.68, 8.67}, {8.09, 9},     {5.39, 8.68}, {3.02, 7.57}};
    return p;
}

// These points run anticlockwise on screen while the outer contour runs clockwise, so inside the
// hole the windings cancel to 0. Reversing just one of the lists would fill the hole.
const std::vector<QPointF>& FigurasPentagrama::puntosHuecoCabeza() {
    static const std::vector<QPointF> p{{5.64, 4.89},  {6.6, 7.44},  {8.7, 8.44},  {10.01, 7.85},
                                        {10.36, 6.11}, {9.37, 3.54}, {7.24, 2.56}, {6, 3.17}};
    return p;
}

const QPainterPath& FigurasPentagrama::cabezaNota() {
    static const QPainterPath cabeza = [] {
        QPainterPath c = curvaPorPuntos(puntosContornoCabeza(), true);
        c.addPath(curvaPorPuntos(puntosHuecoCabeza(), true));
        c.setFillRule(Qt::WindingFill);
        return c;
    }();
    return cabeza;
}

const QPainterPath& FigurasPentagrama::claveDeSol() {
    static const QPainterPath clave = [] {
        QPainterPath c;
        const int n = static_cast<int>(std::size(contornoClave::kPuntos));
        const int* inicio = std::begin(contornoClave::kInicios);
        for (int i = 0; i < n; ++i) {
            const QPointF q(contornoClave::kPuntos[i][0], contornoClave::kPuntos[i][1]);
            // inicio advances past a subpath's start index once it is reached, so kInicios must be
            // in ascending order. It must also begin with 0, because a lineTo on an empty path
            // would start from (0, 0).
            if (inicio != std::end(contornoClave::kInicios) && *inicio == i) {
                c.moveTo(q);
                ++inicio;
            } else {
                c.lineTo(q);
            }
        }
        c.setFillRule(Qt::OddEvenFill);
        return c;
    }();
    return clave;
}

}  // namespace vistas
