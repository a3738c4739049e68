#pragma once

// What the covering check records of one paint of a window: every text, fill and picture drawn, in
// drawing order, each with the widget whose paint drew it, through a paint device of its own.
#include <QCoreApplication>
#include <QFontMetricsF>
#include <QGuiApplication>
#include <QHash>
#include <QImage>
#include <QPaintDevice>
#include <QPaintEngine>
#include <QPainterPath>
#include <QPixmap>
#include <QScreen>
#include <QTextItem>
#include <QWidget>

#include <algorithm>
#include <cmath>

namespace galeria {

// Below this opacity a drawing neither covers nor must be read.
inline constexpr double kOpacidadMinima = 0.2;
// A picture's pixel covers when it is more than this opaque (of 255).
inline constexpr int kAlfaOpaco = 64;
// Overlaps and overruns thinner than this, in points, are antialiasing, not a fault.
inline constexpr double kTolerancia = 1.0;

inline bool solapan(const QRectF& a, const QRectF& b) {
    const QRectF i = a.intersected(b);
    return i.width() > kTolerancia && i.height() > kTolerancia;
}

// One drawing of the recorded paint, in the painted widget's window coordinates.
struct Trazo {
    QWidget* widget = nullptr;
    QRectF marco;
    QRectF visible;  // the part its widget shows, which is what it covers
    bool esTexto = false;
    QString texto;
    // A text's baseline start and advance, to tell a run continued on its line from an overlap.
    QPointF origen;
    double avance = 0;
    // A picture drawn upright: its pixels, the part of them drawn and where; it covers only where
    // its pixels are opaque.
    QImage imagen;
    QRectF origenImagen;
    // A filled shape other than a rectangle covers only inside its outline.
    QPainterPath camino;
};

// Whether a picture's opaque pixels cover part of `r` (both in window coordinates): two points'
// worth of them, and a twentieth of the part they share.
inline bool cubreImagen(const Trazo& t, const QRectF& r) {
    if (!solapan(r, t.visible))
        return false;
    if (!t.camino.isEmpty()) {
        QPainterPath p;
        p.addRect(r);
        const QRectF comun = t.camino.intersected(p).boundingRect();
        return comun.width() > kTolerancia && comun.height() > kTolerancia;
    }
    if (t.imagen.isNull())
        return true;
    const QRectF comun = r.intersected(t.marco);
    const double ex = t.origenImagen.width() / t.marco.width(),
                 ey = t.origenImagen.height() / t.marco.height();
    const QRect px =
        QRectF(t.origenImagen.x() + (comun.x() - t.marco.x()) * ex,
               t.origenImagen.y() + (comun.y() - t.marco.y()) * ey, comun.width() * ex, comun.height() * ey)
            .toAlignedRect()
            .intersected(t.imagen.rect());
    if (px.isEmpty())
        return false;
    int opacos = 0;
    for (int y = px.top(); y <= px.bottom(); ++y)
        for (int x = px.left(); x <= px.right(); ++x)
            opacos += qAlpha(t.imagen.pixel(x, y)) > 2 * kAlfaOpaco;
    const double porPunto = ex * ey;
    return opacos / porPunto >= 2 && opacos >= 0.05 * px.width() * px.height();
}

inline double alfaPincel(const QBrush& b) {
    switch (b.style()) {
        case Qt::NoBrush:
            return 0;
        case Qt::LinearGradientPattern:
        case Qt::RadialGradientPattern:
        case Qt::ConicalGradientPattern: {
            double a = 0;
            if (const QGradient* g = b.gradient())
                for (const auto& parada : g->stops())
                    a = std::max(a, static_cast<double>(parada.second.alphaF()));
            return a;
        }
        case Qt::TexturePattern:
            return 1;
        default:
            return b.color().alphaF();
    }
}

// The part of a picture where its pixels are opaque, in its own pixels; kept per picture.
inline QRect parteOpaca(const QImage& imagen, qint64 clave) {
    static QHash<qint64, QRect> memoria;
    if (auto it = memoria.constFind(clave); it != memoria.constEnd())
        return *it;
    QRect r;
    if (!imagen.hasAlphaChannel()) {
        r = imagen.rect();
    } else {
        const QImage im = imagen.convertToFormat(QImage::Format_ARGB32);
        int x0 = im.width(), y0 = im.height(), x1 = -1, y1 = -1;
        for (int y = 0; y < im.height(); ++y) {
            const auto* fila = reinterpret_cast<const QRgb*>(im.constScanLine(y));
            for (int x = 0; x < im.width(); ++x)
                if (qAlpha(fila[x]) > kAlfaOpaco) {
                    x0 = std::min(x0, x);
                    x1 = std::max(x1, x);
                    y0 = std::min(y0, y);
                    y1 = std::max(y1, y);
                }
        }
        if (x1 >= 0)
            r = QRect(QPoint(x0, y0), QPoint(x1, y1));
    }
    if (memoria.size() > 4096)
        memoria.clear();
    memoria.insert(clave, r);
    return r;
}

// Keeps every text, fill and picture drawn, in order, with the widget whose paint drew it.
class MotorRegistro final : public QPaintEngine {
  public:
    MotorRegistro() : QPaintEngine(QPaintEngine::AllFeatures) {}

    bool begin(QPaintDevice*) override { return true; }
    bool end() override { return true; }
    Type type() const override { return QPaintEngine::User; }

    void updateState(const QPaintEngineState& s) override {
        const auto f = s.state();
        if (f & DirtyTransform)
            transformacion_ = s.transform();
        if (f & DirtyOpacity)
            opacidad_ = s.opacity();
        if (f & DirtyBrush)
            pincel_ = s.brush();
        if (f & DirtyPen)
            pluma_ = s.pen();
    }

    void drawPixmap(const QRectF& r, const QPixmap& pm, const QRectF& sr) override {
        if (!pm.isNull())
            imagen(r, pm.toImage(), pm.cacheKey(), sr);
    }
    void drawImage(const QRectF& r, const QImage& im, const QRectF& sr, Qt::ImageConversionFlags) override {
        imagen(r, im, im.cacheKey(), sr);
    }
    void drawTiledPixmap(const QRectF& r, const QPixmap& pm, const QPointF&) override {
        if (!pm.isNull() && opacidad_ >= kOpacidadMinima)
            anotarRelleno(r);
    }
    void drawPath(const QPainterPath& camino) override {
        if (!cubrePincel())
            return;
        anotarRelleno(camino.boundingRect());
        const QPainterPath enVentana = transformacion_.map(camino);
        if (!trazos.empty() && trazos.back().marco.isValid() && enVentana.elementCount() > 5)
            trazos.back().camino = enVentana;
    }
    void drawPolygon(const QPointF* puntos, int n, PolygonDrawMode modo) override {
        if (modo == PolylineMode || !cubrePincel())
            return;
        anotarRelleno(QPolygonF(QList<QPointF>(puntos, puntos + n)).boundingRect());
    }
    void drawPolygon(const QPoint* puntos, int n, PolygonDrawMode modo) override {
        QList<QPointF> p;
        for (int i = 0; i < n; ++i)
            p.append(puntos[i]);
        drawPolygon(p.constData(), n, modo);
    }
    void drawTextItem(const QPointF& p, const QTextItem& ti) override {
        const QString texto = ti.text();
        if (texto.trimmed().isEmpty() ||
            static_cast<double>(pluma_.color().alphaF()) * opacidad_ < kOpacidadMinima)
            return;
        const QFontMetricsF fm(ti.font());
        const QRectF tinta = fm.tightBoundingRect(texto).translated(p);
        if (tinta.isEmpty())
            return;
        Trazo t;
        t.widget = actual;
        t.marco = transformacion_.mapRect(tinta);
        t.esTexto = true;
        t.texto = texto;
        t.origen = transformacion_.map(p);
        t.avance = transformacion_.mapRect(QRectF(p, QSizeF(ti.width(), 1))).width();
        trazos.push_back(t);
    }

    QWidget* actual = nullptr;
    std::vector<Trazo> trazos;

  private:
    // A gradient is a fade (a scrolled strip's edges, a shadow): it shows that more lies beyond and
    // covers nothing.
    bool cubrePincel() const {
        return pincel_.gradient() == nullptr && alfaPincel(pincel_) * opacidad_ >= kOpacidadMinima;
    }
    void imagen(const QRectF& r, const QImage& im, qint64 clave, const QRectF& sr) {
        if (opacidad_ < kOpacidadMinima || im.isNull() || sr.isEmpty())
            return;
        const QRectF opaca = QRectF(parteOpaca(im, clave)).intersected(sr);
        if (opaca.isEmpty())
            return;
        const double ex = r.width() / sr.width(), ey = r.height() / sr.height();
        anotarRelleno(QRectF(r.x() + (opaca.x() - sr.x()) * ex, r.y() + (opaca.y() - sr.y()) * ey,
                             opaca.width() * ex, opaca.height() * ey));
        // Upright pictures keep their pixels, so that only their opaque part covers.
        if (!trazos.empty() && trazos.back().imagen.isNull() &&
            transformacion_.type() <= QTransform::TxScale && im.hasAlphaChannel()) {
            Trazo& t = trazos.back();
            t.imagen = im;
            t.origenImagen = opaca;
        }
    }
    void anotarRelleno(const QRectF& r) {
        Trazo t;
        t.widget = actual;
        t.marco = transformacion_.mapRect(r);
        if (!t.marco.isEmpty())
            trazos.push_back(t);
    }

    QTransform transformacion_;
    double opacidad_ = 1;
    QBrush pincel_;
    QPen pluma_;
};

class DispositivoRegistro final : public QPaintDevice {
  public:
    explicit DispositivoRegistro(QSize tamano) : tamano_(tamano) {}
    QPaintEngine* paintEngine() const override { return &motor; }
    mutable MotorRegistro motor;

  protected:
    int metric(PaintDeviceMetric m) const override {
        const QScreen* pantalla = QGuiApplication::primaryScreen();
        const int ppp = pantalla ? qRound(pantalla->logicalDotsPerInch()) : 96;
        switch (m) {
            case PdmWidth:
                return tamano_.width();
            case PdmHeight:
                return tamano_.height();
            case PdmWidthMM:
                return tamano_.width() * 254 / (10 * ppp);
            case PdmHeightMM:
                return tamano_.height() * 254 / (10 * ppp);
            case PdmNumColors:
                return 0;
            case PdmDepth:
                return 32;
            case PdmDpiX:
            case PdmDpiY:
            case PdmPhysicalDpiX:
            case PdmPhysicalDpiY:
                return ppp;
            case PdmDevicePixelRatio:
                return 1;
            case PdmDevicePixelRatioScaled:
                return static_cast<int>(QPaintDevice::devicePixelRatioFScale());
        }
        return 0;
    }

  private:
    QSize tamano_;
};

// Tells the recording engine whose paint it is recording: every paint event of the tree is sent on
// from here, so that both its start and its end are known; what is drawn between two paint events
// (a widget's background) belongs to the next one.
class Atribucion final : public QObject {
  public:
    explicit Atribucion(MotorRegistro& motor) : motor_(motor) {}

    struct Tramo {
        std::size_t desde = 0, hasta = 0;
    };
    QHash<QWidget*, Tramo> tramos;

  protected:
    bool eventFilter(QObject* o, QEvent* e) override {
        if (e->type() != QEvent::Paint || !o->isWidgetType() || o == reenviando_)
            return false;
        auto* w = static_cast<QWidget*>(o);
        for (std::size_t i = pendientes_; i < motor_.trazos.size(); ++i)
            if (!motor_.trazos[i].widget)
                motor_.trazos[i].widget = w;
        QWidget* previo = motor_.actual;
        QObject* reenviandoPrevio = reenviando_;
        motor_.actual = w;
        reenviando_ = o;
        const std::size_t desde = motor_.trazos.size();
        QCoreApplication::sendEvent(o, e);
        reenviando_ = reenviandoPrevio;
        motor_.actual = previo;
        auto& t = tramos[w];
        if (t.hasta == 0)
            t.desde = desde;
        t.hasta = motor_.trazos.size();
        pendientes_ = motor_.trazos.size();
        return true;
    }

  private:
    MotorRegistro& motor_;
    QObject* reenviando_ = nullptr;
    std::size_t pendientes_ = 0;
};

}  // namespace galeria
