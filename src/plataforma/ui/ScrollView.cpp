/*
 * Moves a content widget beneath a fixed view. Mouse events of the view and, through an event
 * filter, of the widgets in it meet in procesarRaton(), which feeds QScroller; the scroller
 * answers with ScrollPrepare and Scroll events that event() turns into offsets. Programmatic and
 * wheel changes enter by setOffsetContenido(). Both routes end in aplicarOffset(), the one place
 * that writes the offset, moves the content and notifies. Scroller and animation drive the same
 * offset, so each is stopped before the other takes over.
 */
#include "plataforma/ui/ScrollView.h"

#include <QApplication>
#include <QCoreApplication>
#include <QMouseEvent>
#include <QPainter>
#include <QPointingDevice>
#include <QScrollEvent>
#include <QScrollPrepareEvent>
#include <QScroller>
#include <QScrollerProperties>
#include <QTimer>
#include <QWheelEvent>

#include <algorithm>
#include <cmath>
#include <utility>
#include <vector>

#include "plataforma/animacion/AnimacionCurva.h"
#include "plataforma/animacion/Animador.h"

namespace ui {

namespace {

const QString kClaveAnimacion = QStringLiteral("offsetContenido");
constexpr double kMovimientoMaximoToque = 10.0;
constexpr int kDuracionDestelloMs = 800;

// Thin bars along the right and bottom edges that tell where the view shows the content.
class Indicadores : public QWidget {
  public:
    explicit Indicadores(ScrollView* vista) : QWidget(vista), vista_(vista) {
        // The bars' widget covers the whole view, so without this it would take the presses meant
        // for the content.
        setAttribute(Qt::WA_TransparentForMouseEvents);
        setObjectName(QStringLiteral("indicadoresDesplazamiento"));
        hide();
    }

  protected:
    void paintEvent(QPaintEvent*) override {
        const QSizeF c = vista_->tamanoContenido();
        const QSizeF v = size();
        const QPointF o = vista_->offsetContenido();
        QPainter p(this);
        p.setRenderHint(QPainter::Antialiasing);
        p.setPen(Qt::NoPen);
        p.setBrush(QColor(0, 0, 0, 90));
        if (c.height() > v.height()) {
            // The bar is to the view as the view is to the content: 400 points showing 1600 give
            // 400 * 400 / 1600 = 100, and at offset 600 of 1200 it starts at (400 - 100) * 0.5 =
            // 150. The floor of 20 keeps it visible over very long content, and the clamp keeps it
            // on its track during a bounce.
            const double h = std::max(20.0, v.height() * v.height() / c.height());
            const double y = (v.height() - h) * std::clamp(o.y() / (c.height() - v.height()), 0.0, 1.0);
            p.drawRoundedRect(QRectF(v.width() - 4, y, 3, h), 1.5, 1.5);
        }
        if (c.width() > v.width()) {
            const double w = std::max(20.0, v.width() * v.width() / c.width());
            const double x = (v.width() - w) * std::clamp(o.x() / (c.width() - v.width()), 0.0, 1.0);
            p.drawRoundedRect(QRectF(x, v.height() - 4, w, 3), 1.5, 1.5);
        }
    }

  private:
    ScrollView* vista_;
};

// The fade at the sides where the content goes on beyond the view.
class Desvanecido : public QWidget {
  public:
    Desvanecido(ScrollView* vista, QColor fondo, double ancho)
        : QWidget(vista), vista_(vista), fondo_(fondo), ancho_(ancho) {
        setAttribute(Qt::WA_TransparentForMouseEvents);
        setObjectName(QStringLiteral("desvanecidoBordes"));
    }
    void fijar(QColor fondo, double ancho) {
        fondo_ = fondo;
        ancho_ = ancho;
        update();
    }
    // Half a point of slack, here and in derecho(), keeps a fractional rest position at an edge
    // from showing a fade with nothing beyond it.
    bool izquierdo() const { return fondo_.alpha() > 0 && vista_->offsetContenido().x() > 0.5; }
    bool derecho() const {
        return fondo_.alpha() > 0 && vista_->offsetContenido().x() < vista_->offsetMaximo().x() - 0.5;
    }

  protected:
    void paintEvent(QPaintEvent*) override {
        QPainter p(this);
        QColor claro = fondo_;
        claro.setAlpha(0);
        // x0 is the clear end and x1 the solid one, so a strip may run leftwards: with a width of
        // 30 the left fade is franja(30, 0), and min and abs turn that into the rectangle from 0
        // to 30.
        auto franja = [&](double x0, double x1) {
            QLinearGradient g(x0, 0, x1, 0);
            g.setColorAt(0, claro);
            g.setColorAt(1, fondo_);
            p.fillRect(QRectF(std::min(x0, x1), 0, std::abs(x1 - x0), height()), g);
        };
        if (izquierdo())
            franja(ancho_, 0);
        if (derecho())
            franja(width() - ancho_, width());
    }

  private:
    ScrollView* vista_;
    QColor fondo_;
    double ancho_;
};

}  // namespace

ScrollView::ScrollView(QWidget* parent) : QWidget(parent), contenido_(new QWidget(this)) {
    contenido_->setObjectName(QStringLiteral("vistaContenido"));
    indicadores_ = new Indicadores(this);

    // The content is still empty here; widgets added later are picked up through ChildAdded in
    // eventFilter().
    vigilar(contenido_);
    scroller_ = QScroller::scroller(this);
    // This is a copy, so the metrics set on it count only once setScrollerProperties() hands it
    // back.
    QScrollerProperties p = scroller_->scrollerProperties();
    // About the movement that still counts as a tap, so a tap never scrolls and a drag always does.
    p.setScrollMetric(QScrollerProperties::DragStartDistance, 0.002);
    // Past an edge the content follows the finger at half its travel, and momentum overshoots by
    // at most 15% of the view: 60 points for a view of 400.
    p.setScrollMetric(QScrollerProperties::OvershootDragResistanceFactor, 0.5);
    p.setScrollMetric(QScrollerProperties::OvershootScrollDistanceFactor, 0.15);
    scroller_->setScrollerProperties(p);
    // stop() leads to Inactive as well, so detenerDesplazamiento() on a running scroll also hides
    // the bars and emits desplazamientoTerminado.
    connect(scroller_, &QScroller::stateChanged, this, [this](QScroller::State s) {
        if (s == QScroller::Dragging || s == QScroller::Scrolling) {
            toquePosible_ = false;
            indicadores_->show();
            indicadores_->raise();
        } else if (s == QScroller::Inactive) {
            indicadores_->hide();
            emit desplazamientoTerminado();
        }
    });
}

ScrollView::~ScrollView() {
    // The animation's getter and setter cast their target back to ScrollView, so it has to go
    // while the view is still whole.
    animacion::Animador::quitar(this, kClaveAnimacion);
}

void ScrollView::setDesvanecerBordes(const QColor& fondo, double ancho) {
    // Made on first use. A child added to a view already on screen stays hidden until shown, and
    // the bars are raised again to stay above the fade.
    if (!desvanecido_) {
        desvanecido_ = new Desvanecido(this, fondo, ancho);
        desvanecido_->setGeometry(rect());
        desvanecido_->show();
        indicadores_->raise();
    }
    static_cast<Desvanecido*>(desvanecido_)->fijar(fondo, ancho);
}

bool ScrollView::desvanecidoIzquierdo() const {
    return desvanecido_ && static_cast<Desvanecido*>(desvanecido_)->izquierdo();
}

bool ScrollView::desvanecidoDerecho() const {
    return desvanecido_ && static_cast<Desvanecido*>(desvanecido_)->derecho();
}

// The content widget is never smaller than the view: 200 x 1000 in a view of 320 x 480 makes it
// 320 x 1000, while offsetMaximo() goes on using the size given. The offset stays as it is, even
// if it now lies beyond the new maximum.
void ScrollView::setTamanoContenido(QSizeF t) {
    tamanoContenido_ = t;
    if (desvanecido_)
        desvanecido_->update();
    contenido_->resize(std::max(t.width(), double(width())), std::max(t.height(), double(height())));
    actualizarPasos();
    contenidoVisibleCambiado();
}

void ScrollView::setOffsetContenido(QPointF offset, bool animado) {
    detenerDesplazamiento();
    // A direct change emits no desplazamientoTerminado of its own; wheelEvent() adds it.
    if (!animado) {
        aplicarOffset(offset);
        return;
    }
    // Each step goes through aplicarOffset() and not setOffsetContenido(), which would begin by
    // removing the very animation that is calling it.
    animacion::PropiedadAnimable propiedad{
        kClaveAnimacion, [](const QObject* o) { return static_cast<const ScrollView*>(o)->offset_; },
        [](QObject* o, QPointF v) { static_cast<ScrollView*>(o)->aplicarOffset(v); }, 0.01};
    auto* a = new animacion::AnimacionCurva(this, propiedad, offset, kDuracionAnimacionMs);
    // The scroller stays inactive during an animated change, so its state cannot report the end;
    // this does.
    connect(a, &QAbstractAnimation::finished, this, [this] { emit desplazamientoTerminado(); });
    animacion::Animador::anadir(this, kClaveAnimacion, a);
}

QPointF ScrollView::offsetFinal() const {
    // No animation, or one of another kind, gives null and falls back to the current offset.
    // Momentum is not predicted.
    if (auto* c =
            dynamic_cast<animacion::AnimacionCurva*>(animacion::Animador::buscar(this, kClaveAnimacion)))
        return c->destino();
    return offset_;
}

QPointF ScrollView::offsetMaximo() const {
    return {std::max(0.0, tamanoContenido_.width() - width()),
            std::max(0.0, tamanoContenido_.height() - height())};
}

void ScrollView::mostrarRectangulo(const QRectF& r, bool animado) {
    // From where a scroll on its way will end, so it is not left to carry the rectangle away.
    const QPointF final = offsetFinal();
    // In a view 300 wide at offset 0, a rectangle from 250 to 400 gives min(250, 400 - 300) = 100,
    // just enough to show its right side. One from 250 to 650 does not fit: min(250, 350) = 250
    // keeps its left side in view.
    QPointF o = final;
    if (r.left() < o.x())
        o.setX(r.left());
    else if (r.right() > o.x() + width())
        o.setX(std::min(r.left(), r.right() - width()));
    if (r.top() < o.y())
        o.setY(r.top());
    else if (r.bottom() > o.y() + height())
        o.setY(std::min(r.top(), r.bottom() - height()));
    // Without animation the rectangle shows at once, a scroll on its way stopped where it would end.
    if (o != final || (!animado && o != offset_))
        setOffsetContenido(o, animado);
}

void ScrollView::setPaso(QSizeF paso) {
    paso_ = paso;
    actualizarPasos();
}

bool ScrollView::desplazando() const {
    // A press alone already takes the scroller out of Inactive. That is why procesarRaton() asks
    // before feeding the press: asked afterwards, a plain tap would look like one that stops a
    // scroll.
    return scroller_->state() != QScroller::Inactive || animacion::Animador::buscar(this, kClaveAnimacion);
}

void ScrollView::detenerDesplazamiento() {
    animacion::Animador::quitar(this, kClaveAnimacion);
    if (scroller_->state() != QScroller::Inactive)
        scroller_->stop();
}

void ScrollView::destellarIndicadores() {
    indicadores_->show();
    indicadores_->raise();
    indicadores_->update();
    QTimer::singleShot(kDuracionDestelloMs, indicadores_, [this] {
        // A drag begun during the flash keeps its bars; they are then hidden when the scroller
        // becomes inactive.
        if (scroller_->state() == QScroller::Inactive)
            indicadores_->hide();
    });
}

void ScrollView::setColorFondoOpaco(const QColor& c) {
    fondoOpaco_ = c;
    // The attribute tells Qt not to draw what lies behind the view, which obliges paintEvent() to
    // fill the whole area. An invalid colour turns off both.
    setAttribute(Qt::WA_OpaquePaintEvent, c.isValid());
    update();
}

void ScrollView::paintEvent(QPaintEvent*) {
    if (!fondoOpaco_.isValid())
        return;
    QPainter p(this);
    p.fillRect(rect(), fondoOpaco_);
}

bool ScrollView::indicadoresVisibles() const {
    return indicadores_->isVisible();
}

bool ScrollView::event(QEvent* e) {
    switch (e->type()) {
        case QEvent::ScrollPrepare: {
            // Left unaccepted, the request makes the scroller refuse to start.
            if (!habilitado_)
                return false;
            auto* se = static_cast<QScrollPrepareEvent*>(e);
            animacion::Animador::quitar(this, kClaveAnimacion);
            se->setViewportSize(size());
            const QPointF m = offsetMaximo();
            // Content 1000 wide in a view of 320 ranges from 0 to 680; an axis on which the
            // content fits has an empty range.
            se->setContentPosRange(QRectF(0, 0, m.x(), m.y()));
            // The scroller starts from the edge nearest a programmatic offset past it.
            se->setContentPos(
                QPointF(std::clamp(offset_.x(), 0.0, m.x()), std::clamp(offset_.y(), 0.0, m.y())));
            se->accept();
            return true;
        }
        case QEvent::Scroll: {
            auto* se = static_cast<QScrollEvent*>(e);
            // The position stays within the range and the overshoot comes apart; their sum, such
            // as 680 + 40 = 720, is what draws the bounce.
            aplicarOffset(se->contentPos() + se->overshootDistance());
            return true;
        }
        default:
            return QWidget::event(e);
    }
}

void ScrollView::resizeEvent(QResizeEvent*) {
    contenido_->resize(std::max(tamanoContenido_.width(), double(width())),
                       std::max(tamanoContenido_.height(), double(height())));
    indicadores_->setGeometry(rect());
    if (desvanecido_)
        desvanecido_->setGeometry(rect());
    actualizarPasos();
    // A larger view uncovers content without a change of offset, so subclasses need the call here
    // too.
    contenidoVisibleCambiado();
}

void ScrollView::mousePressEvent(QMouseEvent* e) {
    procesarRaton(e, this);
    e->accept();
}

void ScrollView::mouseMoveEvent(QMouseEvent* e) {
    procesarRaton(e, this);
    e->accept();
}

void ScrollView::mouseReleaseEvent(QMouseEvent* e) {
    // The filter may have seen this same release on a content widget. The call then changes
    // nothing, and esToque_ still holds what was decided there.
    procesarRaton(e, this);
    e->accept();
    // Only a release no widget of the content took is the view's own tap.
    if (std::exchange(esToque_, false))
        emit toque(mapFromGlobal(e->globalPosition()) + offset_);
}

void ScrollView::wheelEvent(QWheelEvent* e) {
    if (!habilitado_) {
        e->ignore();
        return;
    }
    // Fingers on a touchpad (a device of that kind, or an event with a scroll phase) move the content
    // by the pixels they travel. A wheel counts in eighths of a degree, 120 a notch, whatever pixels
    // come beside: X11 reports some mice's raw valuator steps as pixels, a third of a notch's lines.
    const QPointingDevice* dispositivo = e->pointingDevice();
    const bool panelTactil = e->phase() != Qt::NoScrollPhase ||
                             (dispositivo && dispositivo->type() == QInputDevice::DeviceType::TouchPad);
    // One notch of 120 at three lines moves 120 / 120 * 3 * 20 = 60 points.
    QPointF d = panelTactil && !e->pixelDelta().isNull()
                    ? QPointF(e->pixelDelta())
                    : QPointF(e->angleDelta()) / 120.0 * QApplication::wheelScrollLines() * kAltoLineaRueda;
    const QPointF m = offsetMaximo();
    // A row that only scrolls sideways takes the usual up-and-down wheel as sideways.
    if (m.y() <= 0 && d.x() == 0)
        d = QPointF(d.y(), 0);
    // Deltas point the way the content moves, opposite to the offset: a delta of 60 takes offset
    // 100 to 40.
    const QPointF o(std::clamp(offset_.x() - d.x(), 0.0, m.x()), std::clamp(offset_.y() - d.y(), 0.0, m.y()));
    // Accepted even at an edge, so that a scrolling parent does not take over there.
    e->accept();
    if (o == offset_)
        return;
    setOffsetContenido(o);
    emit desplazamientoTerminado();
}

bool ScrollView::eventFilter(QObject* objeto, QEvent* e) {
    switch (e->type()) {
        case QEvent::ChildAdded:
            // Each watched widget reports its own children, so additions are caught at every
            // depth.
            vigilar(static_cast<QChildEvent*>(e)->child());
            break;
        case QEvent::MouseButtonPress:
        case QEvent::MouseMove:
        case QEvent::MouseButtonRelease:
            return procesarRaton(static_cast<QMouseEvent*>(e), objeto);
        default:
            break;
    }
    return QWidget::eventFilter(objeto, e);
}

void ScrollView::vigilar(QObject* objeto) {
    if (!objeto->isWidgetType())
        return;
    // Installing the same filter again only moves it to the front, so a widget met twice still
    // reports each event once.
    objeto->installEventFilter(this);
    for (QObject* hijo : objeto->children())
        vigilar(hijo);
}

bool ScrollView::procesarRaton(QMouseEvent* e, QObject* receptor) {
    // The made-up release sent below must reach its widget, and must not be taken for the finger
    // lifting.
    if (cancelando_)
        return false;
    const bool propio = receptor == this;
    // A mouse event that no widget takes climbs through its parents; the first sight feeds it.
    const ClaveEvento clave{int(e->type()), e->timestamp(), e->globalPosition()};
    // A press on a label can show up at the label, at its parents and finally here. Repeats are
    // not fed again, but moves of a drag are still withheld from content widgets.
    if (clave == ultimo_)
        return arrastrando_ && !propio;
    ultimo_ = clave;

    // View coordinates, because the content moves under the finger and positions local to a widget
    // in it would shift with it.
    const QPointF p = mapFromGlobal(e->globalPosition());
    switch (e->type()) {
        case QEvent::MouseButtonPress: {
            if (e->button() != Qt::LeftButton)
                return false;
            // A press that stops moving content is not a tap and reaches no widget.
            const bool enMovimiento = desplazando();
            // An animated change halts on a press even with dragging disabled, when no
            // ScrollPrepare arrives to remove it.
            animacion::Animador::quitar(this, kClaveAnimacion);
            toquePosible_ = !enMovimiento;
            // A button that took the previous release leaves this set, since mouseReleaseEvent()
            // never ran to clear it.
            esToque_ = false;
            arrastrando_ = false;
            inicioToque_ = p;
            // Remembered so that a drag can cancel its press; the QPointer turns null if the
            // widget is deleted meanwhile.
            receptorPulsacion_ = propio ? nullptr : qobject_cast<QWidget*>(receptor);
            if (habilitado_)
                scroller_->handleInput(QScroller::InputPress, p, e->timestamp());
            return enMovimiento && !propio;
        }
        case QEvent::MouseMove: {
            if (!(e->buttons() & Qt::LeftButton))
                return false;
            if (habilitado_)
                scroller_->handleInput(QScroller::InputMove, p, e->timestamp());
            const QPointF d = p - inicioToque_;
            // Measured from the press and not undone by coming back: a move of (6, 8) is 10 away
            // and already rules out a tap.
            if (std::hypot(d.x(), d.y()) >= kMovimientoMaximoToque)
                toquePosible_ = false;
            // Runs once per drag, on the first move after which the scroller reports dragging.
            if (!arrastrando_ && scroller_->state() == QScroller::Dragging) {
                arrastrando_ = true;
                toquePosible_ = false;
                // The widget that took the press lets go of it without acting: a release far away.
                if (receptorPulsacion_) {
                    QWidget* w = receptorPulsacion_;
                    const QPointF lejos(-1e6, -1e6);
                    QMouseEvent suelta(QEvent::MouseButtonRelease, lejos, w->mapToGlobal(lejos),
                                       Qt::LeftButton, Qt::NoButton, e->modifiers());
                    // sendEvent() returns after delivery, so the flag covers exactly this one
                    // event.
                    cancelando_ = true;
                    QCoreApplication::sendEvent(w, &suelta);
                    cancelando_ = false;
                }
            }
            return arrastrando_ && !propio;
        }
        case QEvent::MouseButtonRelease: {
            if (e->button() != Qt::LeftButton)
                return false;
            if (habilitado_)
                scroller_->handleInput(QScroller::InputRelease, p, e->timestamp());
            const QPointF d = p - inicioToque_;
            // The distance is checked again because a release can land far away with no move
            // before it.
            esToque_ = toquePosible_ && !arrastrando_ && std::hypot(d.x(), d.y()) < kMovimientoMaximoToque;
            toquePosible_ = false;
            // Worked out before the flag is cleared: the widget already got its cancelling release
            // and must not see the real one.
            const bool comer = arrastrando_ && !propio;
            arrastrando_ = false;
            return comer;
        }
        default:
            return false;
    }
}

void ScrollView::aplicarOffset(QPointF offset) {
    if (offset == offset_)
        return;
    offset_ = offset;
    // The widget sits at whole pixels while offset_ keeps its fraction: 100.4 puts it at -100.
    // Taking the step from its actual position keeps rounding errors from adding up.
    const QPoint destino = -offset.toPoint();
    const QPoint d = destino - contenido_->pos();
    if (fondoOpaco_.isValid() && isVisible() && d != QPoint()) {
        // Moves every child with the pixels; only the content is meant to move.
        std::vector<std::pair<QWidget*, QPoint>> fijos;
        for (QObject* o : children())
            if (o != contenido_ && o->isWidgetType())
                fijos.emplace_back(static_cast<QWidget*>(o), static_cast<QWidget*>(o)->pos());
        // This carries the content widget along by d, so it reaches destino without a move() of
        // its own.
        scroll(d.x(), d.y());
        for (auto& [w, pos] : fijos)
            w->move(pos);
    } else {
        contenido_->move(destino);
    }
    if (indicadores_->isVisible())
        indicadores_->update();
    if (desvanecido_)
        desvanecido_->update();
    // Subclasses place their cells before listeners hear of the new offset.
    contenidoVisibleCambiado();
    emit offsetCambiado(offset_);
}

void ScrollView::actualizarPasos() {
    // A step of 320 gives rests at 0, 320, 640 and so on; the empty list clears a step set
    // earlier.
    if (paso_.width() > 0)
        scroller_->setSnapPositionsX(0, paso_.width());
    else
        scroller_->setSnapPositionsX(QList<qreal>{});
    if (paso_.height() > 0)
        scroller_->setSnapPositionsY(0, paso_.height());
    else
        scroller_->setSnapPositionsY(QList<qreal>{});
}

}  // namespace ui
