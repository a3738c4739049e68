#pragma once

// Which string and fret a note is drawn on, read from the picture as a guitarist reads a neck, not from
// the neck's own placing. A neck lying along the screen has its highest string as the top line for
// either hand, its frets rising to the right for a right-handed player and to the left for a
// left-handed one; the tuner's neck stands with its nut at the top and its highest string as the
// rightmost line for a right-handed player, the leftmost for a left-handed one (a guitar held up
// before its player, or its mirror). Each note circle drawn lies on a line whose string, at the fret
// the circle lies in, sounds the note the circle stands for.
#include <QGraphicsView>

#include <algorithm>
#include <cmath>
#include <sstream>
#include <string>
#include <vector>

#include "guitarra/Dudavura.h"
#include "guitarra/RegistroPosicionAcorde.h"
#include "vistas/mastil/BusquedaMastil.h"
#include "vistas/mastil/ElementoCirculo.h"
#include "vistas/mastil/ElementoCuerda.h"
#include "vistas/mastil/ElementoTexto.h"
#include "vistas/mastil/MastilDudavuraView.h"
#include "vistas/mastil/ModoMastil.h"

namespace comun::cuerdas {

// A point of an item as it lands in the view's viewport, through every mirror and turn above it.
inline QPointF enPantalla(const QGraphicsItem* it, const QGraphicsView& v, QPointF p) {
    return it->deviceTransform(v.viewportTransform()).map(p);
}
inline bool seVe(const QGraphicsItem* it) {
    return it && it->isVisible() && it->effectiveOpacity() > 0;
}

// The neck as the eye finds it: where each string's line lies across the screen, by the rule above
// for the hand, and where each fret wire lies along it.
class NeckEnPantalla {
  public:
    NeckEnPantalla(const vistas::MastilDudavuraView& m, const guitarra::Dudavura& g, const char* quien)
        : m_(m), g_(g), quien_(quien), grande_(m.esCuelloGrande()), zurdo_(g.modoZurdo()) {
        n_ = std::min(g.numeroCuerdas(), 7);
        std::vector<std::pair<double, int>> lineas;  // across the screen, the neck's own index
        for (int i = 0; i < n_; ++i) {
            const auto* c = m.cuerda(i);
            if (!c || !c->isVisible()) {
                f_ << quien_ << " neck draws no line for string " << i << "; ";
                continue;
            }
            lineas.push_back({traves(enPantalla(c, m, c->banda().center())), i});
        }
        std::sort(lineas.begin(), lineas.end());
        // The string each line is, by the rule: top to bottom on a lying neck; on a standing one,
        // right to left for the right hand and left to right for the left.
        const bool alReves = grande_ && !zurdo_;
        for (std::size_t r = 0; r < lineas.size(); ++r) {
            const int cuerda = alReves ? static_cast<int>(lineas.size() - 1 - r) : static_cast<int>(r);
            lineas_.push_back({lineas[r].first, cuerda});
            if (lineas[r].second != cuerda)
                f_ << quien_ << " neck draws string " << lineas[r].second << "'s line where string " << cuerda
                   << "'s lies for a " << (zurdo_ ? "left" : "right") << "-handed player; ";
        }
        // Frets rise away from the nut: rightward for the right hand, leftward for the left on a lying
        // neck, downward on a standing one.
        for (int t = 0; t < 25; ++t) {
            const auto* w = m.traste(t);
            alambres_.push_back(w ? a_lo_largo(enPantalla(w, m, w->boundingRect().center())) : 0.0);
        }
        const double sentido = grande_ || !zurdo_ ? 1.0 : -1.0;
        if ((alambres_[12] - alambres_[1]) * sentido <= 0)
            f_ << quien_ << " neck's frets rise the other way than a " << (zurdo_ ? "left" : "right")
               << "-handed player's; ";
        sentido_ = sentido;
    }

    // The circle `c` stands for string `cuerda` at fret `traste`: it lies on a line whose string sounds
    // that note at the fret it lies in (a barre's capsule: that string's line lies under it).
    void nota(const vistas::ElementoCirculo* c, int cuerda, int traste, const char* que) {
        if (!seVe(c) || lineas_.empty() || cuerda < 0 || cuerda >= n_ || traste < 0 || traste > 24)
            return;
        const QRectF marco = c->marco();
        const QPointF centro = enPantalla(c, m_, marco.center());
        if (marco.height() > marco.width() + 1 || marco.width() > marco.height() + 1) {
            // A capsule runs across the strings it holds down.
            const QTransform t = c->deviceTransform(m_.viewportTransform());
            const QRectF r = t.mapRect(marco);
            const double lo = grande_ ? r.left() : r.top(), hi = grande_ ? r.right() : r.bottom();
            for (const auto& [a, s] : lineas_)
                if (s == cuerda && (a < lo - 0.5 || a > hi + 0.5))
                    f_ << quien_ << " neck's barre for string " << cuerda << " at fret " << traste
                       << " does not lie over that string's line; ";
            return;
        }
        const double a = traves(centro);
        const auto cerca = std::min_element(
            lineas_.begin(), lineas_.end(),
            [&](const auto& x, const auto& y) { return std::abs(x.first - a) < std::abs(y.first - a); });
        const int enLinea = cerca->second;
        const int trasteVisto = trasteEn(a_lo_largo(centro), traste);
        const int debe = g_.obtenerNotaEnTraste(traste, cuerda),
                  debeOctava = g_.obtenerOctavaEnTraste(traste, cuerda);
        const int visto = g_.obtenerNotaEnTraste(trasteVisto, enLinea),
                  vistoOctava = g_.obtenerOctavaEnTraste(trasteVisto, enLinea);
        if (visto != debe || vistoOctava != debeOctava)
            f_ << quien_ << " neck draws " << que << " of string " << cuerda << " at fret " << traste
               << " (pitch " << debe << ", octave " << debeOctava << ") on the line of string " << enLinea
               << " at fret " << trasteVisto << " (pitch " << visto << ", octave " << vistoOctava
               << ") for a " << (zurdo_ ? "left" : "right") << "-handed player; ";
    }
    // A name of string `cuerda` lies on that string's line.
    void nombre(const vistas::ElementoTexto* e, int cuerda) {
        if (!seVe(e) || e->texto().isEmpty() || lineas_.empty())
            return;
        const double a = traves(enPantalla(e, m_, e->boundingRect().center()));
        const auto cerca = std::min_element(
            lineas_.begin(), lineas_.end(),
            [&](const auto& x, const auto& y) { return std::abs(x.first - a) < std::abs(y.first - a); });
        if (cerca->second != cuerda)
            f_ << quien_ << " neck writes string " << cuerda << "'s name \"" << e->texto().toStdString()
               << "\" on the line of string " << cerca->second << " for a " << (zurdo_ ? "left" : "right")
               << "-handed player; ";
    }

    std::string fallos() const { return f_.str(); }

  private:
    double traves(QPointF p) const { return grande_ ? p.x() : p.y(); }
    double a_lo_largo(QPointF p) const { return grande_ ? p.y() : p.x(); }
    // The fret a point along the neck lies in: past wire t-1 and before wire t. A note at the capo's
    // fret is drawn just before the capo and an open one at the nut, so those two are taken as meant.
    int trasteEn(double x, int meant) const {
        const int capo = g_.capoEnTraste();
        if (meant == 0 || (capo >= 1 && meant == capo))
            return meant;
        for (int t = 1; t < 25; ++t)
            if ((x - alambres_[t - 1]) * sentido_ > 0 && (alambres_[t] - x) * sentido_ > 0)
                return t;
        return meant;
    }

    const vistas::MastilDudavuraView& m_;
    const guitarra::Dudavura& g_;
    const char* quien_;
    bool grande_, zurdo_;
    int n_ = 0;
    double sentido_ = 1;
    std::vector<std::pair<double, int>> lineas_;  // across the screen, the string by the rule
    std::vector<double> alambres_;                // along the neck, wires 0-24
    std::ostringstream f_;
};

// Every note circle and string name a neck shows, read against the strings its lines are by the rule:
// the voicing on view (or the chord search's tapped frets), every note of a scale or arpeggio (shown
// or searched), and the tuner's strings.
inline std::string enSuCuerda(const vistas::MastilDudavuraView& m, const guitarra::Dudavura& g,
                              const char* quien) {
    NeckEnPantalla neck(m, g, quien);
    const int n = std::min(g.numeroCuerdas(), 7);
    const guitarra::RegistroPosicionAcorde* p = m.posicionAcordeMostrandose();
    const bool busqueda = m.modoMastil() == vistas::modoMastilBusquedaAcorde;
    for (int k = 0; k < n; ++k) {
        const int t = p          ? p->arrayCuerdasTrastes[k]
                      : busqueda ? vistas::trastesBusquedaAcorde[static_cast<std::size_t>(k)]
                                 : -1;
        neck.nota(m.circuloAcorde(k), k, t, "the note");
        for (int f = 0; f < 25; ++f)
            neck.nota(m.circuloArpegioOEscala(k, f), k, f, "the note");
        neck.nota(m.circuloAfinacion(k), k, 0, "the open string");
        neck.nombre(m.textoAfinacion(k), k);
    }
    return neck.fallos();
}

}  // namespace comun::cuerdas
