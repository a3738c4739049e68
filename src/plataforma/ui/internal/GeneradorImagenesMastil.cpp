/*
 * Paints the fretboard pictures in code, choosing each by its name. A name is first parsed into a
 * kind, a string number and a large flag; the size follows from these, and a transparent canvas of
 * that size is handed to the matching painter. Painters work in points, while the canvas carries
 * the pixel scale. Large pictures use a factor of 1.5, except for the string heights, which come
 * from their own table.
 */
#include "plataforma/ui/internal/GeneradorImagenesMastil.h"

#include <QLinearGradient>
#include <QPainter>
#include <QPainterPath>

#include <algorithm>
#include <array>
#include <cmath>
#include <cstdint>

namespace ui {

namespace {

const QString kSufijoGrande = QStringLiteral("afinaciones");

// The result of parsing a name. The other fields count only when valido is true: a large capo, for
// instance, sets base and is still rejected.
struct Nombre {
    QString base;  // "mastil", "traste", "cuerda", "capo"
    int cuerda = 0;
    bool grande = false;
    bool valido = false;
};

// Strips the large suffix first, then matches what is left exactly. "cuerda3afinaciones" gives
// base "cuerda", cuerda 3 and grande true; "cuerda8" and "cuerda12" stay invalid.
Nombre analizar(const QString& nombre) {
    Nombre n;
    QString resto = nombre;
    if (resto.endsWith(kSufijoGrande)) {
        n.grande = true;
        resto.chop(kSufijoGrande.size());
    }
    if (resto == QLatin1String("mastil") || resto == QLatin1String("traste")) {
        n.base = resto;
        n.valido = true;
    } else if (resto == QLatin1String("capo")) {
        n.base = resto;
        n.valido = !n.grande;
    } else if (resto.size() == 7 && resto.startsWith(QLatin1String("cuerda"))) {
        // digitValue() returns -1 for a character that is not a digit, which the range check below
        // turns away.
        const int c = resto.at(6).digitValue();
        if (c >= 1 && c <= 7) {
            n.base = QStringLiteral("cuerda");
            n.cuerda = c;
            n.valido = true;
        }
    }
    return n;
}

// A small integer hash, so the wood grain looks irregular but never changes between runs.
double ruido(int i) {
    // Unsigned arithmetic wraps around by definition, where a signed product could overflow.
    std::uint32_t x = static_cast<std::uint32_t>(i) * 2654435761u;
    x ^= x >> 15;
    x *= 2246822519u;
    x ^= x >> 13;
    // The low 16 bits become a fraction from 0 to 1, both ends included.
    return (x & 0xffff) / 65535.0;
}

// Converts points to pixels: 38 by 200 at scale 2 makes a 76 by 400 image. The device pixel ratio
// then lets painters keep using points. Each side is at least one pixel, because a thin string at
// a small scale would round to zero and give a null image.
QImage lienzo(QSizeF puntos, double escala) {
    QImage img(qMax(1, qRound(puntos.width() * escala)), qMax(1, qRound(puntos.height() * escala)),
               QImage::Format_ARGB32_Premultiplied);
    img.setDevicePixelRatio(escala);
    // A new QImage holds undefined pixels until it is filled.
    img.fill(Qt::transparent);
    return img;
}

// Paints from back to front: wood, grain, edge shadows, headstock zone, nut. The nut spans 60 to
// 76 points from the left, or 90 to 114 on the large board; anything that must line up with it
// depends on these numbers.
void dibujarMastil(QPainter& p, QSizeF t, bool grande) {
    const double f = grande ? 1.5 : 1.0;
    const double inicioCejuela = 60 * f, anchoCejuela = 16 * f;
    const QRectF tabla(0, 0, t.width(), t.height());

    QLinearGradient madera(0, 0, 0, t.height());
    madera.setColorAt(0.0, QColor(58, 34, 22));
    madera.setColorAt(0.5, QColor(74, 44, 28));
    madera.setColorAt(1.0, QColor(54, 31, 20));
    p.fillRect(tabla, madera);

    // Grain: long thin streaks along the board, darker and lighter.
    p.setRenderHint(QPainter::Antialiasing, true);
    const int vetas = static_cast<int>(70 * f);
    // Each streak draws its values from fixed offsets of its index, so changing an offset or the
    // order of the formulas changes the picture, but never from one run to the next.
    for (int i = 0; i < vetas; ++i) {
        const double y = ruido(i * 3 + 1) * t.height();
        const double x0 = ruido(i * 3 + 2) * t.width() * 0.6;
        // A streak starts within the first 60% of the width and is 30% to 100% of it long; what
        // passes the right edge is clipped.
        const double largo = t.width() * (0.3 + 0.7 * ruido(i * 3 + 3));
        // Two streaks in three are dark; those whose index divides by three are light and fainter,
        // with alpha 40 to 80 against 70 to 130.
        const bool oscura = (i % 3) != 0;
        QColor c = oscura ? QColor(30, 16, 10, 70 + static_cast<int>(60 * ruido(i + 500)))
                          : QColor(110, 70, 45, 40 + static_cast<int>(40 * ruido(i + 900)));
        QPen pluma(c, (0.4 + 1.2 * ruido(i + 77)) * f);
        pluma.setCapStyle(Qt::RoundCap);
        p.setPen(pluma);
        QPainterPath veta;
        veta.moveTo(x0, y);
        const double onda = (ruido(i + 300) - 0.5) * 4 * f;
        // The control points lie on opposite sides of y, which bends the streak into a slight S of
        // at most 2 * f points either way.
        veta.cubicTo(x0 + largo / 3, y + onda, x0 + 2 * largo / 3, y - onda, x0 + largo, y + onda * 0.5);
        p.drawPath(veta);
    }

    // Binding shadow along both edges.
    QLinearGradient borde(0, 0, 0, t.height());
    borde.setColorAt(0.0, QColor(0, 0, 0, 110));
    borde.setColorAt(0.04, QColor(0, 0, 0, 0));
    borde.setColorAt(0.96, QColor(0, 0, 0, 0));
    borde.setColorAt(1.0, QColor(0, 0, 0, 110));
    p.fillRect(tabla, borde);

    // The open-string zone is the start of the headstock: darker, with a lacquer sheen.
    QLinearGradient cabeza(0, 0, inicioCejuela, 0);
    cabeza.setColorAt(0.0, QColor(20, 12, 8, 230));
    cabeza.setColorAt(1.0, QColor(36, 22, 14, 200));
    // The colours are partly transparent, so some of the grain painted earlier still shows
    // through.
    p.fillRect(QRectF(0, 0, inicioCejuela, t.height()), cabeza);

    // Bone nut.
    QLinearGradient hueso(inicioCejuela, 0, inicioCejuela + anchoCejuela, 0);
    hueso.setColorAt(0.0, QColor(196, 188, 164));
    hueso.setColorAt(0.35, QColor(242, 236, 216));
    hueso.setColorAt(1.0, QColor(206, 198, 174));
    p.fillRect(QRectF(inicioCejuela, 0, anchoCejuela, t.height()), hueso);
    // A thin translucent strip just past the nut reads as its shadow on the board.
    p.fillRect(QRectF(inicioCejuela + anchoCejuela, 0, 1.5 * f, t.height()), QColor(0, 0, 0, 90));
}

void dibujarTraste(QPainter& p, QSizeF t) {
    QLinearGradient metal(0, 0, t.width(), 0);
    metal.setColorAt(0.0, QColor(90, 90, 92));
    metal.setColorAt(0.35, QColor(232, 232, 236));
    metal.setColorAt(0.55, QColor(196, 196, 200));
    metal.setColorAt(1.0, QColor(70, 70, 72));
    p.fillRect(QRectF(0, 0, t.width(), t.height()), metal);
}

void dibujarCuerda(QPainter& p, QSizeF t, int cuerda) {
    // Strings 1 and 2 are plain steel; from 3 up they are wound and get the grooves below.
    const bool entorchada = cuerda >= 3;
    QLinearGradient g(0, 0, 0, t.height());
    if (entorchada) {
        g.setColorAt(0.0, QColor(120, 92, 52));
        g.setColorAt(0.4, QColor(230, 196, 132));
        g.setColorAt(1.0, QColor(96, 72, 40));
    } else {
        g.setColorAt(0.0, QColor(130, 130, 134));
        g.setColorAt(0.4, QColor(250, 250, 252));
        g.setColorAt(1.0, QColor(110, 110, 114));
    }
    p.fillRect(QRectF(0, 0, t.width(), t.height()), g);
    if (entorchada) {
        // The winding: fine slanted grooves along the whole string.
        p.setRenderHint(QPainter::Antialiasing, true);
        p.setPen(QPen(QColor(60, 42, 20, 150), 0.5));
        // The groove spacing grows with the string: 4.5 points high gives 2.025. The floor of 1
        // also keeps the loop moving forward whatever the height.
        const double paso = std::max(1.0, t.height() * 0.45);
        for (double x = 0; x < t.width(); x += paso)
            p.drawLine(QPointF(x, 0), QPointF(x + t.height() * 0.6, t.height()));
    }
}

void dibujarCapo(QPainter& p, QSizeF t) {
    p.setRenderHint(QPainter::Antialiasing, true);
    // Half a point of inset keeps the one-point outline wholly inside the picture.
    const QRectF r(0.5, 0.5, t.width() - 1, t.height() - 1);
    QLinearGradient goma(0, 0, t.width(), 0);
    goma.setColorAt(0.0, QColor(22, 22, 24));
    goma.setColorAt(0.3, QColor(70, 70, 74));
    goma.setColorAt(0.6, QColor(40, 40, 44));
    goma.setColorAt(1.0, QColor(14, 14, 16));
    p.setPen(QPen(QColor(0, 0, 0), 1));
    p.setBrush(goma);
    p.drawRoundedRect(r, t.width() * 0.3, t.width() * 0.3);
    // Metal clamp bar down the middle.
    QLinearGradient metal(0, 0, t.width(), 0);
    metal.setColorAt(0.0, QColor(120, 120, 126));
    metal.setColorAt(0.5, QColor(225, 225, 230));
    metal.setColorAt(1.0, QColor(110, 110, 116));
    p.setPen(Qt::NoPen);
    p.setBrush(metal);
    // On the 38-point capo the bar runs from x 11.4 to 26.6, with 4 points free above and below.
    p.drawRoundedRect(QRectF(t.width() * 0.3, 4, t.width() * 0.4, t.height() - 8), 3, 3);
}

}  // namespace

double GeneradorImagenesMastil::alturaCuerda(int cuerda, bool grande) {
    static constexpr std::array<double, 7> kEstandar{1.5, 2, 2.5, 3, 3.5, 4, 4.5};
    static constexpr std::array<double, 7> kGrande{2, 2.5, 3.5, 4.5, 5, 6, 6.5};
    // Indexes outside the tables take the nearest end, so 9 gives the height of the last string.
    const int i = std::clamp(cuerda, 0, 6);
    return grande ? kGrande[i] : kEstandar[i];
}

bool GeneradorImagenesMastil::conoce(const QString& nombre) {
    return analizar(nombre).valido;
}

// An unknown name gives an invalid size. A given length only ever stretches boards and strings:
// 1000 still yields 1774 for the standard board, while 3000 yields 3000.
QSizeF GeneradorImagenesMastil::tamano(const QString& nombre, double largo) {
    const Nombre n = analizar(nombre);
    if (!n.valido)
        return {};
    const double f = n.grande ? 1.5 : 1.0;
    const double largoPropio = n.grande ? 2661.0 : 1774.0;
    if (n.base == QLatin1String("mastil"))
        return {std::max(largoPropio, largo), 200 * f};
    if (n.base == QLatin1String("traste"))
        return {4 * f, 200 * f};
    if (n.base == QLatin1String("capo"))
        return {38, 200};
    // Names count strings from 1 and the height table from 0, hence the subtraction: string 3 of
    // the large set reads index 2, 3.5 points.
    return {std::max(largoPropio, largo), alturaCuerda(n.cuerda - 1, n.grande)};
}

// Returns a null image for an unknown name or a scale that is not positive, so callers need to
// check for it.
QImage GeneradorImagenesMastil::dibujar(const QString& nombre, double escala, double largo) {
    const Nombre n = analizar(nombre);
    if (!n.valido || escala <= 0)
        return {};
    const QSizeF t = tamano(nombre, largo);
    QImage img = lienzo(t, escala);
    QPainter p(&img);
    if (n.base == QLatin1String("mastil"))
        dibujarMastil(p, t, n.grande);
    else if (n.base == QLatin1String("traste"))
        dibujarTraste(p, t);
    else if (n.base == QLatin1String("capo"))
        dibujarCapo(p, t);
    else
        dibujarCuerda(p, t, n.cuerda);
    return img;
}

}  // namespace ui
