#include "Cobertura.h"
#include "RegistroPintura.h"

#include <QAbstractButton>
#include <QAbstractScrollArea>
#include <QApplication>
#include <QFile>
#include <QFontMetricsF>
#include <QGraphicsEllipseItem>
#include <QGraphicsRectItem>
#include <QGraphicsScene>
#include <QGraphicsView>
#include <QHash>
#include <QImage>
#include <QPainterPath>
#include <QRegularExpression>
#include <QSet>
#include <QWidget>

#include <algorithm>
#include <cmath>

#include "plataforma/ui/ScrollView.h"
#include "plataforma/ui/TablaView.h"
#include "vistas/mastil/ElementoCirculo.h"
#include "vistas/mastil/ElementoCuerda.h"
#include "vistas/mastil/ElementoTexto.h"
#include "vistas/notacion/DiagramaPosicionAcordeView.h"
#include "vistas/notacion/ListaCapas.h"
#include "vistas/notacion/PentagramaEscalaView.h"
#include "vistas/notacion/PentagramaView.h"
#include "vistas/notacion/TabPosicionView.h"

namespace galeria {
namespace {

QRectF marcoEn(const QWidget* w, const QWidget& raiz) {
    return QRectF(QPointF(w->mapTo(&raiz, QPoint(0, 0))), QSizeF(w->size()));
}

// A shadow cast around a panel reaches softly past it, and past the window's edge with it.
bool esDecoracion(const QWidget* w) {
    const QString c = QString::fromLatin1(w->metaObject()->className());
    return c.contains(QLatin1String("Sombra"));
}

// What must show of a button's text for a finger to aim at it, in points.
constexpr double kDedoMinimo = 4;

// An open popover or picker takes the taps around it, to close, by design.
bool esSelectorAbierto(const QWidget* w) {
    for (const QWidget* p = w; p; p = p->parentWidget()) {
        const QString c = QString::fromLatin1(p->metaObject()->className());
        if (c.endsWith(QLatin1String("PopoverView")) || c.endsWith(QLatin1String("SelectorRuedas")))
            return true;
    }
    return false;
}

// A table's section header pinned at its top: the rows scroll under it by design.
bool esCabeceraFija(const QWidget* w) {
    for (const QWidget* t = w; t; t = t->parentWidget())
        if (auto* tabla = qobject_cast<const ui::TablaView*>(t)) {
            for (const QWidget* c = w; c && c != tabla; c = c->parentWidget())
                for (int s = 0; s < 64; ++s)
                    if (tabla->cabeceraEnSeccion(s) == c)
                        return true;
            return false;
        }
    return false;
}

// A scrolled area's window on its content: it cuts what it scrolls.
bool esVisor(const QWidget* w) {
    if (qobject_cast<const ui::ScrollView*>(w))
        return true;
    const auto* area = qobject_cast<const QAbstractScrollArea*>(w->parentWidget());
    return area && area->viewport() == w;
}

// What the reader is told a widget is: its class, and its name when it has one. A scrolled area's
// viewport is named after its area.
QString nombre(const QWidget* w) {
    if (!w)
        return QStringLiteral("?");
    if (esVisor(w) && qobject_cast<const QAbstractScrollArea*>(w->parentWidget()))
        return nombre(w->parentWidget());
    QString n = QString::fromLatin1(w->metaObject()->className());
    n = n.mid(n.lastIndexOf(QLatin1Char(':')) + 1);
    if (!w->objectName().isEmpty())
        n += QLatin1Char('#') + w->objectName();
    return n;
}

QString citado(const QString& texto) {
    QString t = texto.simplified();
    if (t.size() > 40)
        t = t.left(39) + QChar(0x2026);
    return QLatin1Char('"') + t + QLatin1Char('"');
}

bool contiene(const QRectF& caja, const QRectF& r) {
    return r.left() >= caja.left() - kTolerancia && r.top() >= caja.top() - kTolerancia &&
           r.right() <= caja.right() + kTolerancia && r.bottom() <= caja.bottom() + kTolerancia;
}

bool esAncestro(const QWidget* a, const QWidget* w) {
    for (const QWidget* p = w; p; p = p->parentWidget())
        if (p == a)
            return true;
    return false;
}

// An overlay's backdrop or a page: a drawing over at least this share of the window hides by design
// whatever lies beneath it.
constexpr double kParteCapa = 0.25;

// A widget drawn over a text inside a layer as large as the text's whole branch below their common
// ancestor: a page or a presented screen over the one beneath, which is not meant to show.
bool esPaginaSobre(const QWidget* v, const QWidget* w, const QWidget& raiz) {
    if (!v || !w || esAncestro(w, v) || esAncestro(v, w))
        return false;
    const QWidget* rama = w;
    while (rama->parentWidget() && !esAncestro(rama->parentWidget(), v))
        rama = rama->parentWidget();
    const QWidget* comun = rama->parentWidget();
    const QRectF marcoRama = marcoEn(rama, raiz);
    for (const QWidget* c = v; c && c != comun; c = c->parentWidget())
        if (contiene(marcoEn(c, raiz), marcoRama))
            return true;
    return false;
}

struct TextoVisto {
    QWidget* widget;  // the widget whose paint drew it (a view's viewport for its scene)
    QString que;
    QString texto;
    QRectF marco;
    std::size_t despuesDe;  // drawings recorded from this index on lie above it
    std::size_t indice;     // its own drawing, for a recorded text; SIZE_MAX otherwise
};

class Comprobacion {
  public:
    Comprobacion(QWidget& raiz, MotorRegistro& motor, const Atribucion& atribucion)
        : raiz_(raiz), motor_(motor), atribucion_(atribucion) {}

    std::vector<Hallazgo> hallazgos;

    // What of a widget can show: its rectangle within every ancestor's, in window coordinates.
    QRectF visibleDe(const QWidget* w) {
        if (auto it = visibles_.constFind(w); it != visibles_.constEnd())
            return *it;
        QRectF r = marcoEn(w, raiz_);
        for (const QWidget* p = w->parentWidget(); p && r.isValid(); p = p->parentWidget()) {
            r &= marcoEn(p, raiz_);
            if (p == &raiz_)
                break;
        }
        visibles_.insert(w, r);
        return r;
    }

    // Every drawing is clipped to what its widget shows.
    void recortarTrazos() {
        for (Trazo& t : motor_.trazos)
            if (t.widget)
                t.visible = t.marco & visibleDe(t.widget);
    }

    void textosDibujados() {
        const auto& trazos = motor_.trazos;
        for (std::size_t i = 0; i < trazos.size(); ++i) {
            const Trazo& t = trazos[i];
            if (!t.esTexto || !t.widget)
                continue;
            TextoVisto v{
                t.widget, nombre(t.widget) + QLatin1Char(' ') + citado(t.texto), t.texto, t.marco, i + 1, i};
            if (bajoCapa(v))
                continue;
            cortado(v);
            elidido(v);
            cubiertoPorDibujos(v);
            alcanzable(v);
        }
    }

    // A button's text is where a finger taps it: the widget there must be the button or inside it.
    void alcanzable(const TextoVisto& v) {
        auto* boton = qobject_cast<QAbstractButton*>(v.widget);
        const QRectF visto = v.marco & visibleDe(v.widget);
        if (!boton || visto.isEmpty() || !boton->isEnabled())
            return;
        if (visto.width() < kDedoMinimo || visto.height() < kDedoMinimo)
            return;
        QWidget* tocado = raiz_.childAt(visto.center().toPoint());
        if (!tocado || esAncestro(boton, tocado) || esSelectorAbierto(tocado))
            return;
        hallazgos.push_back({Hallazgo::Tipo::Cubierto, v.que, v.marco,
                             nombre(tocado) + QStringLiteral(" takes the tap"), marcoEn(tocado, raiz_)});
    }

    void vistasConEscena() {
        for (auto* vista : raiz_.findChildren<QGraphicsView*>()) {
            if (!vista->isVisibleTo(&raiz_) || !vista->scene())
                continue;
            QWidget* visor = vista->viewport();
            const auto tramo = atribucion_.tramos.value(visor);
            const QList<QGraphicsItem*> items = vista->scene()->items(Qt::AscendingOrder);
            for (int i = 0; i < items.size(); ++i) {
                auto* texto = dynamic_cast<vistas::ElementoTexto*>(items[i]);
                if (!texto || !visible(texto) || texto->texto().trimmed().isEmpty())
                    continue;
                const QPolygonF enEscena = texto->mapToScene(tintaElemento(*texto));
                const QRectF marco = enVentana(*vista, enEscena.boundingRect());
                // What the neck scrolls out of view is not read.
                if (!solapan(marco, visibleDe(visor)))
                    continue;
                TextoVisto v{visor,          nombre(vista) + QLatin1Char(' ') + citado(texto->texto()),
                             texto->texto(), marco,
                             tramo.hasta,    SIZE_MAX};
                cubiertoPorDibujos(v);
                // One finding for each kind of item over the text.
                QSet<QString> vistos;
                for (int j = i + 1; j < items.size(); ++j) {
                    QGraphicsItem* encima = items[j];
                    if (!cubre(encima) || encima->isAncestorOf(texto) || vistos.contains(nombreItem(*encima)))
                        continue;
                    QPainterPath forma = encima->mapToScene(formaDe(*encima));
                    QPainterPath propio;
                    propio.addPolygon(enEscena);
                    const QRectF comun = forma.intersected(propio).boundingRect();
                    if (comun.width() <= kTolerancia || comun.height() <= kTolerancia)
                        continue;
                    vistos.insert(nombreItem(*encima));
                    anotar(Hallazgo::Tipo::Cubierto, v,
                           nombre(vista) + QLatin1Char(' ') + nombreItem(*encima),
                           enVentana(*vista, forma.boundingRect()));
                }
            }
        }
    }

    void vistasConCapas() {
        for (auto* w : raiz_.findChildren<QWidget*>()) {
            if (!w->isVisibleTo(&raiz_))
                continue;
            const vistas::ListaCapas* capas = nullptr;
            if (auto* d = dynamic_cast<vistas::DiagramaPosicionAcordeView*>(w))
                capas = &d->capas();
            else if (auto* p = dynamic_cast<vistas::PentagramaEscalaView*>(w))
                capas = &p->capas();
            else if (auto* p2 = dynamic_cast<vistas::PentagramaView*>(w))
                capas = &p2->capas();
            else if (auto* t = dynamic_cast<vistas::TabPosicionView*>(w))
                capas = &t->capas();
            if (!capas)
                continue;
            const auto tramo = atribucion_.tramos.value(w);
            const QRectF origen = marcoEn(w, raiz_);
            // A layer's picture stretched to its frame; what it shows is its opaque part.
            const auto tinta = [&](const vistas::CapaImagen& c) {
                const QImage im = c.imagen.toImage();
                const QRectF o = parteOpaca(im, c.imagen.cacheKey());
                if (im.isNull() || o.isEmpty())
                    return QRectF();
                const double ex = c.marco.width() / im.width(), ey = c.marco.height() / im.height();
                return QRectF(c.marco.x() + o.x() * ex, c.marco.y() + o.y() * ey, o.width() * ex,
                              o.height() * ey)
                    .translated(origen.topLeft());
            };
            const auto& todas = capas->todas();
            const bool grafico = dynamic_cast<vistas::DiagramaPosicionAcordeView*>(w) != nullptr;
            for (std::size_t i = 0; i < todas.size(); ++i) {
                const auto& c = todas[i];
                // A chart's marks are read as its texts are: a finger's circle or a string's cross
                // cut by the chart's box is as unreadable as a cut name.
                if (grafico && !c.oculta && c.texto.trimmed().isEmpty()) {
                    const QRectF marco = tinta(c);
                    if (!marco.isEmpty()) {
                        const QString que = nombre(w) + QLatin1Char(' ') + c.rol + QLatin1Char(' ') +
                                            QString::number(c.indice);
                        TextoVisto v{w, que, QString(), marco, tramo.hasta, SIZE_MAX};
                        if (!bajoCapa(v))
                            cortado(v);
                    }
                }
                if (c.oculta || c.texto.trimmed().isEmpty())
                    continue;
                const QRectF marco = tinta(c);
                if (marco.isEmpty())
                    continue;
                TextoVisto v{
                    w,           nombre(w) + QLatin1Char(' ') + c.rol + QLatin1Char(' ') + citado(c.texto),
                    c.texto,     marco,
                    tramo.hasta, SIZE_MAX};
                if (bajoCapa(v))
                    continue;
                cortado(v);
                cubiertoPorDibujos(v);
                for (std::size_t j = i + 1; j < todas.size(); ++j) {
                    const auto& e = todas[j];
                    if (e.oculta || e.imagen.isNull())
                        continue;
                    // Two pictures that take turns on one spot are never seen together.
                    if (c.parpadeo != vistas::Parpadeo::Ninguno && e.parpadeo != vistas::Parpadeo::Ninguno &&
                        c.parpadeo != e.parpadeo)
                        continue;
                    const QRectF m = tinta(e);
                    if (solapan(v.marco, m))
                        anotar(Hallazgo::Tipo::Cubierto, v,
                               nombre(w) + QLatin1Char(' ') + e.rol +
                                   (e.texto.isEmpty() ? QString() : QLatin1Char(' ') + citado(e.texto)),
                               m);
                }
            }
        }
    }

    // What a widget draws reaching past the window's edge; a scrolled area's content is judged by
    // what its viewport shows, and a widget whose parent reaches out is told once, with its parent.
    void fueraDeLaVentana() {
        const QRectF ventana(QPointF(0, 0), QSizeF(raiz_.size()));
        QHash<const QWidget*, QRectF> dibujado;
        for (const Trazo& t : motor_.trazos) {
            if (!t.widget)
                continue;
            QRectF r = t.marco;
            for (const QWidget* p = t.widget; p && p != &raiz_ && r.isValid(); p = p->parentWidget())
                if (esVisor(p))
                    r &= marcoEn(p, raiz_);
            if (r.isValid() && !r.isEmpty())
                dibujado[t.widget] |= r;
        }
        QSet<const QWidget*> fuera;
        for (auto* w : raiz_.findChildren<QWidget*>()) {
            const QRectF d = dibujado.value(w);
            if (d.isEmpty() || contiene(ventana, d) || esDecoracion(w))
                continue;
            fuera.insert(w);
        }
        for (const QWidget* w : fuera) {
            bool padreFuera = false;
            for (const QWidget* p = w->parentWidget(); p && !padreFuera; p = p->parentWidget())
                padreFuera = fuera.contains(p);
            if (!padreFuera)
                hallazgos.push_back(
                    {Hallazgo::Tipo::Fuera, nombre(w), dibujado.value(w), QStringLiteral("window"), ventana});
        }
    }

  private:
    static bool visible(const QGraphicsItem* i) {
        return i->isVisible() && i->effectiveOpacity() >= kOpacidadMinima;
    }

    // The ink of a scene text in its own coordinates, laid out as the text item lays it out.
    static QPolygonF tintaElemento(const vistas::ElementoTexto& t) {
        double ancho = 0, ascenso = 0;
        for (const auto& tr : t.tramos()) {
            const QFontMetricsF fm(tr.fuente);
            ancho += fm.horizontalAdvance(tr.texto);
            ascenso = std::max(ascenso, fm.ascent());
        }
        double x = t.marco().center().x() - ancho * 0.5;
        const double lineaBase = t.marco().top() + ascenso;
        QRectF tinta;
        for (const auto& tr : t.tramos()) {
            const QFontMetricsF fm(tr.fuente);
            tinta |= fm.tightBoundingRect(tr.texto).translated(x, lineaBase - tr.desplazamientoLineaBase);
            x += fm.horizontalAdvance(tr.texto);
        }
        return QPolygonF(tinta);
    }

    // What in a scene may lie over a text: note circles and barres, texts, strings, the fret
    // marks; groups and the board's pictures beneath everything do not count.
    static bool cubre(const QGraphicsItem* i) {
        if (!visible(i))
            return false;
        if (dynamic_cast<const vistas::ElementoCirculo*>(i) || dynamic_cast<const vistas::ElementoCuerda*>(i))
            return true;
        if (auto* t = dynamic_cast<const vistas::ElementoTexto*>(i))
            return !t->texto().trimmed().isEmpty();
        if (auto* e = dynamic_cast<const QAbstractGraphicsShapeItem*>(i))
            return alfaPincel(e->brush()) >= kOpacidadMinima;
        return false;
    }

    static QPainterPath formaDe(const QGraphicsItem& i) {
        QPainterPath p;
        if (auto* c = dynamic_cast<const vistas::ElementoCirculo*>(&i)) {
            p.addRoundedRect(c->marco(), c->radioEsquina(), c->radioEsquina());
            return p;
        }
        if (auto* t = dynamic_cast<const vistas::ElementoTexto*>(&i)) {
            p.addPolygon(tintaElemento(*t));
            return p;
        }
        // A string's shadow falls softly across the neck; its line is its picture.
        if (auto* c = dynamic_cast<const vistas::ElementoCuerda*>(&i)) {
            p.addRect(c->marcoImagen());
            return p;
        }
        return i.shape();
    }

    static QString nombreItem(const QGraphicsItem& i) {
        if (auto* t = dynamic_cast<const vistas::ElementoTexto*>(&i))
            return QStringLiteral("text ") + citado(t->texto());
        if (dynamic_cast<const vistas::ElementoCirculo*>(&i))
            return QStringLiteral("circle");
        if (dynamic_cast<const vistas::ElementoCuerda*>(&i))
            return QStringLiteral("string");
        return QStringLiteral("mark");
    }

    QRectF enVentana(const QGraphicsView& vista, const QRectF& enEscena) const {
        const QPolygon p = vista.mapFromScene(enEscena);
        return QRectF(p.boundingRect()).translated(marcoEn(vista.viewport(), raiz_).topLeft());
    }

    void anotar(Hallazgo::Tipo tipo, const TextoVisto& v, const QString& sobre, const QRectF& marcoSobre) {
        hallazgos.push_back({tipo, v.que, v.marco, sobre, marcoSobre});
    }

    // Its ink leaves its widget or an ancestor. A scrolled area's viewport cuts what it scrolls.
    void cortado(const TextoVisto& v) {
        for (const QWidget* c = v.widget; c; c = c->parentWidget()) {
            const QRectF caja = marcoEn(c, raiz_);
            if (!contiene(caja, v.marco)) {
                if (!esVisor(c))
                    anotar(Hallazgo::Tipo::Cortado, v, nombre(c), caja);
                return;
            }
            if (c == &raiz_)
                return;
        }
    }

    void elidido(const TextoVisto& v) {
        const QChar elipsis(0x2026);
        if (!v.texto.contains(elipsis))
            return;
        const QVariant propio = v.widget->property("text");
        if (propio.isValid() && !propio.toString().contains(elipsis) &&
            !v.widget->inherits("ui::EtiquetaElidida") &&
            !QString::fromLatin1(v.widget->metaObject()->className())
                 .endsWith(QLatin1String("EtiquetaElidida")))
            anotar(Hallazgo::Tipo::Cortado, v, nombre(v.widget) + QStringLiteral(" elided"),
                   marcoEn(v.widget, raiz_));
    }

    // A text under an overlay's backdrop or a page is not meant to show.
    bool bajoCapa(const TextoVisto& v) const {
        const double ventana = double(raiz_.width()) * raiz_.height();
        const auto& trazos = motor_.trazos;
        for (std::size_t j = v.despuesDe; j < trazos.size(); ++j) {
            const Trazo& e = trazos[j];
            if (!e.widget || !cubreImagen(e, v.marco) || esAncestro(v.widget, e.widget))
                continue;
            if ((!e.esTexto && e.visible.width() * e.visible.height() >= kParteCapa * ventana) ||
                esPaginaSobre(e.widget, v.widget, raiz_))
                return true;
        }
        return false;
    }

    void cubiertoPorDibujos(TextoVisto v) {
        // Only what shows of a text can be covered.
        v.marco &= visibleDe(v.widget);
        if (v.marco.isEmpty() || bajoCapa(v))
            return;
        const auto& trazos = motor_.trazos;
        const Trazo* propio = v.indice < trazos.size() ? &trazos[v.indice] : nullptr;
        for (std::size_t j = v.despuesDe; j < trazos.size(); ++j) {
            const Trazo& e = trazos[j];
            if (!e.widget || !cubreImagen(e, v.marco))
                continue;
            // A scene's or a layer list's own drawings are judged item by item; nothing an
            // ancestor draws lies over its children.
            if ((!propio && e.widget == v.widget) ||
                (e.widget != v.widget && esAncestro(e.widget, v.widget)) || esCabeceraFija(e.widget))
                continue;
            // The same line's next run (another font for other characters) is no overlap.
            if (propio && e.esTexto && e.widget == propio->widget &&
                std::abs(e.origen.y() - propio->origen.y()) < 0.5 &&
                e.origen.x() >= propio->origen.x() + propio->avance - kTolerancia)
                continue;
            anotar(Hallazgo::Tipo::Cubierto, v,
                   nombre(e.widget) + (e.esTexto ? QLatin1Char(' ') + citado(e.texto) : QString()),
                   e.visible);
        }
    }

    QWidget& raiz_;
    MotorRegistro& motor_;
    const Atribucion& atribucion_;
    QHash<const QWidget*, QRectF> visibles_;
};

QString rect(const QRectF& r) {
    return QStringLiteral("[%1,%2 %3x%4]")
        .arg(std::round(r.x()))
        .arg(std::round(r.y()))
        .arg(std::round(r.width()))
        .arg(std::round(r.height()));
}

}  // namespace

std::vector<Hallazgo> buscarHallazgos(QWidget& ventana) {
    DispositivoRegistro dispositivo(ventana.size());
    Atribucion atribucion(dispositivo.motor);
    qApp->installEventFilter(&atribucion);
    ventana.render(&dispositivo);
    qApp->removeEventFilter(&atribucion);
    Comprobacion c(ventana, dispositivo.motor, atribucion);
    c.recortarTrazos();
    c.textosDibujados();
    c.vistasConEscena();
    c.vistasConCapas();
    c.fueraDeLaVentana();
    // One finding per pair: a text drawn in two runs over the same drawing is one fault.
    std::vector<Hallazgo> unicos;
    for (auto& h : c.hallazgos) {
        const bool repetido = std::any_of(unicos.begin(), unicos.end(), [&](const Hallazgo& u) {
            return u.tipo == h.tipo && u.que == h.que && u.sobre == h.sobre && u.marcoSobre == h.marcoSobre &&
                   u.marco.intersects(h.marco);
        });
        if (!repetido)
            unicos.push_back(std::move(h));
    }
    return unicos;
}

const char* nombreTipo(Hallazgo::Tipo t) {
    switch (t) {
        case Hallazgo::Tipo::Cortado:
            return "cut";
        case Hallazgo::Tipo::Cubierto:
            return "covered";
        case Hallazgo::Tipo::Fuera:
            return "outside";
    }
    return "?";
}

QString describir(const Hallazgo& h) {
    return QStringLiteral("%1: %2 %3 <- %4 %5")
        .arg(QLatin1String(nombreTipo(h.tipo)), h.que, rect(h.marco), h.sobre, rect(h.marcoSobre));
}

bool coincide(const QString& patron, const QString& texto) {
    QString re;
    for (const QChar c : patron)
        re += c == QLatin1Char('*') ? QStringLiteral(".*") : QRegularExpression::escape(QString(c));
    return QRegularExpression(QStringLiteral("\\A(?:") + re + QStringLiteral(")\\z"),
                              QRegularExpression::DotMatchesEverythingOption)
        .match(texto)
        .hasMatch();
}

bool HallazgosConocidos::cargar(const QString& ruta, QString* error) {
    QFile f(ruta);
    if (!f.open(QIODevice::ReadOnly | QIODevice::Text)) {
        if (error)
            *error = QStringLiteral("cannot read %1").arg(ruta);
        return false;
    }
    int n = 0;
    while (!f.atEnd()) {
        ++n;
        const QString linea = QString::fromUtf8(f.readLine()).trimmed();
        if (linea.isEmpty() || linea.startsWith(QLatin1Char('#')))
            continue;
        const int comentario = linea.indexOf(QStringLiteral("  #"));
        const QStringList campos = (comentario < 0 ? linea : linea.left(comentario)).split(QLatin1Char('|'));
        if (campos.size() != 4) {
            if (error)
                *error = QStringLiteral("%1:%2: four fields separated by | expected").arg(ruta).arg(n);
            return false;
        }
        Entrada e;
        e.linea = linea;
        for (int i = 0; i < 4; ++i)
            e.campos[i] = campos[i].trimmed();
        entradas_.push_back(std::move(e));
    }
    return true;
}

int HallazgosConocidos::tolera(const QString& imagen, const Hallazgo& h) {
    for (std::size_t i = 0; i < entradas_.size(); ++i) {
        auto& e = entradas_[i];
        if (coincide(e.campos[0], imagen) && coincide(e.campos[1], QLatin1String(nombreTipo(h.tipo))) &&
            coincide(e.campos[2], h.que) && coincide(e.campos[3], h.sobre)) {
            e.vista = true;
            return static_cast<int>(i);
        }
    }
    return -1;
}

std::vector<QString> HallazgosConocidos::noVistas() const {
    std::vector<QString> r;
    for (const auto& e : entradas_)
        if (!e.vista)
            r.push_back(e.linea);
    return r;
}

}  // namespace galeria
