#include "plataforma/ui/PopoverView.h"

#include <QApplication>
#include <QEvent>
#include <QMouseEvent>
#include <QPaintEvent>
#include <QPainter>
#include <QPainterPath>
#include <QPainterPathStroker>

#include <algorithm>
#include <cmath>
#include <utility>

namespace ui {

namespace {
const QColor kSombra(0, 0, 0, 60);
// How far the bubble's soft shadow reaches past its outline.
constexpr int kMargenSombra = 4;
}  // namespace

PopoverView::PopoverView() : vista_(new QWidget(this)) {
    setObjectName(QStringLiteral("popover"));
    vista_->setObjectName(QStringLiteral("vistaPopover"));
    // A widget moved or scrolled inside the content is copied on screen as it is, clip and all:
    // where its old place reached under a rounded corner the copy would carry the corner's outside
    // into the content. A transparent guard over each corner makes such a move draw afresh.
    for (QWidget*& e : esquinas_) {
        e = new QWidget(vista_);
        e->setObjectName(QStringLiteral("esquinaPopover"));
        e->setAttribute(Qt::WA_TransparentForMouseEvents);
    }
    vista_->installEventFilter(this);
    hide();
}

PopoverView::~PopoverView() = default;

void PopoverView::setColorFondo(const QColor& c) {
    fondo_ = c;
    escalaBurbuja_ = 0;
    update();
}

void PopoverView::setVistaOrigen(QWidget* vista, QRectF rectangulo) {
    origen_ = vista;
    rectanguloOrigen_ = rectangulo;
    if (presentado_)
        recolocar();
}

void PopoverView::setTamanoContenido(QSizeF t) {
    tamano_ = t;
    if (presentado_)
        recolocar();
}

void PopoverView::setDireccionesPermitidas(DireccionesFlecha d) {
    permitidas_ = d;
    if (presentado_)
        recolocar();
}

void PopoverView::setDejaPasarToques(bool d, QList<QPointer<QWidget>> libres) {
    libres_ = std::move(libres);
    if (d == dejaPasar_)
        return;
    dejaPasar_ = d;
    // Spread over the whole window, the overlay would be what a finger reaches everywhere: a hint's
    // reaches nothing, and sees every press on its way to the widget beneath instead.
    setAttribute(Qt::WA_TransparentForMouseEvents, d);
    if (presentado_ && d)
        qApp->installEventFilter(this);
    else if (presentado_)
        qApp->removeEventFilter(this);
}

void PopoverView::setContenido(QWidget* w) {
    contenido_ = w;
    if (w) {
        w->setParent(vista_);
        w->setGeometry(vista_->rect());
        w->show();
    }
    colocarEsquinas();
}

void PopoverView::presentar(QWidget* desde, bool, AlPresentar alPresentar) {
    QWidget* ventana = desde ? desde->window() : nullptr;
    if (!ventana || presentado_)
        return;
    setParent(ventana);
    ventana->installEventFilter(this);
    // A press meant for another widget is seen on its way there, and let through.
    if (dejaPasar_)
        qApp->installEventFilter(this);
    presentado_ = true;
    recolocar();
    show();
    raise();
    if (alPresentar)
        alPresentar(*this, vista_->width(), vista_->height(), kAltoFlechaPopover);
}

void PopoverView::cerrar(bool) {
    if (!presentado_ || cerrando_)
        return;
    cerrando_ = true;
    emit cerrado();
    presentado_ = false;
    if (parentWidget())
        parentWidget()->removeEventFilter(this);
    qApp->removeEventFilter(this);
    hide();
    deleteLater();
}

void PopoverView::recolocar() {
    QWidget* ventana = parentWidget();
    if (!ventana)
        return;
    setGeometry(ventana->rect());
    QRectF ancla(QPointF(ventana->width() / 2.0, ventana->height() / 2.0), QSizeF(0, 0));
    if (origen_)
        ancla = rectanguloOrigen_.translated(origen_->mapTo(ventana, QPointF(0, 0)));
    disposicion_ = disponerPopover(ancla, tamano_, permitidas_, QRectF(rect()));
    // A content narrowed to fit beside its anchor wraps to more lines: give it the height it then
    // needs, or a help step loses its last line.
    if (contenido_ && contenido_->hasHeightForWidth() && disposicion_.cuerpo.width() < tamano_.width()) {
        const double alto = contenido_->heightForWidth(static_cast<int>(disposicion_.cuerpo.width()));
        if (alto > disposicion_.cuerpo.height())
            disposicion_ = disponerPopover(ancla, QSizeF(disposicion_.cuerpo.width(), alto), permitidas_,
                                           QRectF(rect()));
    }
    escalaBurbuja_ = 0;
    vista_->setGeometry(disposicion_.cuerpo.toRect());
    // The content is clipped to the bubble's rounded body, as a sheet filling it shows.
    QPainterPath redondeado;
    redondeado.addRoundedRect(QRectF(vista_->rect()), kRadioPopover, kRadioPopover);
    vista_->setMask(QRegion(redondeado.toFillPolygon().toPolygon()));
    if (contenido_)
        contenido_->setGeometry(vista_->rect());
    colocarEsquinas();
    update();
}

void PopoverView::colocarEsquinas() {
    const int lado = static_cast<int>(std::ceil(kRadioPopover));
    const QRect r = vista_->rect();
    const QPoint origenes[4] = {r.topLeft(), QPoint(r.right() - lado + 1, r.top()),
                                QPoint(r.left(), r.bottom() - lado + 1),
                                QPoint(r.right() - lado + 1, r.bottom() - lado + 1)};
    for (int i = 0; i < 4; ++i) {
        esquinas_[static_cast<std::size_t>(i)]->setGeometry(QRect(origenes[i], QSize(lado, lado)));
        esquinas_[static_cast<std::size_t>(i)]->raise();
    }
}

QPainterPath PopoverView::contorno() const {
    const QRectF c = disposicion_.cuerpo;
    QPainterPath cuerpo;
    cuerpo.addRoundedRect(c, kRadioPopover, kRadioPopover);
    const QPointF p = disposicion_.punta;
    const double m = kAnchoFlechaPopover / 2;
    QPolygonF flecha;
    switch (disposicion_.flecha) {
        case DireccionFlecha::Arriba:
            flecha << QPointF(p.x() - m, c.top() + 1) << p << QPointF(p.x() + m, c.top() + 1);
            break;
        case DireccionFlecha::Abajo:
            flecha << QPointF(p.x() - m, c.bottom() - 1) << p << QPointF(p.x() + m, c.bottom() - 1);
            break;
        case DireccionFlecha::Izquierda:
            flecha << QPointF(c.left() + 1, p.y() - m) << p << QPointF(c.left() + 1, p.y() + m);
            break;
        case DireccionFlecha::Derecha:
            flecha << QPointF(c.right() - 1, p.y() - m) << p << QPointF(c.right() - 1, p.y() + m);
            break;
    }
    QPainterPath punta;
    punta.addPolygon(flecha);
    punta.closeSubpath();
    return cuerpo.united(punta);
}

void PopoverView::dibujarBurbuja(qreal escala) {
    const QPainterPath c = contorno();
    // The widest outline reaches 3 points around the bubble, 1 lower, and antialiasing one more.
    marcoBurbuja_ = c.boundingRect().adjusted(-5, -5, 5, 6).toAlignedRect();
    escalaBurbuja_ = escala;
    burbuja_ = QPixmap((QSizeF(marcoBurbuja_.size()) * escala).toSize());
    burbuja_.setDevicePixelRatio(escala);
    burbuja_.fill(Qt::transparent);
    QPainter p(&burbuja_);
    p.setRenderHint(QPainter::Antialiasing);
    p.translate(-marcoBurbuja_.topLeft());
    // A soft shadow under the bubble: a few widening translucent outlines.
    for (int i = 3; i >= 1; --i) {
        p.setPen(QPen(kSombra, 2.0 * i, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
        p.setOpacity(0.35 / i);
        p.drawPath(c.translated(0, 1));
    }
    p.setOpacity(1);
    p.fillPath(c, fondo_);
}

// The bubble is drawn aside once: what an animation inside it or beside it (under this transparent
// overlay) repaints costs a copy of its pixels, not the outlines again.
void PopoverView::paintEvent(QPaintEvent* e) {
    QPainter p(this);
    // The scale it is drawn at (a picture at twice the screen's, say), from the painter.
    const QTransform t = p.deviceTransform();
    const qreal escala = std::max<qreal>(1, std::hypot(t.m11(), t.m12()));
    if (escalaBurbuja_ != escala)
        dibujarBurbuja(escala);
    if (e->rect().intersects(marcoBurbuja_))
        p.drawPixmap(marcoBurbuja_.topLeft(), burbuja_);
}

void PopoverView::mousePressEvent(QMouseEvent* e) {
    e->accept();
    if (!dejaPasar_ && contorno().contains(e->position()))
        return;  // on the bubble's frame or arrow, around the content
    tocado();
}

void PopoverView::tocado() {
    if (alTocarFuera_)
        alTocarFuera_();
    else
        cerrar(true);
}

void PopoverView::mouseReleaseEvent(QMouseEvent* e) {
    e->accept();
}

bool PopoverView::eventFilter(QObject* objeto, QEvent* e) {
    if (dejaPasar_ && presentado_ && !cerrando_ &&
        (e->type() == QEvent::MouseButtonPress || e->type() == QEvent::MouseButtonDblClick) &&
        objeto->isWidgetType()) {
        auto* w = static_cast<QWidget*>(objeto);
        if (parentWidget() && w->window() == parentWidget()->window()) {
            // On the bubble the press is the hint's own and goes no further, unless it lands on a
            // control left free; elsewhere it closes the hint on its way to the widget it is for.
            const QPointF p = mapFromGlobal(static_cast<QMouseEvent*>(e)->globalPosition());
            QPainterPathStroker borde;
            borde.setWidth(2 * kMargenSombra);
            const QPainterPath c = contorno();
            bool propio = c.united(borde.createStroke(c)).contains(p);
            for (const QPointer<QWidget>& l : libres_)
                if (l && (l == w || l->isAncestorOf(w)))
                    propio = false;
            tocado();
            return propio;
        }
    }
    if (objeto == parentWidget() && e->type() == QEvent::Resize)
        recolocar();
    // What is put into the view later (a help text) stays under the corners' guards.
    if (objeto == vista_ && e->type() == QEvent::ChildAdded &&
        std::find(esquinas_.begin(), esquinas_.end(), static_cast<QChildEvent*>(e)->child()) ==
            esquinas_.end())
        for (QWidget* esquina : esquinas_)
            esquina->raise();
    return QWidget::eventFilter(objeto, e);
}

}  // namespace ui
