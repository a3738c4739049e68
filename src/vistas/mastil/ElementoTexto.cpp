#include "vistas/mastil/ElementoTexto.h"

#include <QFontMetricsF>
#include <QHash>
#include <QPainter>
#include <QPixmap>

#include <algorithm>
#include <cmath>

namespace vistas {

ElementoTexto::ElementoTexto(QGraphicsItem* padre) : QGraphicsItem(padre) {}

void ElementoTexto::fijarMarco(const QRectF& marco) {
    if (marco == marco_)
        return;
    prepareGeometryChange();
    marco_ = marco;
    clave_.clear();
    actualizarTransformacion();
}

void ElementoTexto::fijarTexto(const QString& texto, const QFont& fuente, const QColor& color) {
    fijarTramos({Tramo{texto, fuente, color, 0}});
}

void ElementoTexto::fijarTramos(std::vector<Tramo> tramos) {
    // A neck full of labels is refreshed on every request and most labels keep their text.
    auto iguales = [](const Tramo& a, const Tramo& b) {
        return a.texto == b.texto && a.fuente == b.fuente && a.color == b.color &&
               a.desplazamientoLineaBase == b.desplazamientoLineaBase;
    };
    if (std::equal(tramos.begin(), tramos.end(), tramos_.begin(), tramos_.end(), iguales))
        return;
    tramos_ = std::move(tramos);
    clave_.clear();
    update();
}

void ElementoTexto::fijarTransformacionCentro(const QTransform& lineal, QPointF desplazamiento) {
    lineal_ = lineal;
    desplazamiento_ = desplazamiento;
    actualizarTransformacion();
}

void ElementoTexto::actualizarTransformacion() {
    const QPointF c = marco_.center();
    setTransform(QTransform::fromTranslate(-c.x(), -c.y()) * lineal_ *
                 QTransform::fromTranslate(c.x() + desplazamiento_.x(), c.y() + desplazamiento_.y()));
}

QString ElementoTexto::texto() const {
    QString r;
    for (const Tramo& t : tramos_)
        r += t.texto;
    return r;
}

QColor ElementoTexto::color() const {
    return tramos_.empty() ? QColor() : tramos_.front().color;
}

double ElementoTexto::tamanoFuente() const {
    return tramos_.empty() ? 0 : tramos_.front().fuente.pixelSize();
}

QSizeF ElementoTexto::medir(const std::vector<Tramo>& tramos) {
    double ancho = 0, alto = 0;
    for (const Tramo& t : tramos) {
        const QFontMetricsF fm(t.fuente);
        ancho += fm.horizontalAdvance(t.texto);
        alto = std::max(alto, fm.height() + std::abs(t.desplazamientoLineaBase));
    }
    return {std::ceil(ancho), std::ceil(alto)};
}

QRectF ElementoTexto::boundingRect() const {
    return marco_;
}

void ElementoTexto::dibujar(QPainter* p, const QRectF& marco) const {
    double ancho = 0, ascenso = 0;
    std::vector<double> anchos;
    for (const Tramo& t : tramos_) {
        const QFontMetricsF fm(t.fuente);
        anchos.push_back(fm.horizontalAdvance(t.texto));
        ancho += anchos.back();
        ascenso = std::max(ascenso, fm.ascent());
    }
    double x = marco.center().x() - ancho * 0.5;
    const double lineaBase = marco.top() + ascenso;
    for (std::size_t i = 0; i < tramos_.size(); ++i) {
        const QFontMetricsF fm(tramos_[i].fuente);
        p->setFont(tramos_[i].fuente);
        p->setPen(tramos_[i].color);
        const double arriba = lineaBase - tramos_[i].desplazamientoLineaBase - fm.ascent();
        // Plain text always: a user's tuning name must never be read as markup. Laid out only
        // here, when a look is drawn for the first time.
        QStaticText s(tramos_[i].texto);
        s.setTextFormat(Qt::PlainText);
        s.prepare(QTransform(), tramos_[i].fuente);
        p->drawStaticText(QPointF(x, arriba), s);
        x += anchos[i];
    }
}

void ElementoTexto::paint(QPainter* p, const QStyleOptionGraphicsItem*, QWidget*) {
    if (tramos_.empty() || marco_.isEmpty() || texto().isEmpty())
        return;
    // Labels repeat (the same note names all along the neck): each look is drawn once into a
    // picture at the device's scale and blitted, as a text layer keeps its contents.
    const double escala = std::max(1.0, p->device()->devicePixelRatioF());
    if (clave_.isEmpty()) {
        clave_ = QStringLiteral("%1x%2").arg(marco_.width()).arg(marco_.height());
        for (const Tramo& t : tramos_)
            clave_ += QLatin1Char('|') + t.texto + QLatin1Char('|') + t.fuente.key() + QLatin1Char('|') +
                      QString::number(t.color.rgba()) + QLatin1Char('|') +
                      QString::number(t.desplazamientoLineaBase);
    }
    const QString clave = clave_ + QLatin1Char('@') + QString::number(escala);
    struct Recorte {
        QPixmap imagen;
        QPointF origen;  // top-left of the inked part inside the frame, in points
    };
    static QHash<QString, Recorte> cache;
    auto it = cache.constFind(clave);
    if (it == cache.constEnd()) {
        QImage img(qCeil(marco_.width() * escala), qCeil(marco_.height() * escala),
                   QImage::Format_ARGB32_Premultiplied);
        img.setDevicePixelRatio(escala);
        img.fill(Qt::transparent);
        QPainter q(&img);
        q.setRenderHint(QPainter::TextAntialiasing);
        dibujar(&q, QRectF(QPointF(0, 0), marco_.size()));
        q.end();
        // Only the inked pixels are kept: a label's frame is mostly empty, and blitting less is
        // what keeps a neck full of notes cheap to scroll.
        int x0 = img.width(), y0 = img.height(), x1 = -1, y1 = -1;
        for (int y = 0; y < img.height(); ++y) {
            const QRgb* fila = reinterpret_cast<const QRgb*>(img.constScanLine(y));
            for (int x = 0; x < img.width(); ++x)
                if (qAlpha(fila[x]) != 0) {
                    x0 = std::min(x0, x);
                    x1 = std::max(x1, x);
                    y0 = std::min(y0, y);
                    y1 = std::max(y1, y);
                }
        }
        Recorte r;
        if (x1 >= 0) {
            QImage parte = img.copy(x0, y0, x1 - x0 + 1, y1 - y0 + 1);
            parte.setDevicePixelRatio(escala);
            r.imagen = QPixmap::fromImage(parte);
            r.imagen.setDevicePixelRatio(escala);
            r.origen = QPointF(x0 / escala, y0 / escala);
        }
        if (cache.size() > 2000)
            cache.clear();
        it = cache.insert(clave, r);
    }
    if (!it->imagen.isNull())
        p->drawPixmap(marco_.topLeft() + it->origen, it->imagen);
}

}  // namespace vistas
