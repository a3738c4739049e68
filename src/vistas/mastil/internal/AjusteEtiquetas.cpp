#include "vistas/mastil/internal/AjusteEtiquetas.h"

#include <QFontMetricsF>
#include <QHash>

#include <algorithm>
#include <cmath>

#include "plataforma/ui/Fuentes.h"

namespace vistas::ajusteEtiquetas {

namespace {

// The top of a note label's frame above the note's centre for a size: the frame hangs 3 sizes tall,
// lowered by 12/14 of a size so that capitals sit on the centre (the frames of the neck's content).
double arribaNota(int s) {
    return -1.5 * s + std::floor(12.0 * s / 14.0);
}

std::vector<ElementoTexto::Tramo> tramosAfinacion(const QString& nombre, const QString& octava,
                                                  const QString& fuente, int s, bool conOctava,
                                                  double bajadaOctava) {
    std::vector<ElementoTexto::Tramo> t{{nombre, ui::Fuentes::fuente(fuente, s), {}, 0}};
    if (conOctava)
        t.push_back({octava, ui::Fuentes::fuente(fuente, tamanoOctava(s)), {}, -bajadaOctava});
    return t;
}

// A tuning label's ink about its circle's centre: its frame is turned about the point where the
// middle of the runs' box lands on the circle's centre.
bool cabeAfinacion(const std::vector<ElementoTexto::Tramo>& tramos, double radio) {
    double ascenso = 0;
    for (const auto& t : tramos)
        ascenso = std::max(ascenso, QFontMetricsF(t.fuente).ascent());
    const double alto = ElementoTexto::medir(tramos).height();
    return cabe(tinta(tramos).translated(0, ascenso - alto * 0.5), radio);
}

}  // namespace

QRectF tinta(const std::vector<ElementoTexto::Tramo>& tramos) {
    double ancho = 0;
    for (const auto& t : tramos)
        ancho += QFontMetricsF(t.fuente).horizontalAdvance(t.texto);
    double x = -ancho * 0.5;
    QRectF r;
    for (const auto& t : tramos) {
        // The multi-face metrics measure each glyph in the face that draws it: Inter's letters,
        // DejaVu's signs, the CJK face's kana.
        const QFontMetricsF fm(t.fuente);
        const QRectF g = fm.tightBoundingRect(t.texto);
        if (!g.isEmpty())
            r |= g.translated(x, -t.desplazamientoLineaBase);
        x += fm.horizontalAdvance(t.texto);
    }
    return r;
}

bool cabe(const QRectF& t, double radio) {
    if (t.isEmpty())
        return true;
    const double r = radio - kHolguraBorde;
    const double dx = std::max(std::abs(t.left()), std::abs(t.right()));
    const double dy = std::max(std::abs(t.top()), std::abs(t.bottom()));
    return dx * dx + dy * dy <= r * r;
}

int tamanoNota(const QString& texto, const QString& fuente, int tamano, double radio) {
    if (texto.isEmpty() || tamano <= kTamanoMinimo)
        return tamano;
    // The neck shows the same dozen names at every fret, again on every change.
    static QHash<QString, int> cache;
    const QString clave = texto + QLatin1Char('|') + fuente + QLatin1Char('|') + QString::number(tamano) +
                          QLatin1Char('|') + QString::number(radio);
    if (auto it = cache.constFind(clave); it != cache.constEnd())
        return *it;
    int s = tamano;
    for (; s > kTamanoMinimo; --s) {
        const QFont f = ui::Fuentes::fuente(fuente, s);
        const double lineaBase = arribaNota(s) + QFontMetricsF(f).ascent();
        if (cabe(tinta({{texto, f, {}, 0}}).translated(0, lineaBase), radio))
            break;
    }
    if (cache.size() > 4000)
        cache.clear();
    cache.insert(clave, s);
    return s;
}

int tamanoOctava(int tamano) {
    return static_cast<int>(std::floor(2.0 * tamano / 3.0));
}

Afinacion tamanoAfinacion(const QString& nombre, const QString& octava, const QString& fuente, int tamano,
                          double radio, double bajadaOctava) {
    for (bool conOctava : {true, false}) {
        if (!conOctava && octava.isEmpty())
            break;
        for (int s = tamano; s >= std::min(tamano, kTamanoMinimo); --s)
            if (cabeAfinacion(tramosAfinacion(nombre, octava, fuente, s, conOctava, bajadaOctava), radio))
                return {s, conOctava};
    }
    // Nothing fits: the name alone at the smallest size, read if cramped.
    return {std::min(tamano, kTamanoMinimo), false};
}

}  // namespace vistas::ajusteEtiquetas
