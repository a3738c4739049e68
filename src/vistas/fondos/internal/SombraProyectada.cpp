/*
 * Keeps a blurred, tinted copy of a view's shape in a sibling widget behind it. The constructor
 * puts an event filter on the view, and the events it picks out lead to seguir, which copies the
 * view's parent, geometry, visibility and stacking and asks for a repaint. paintEvent then takes
 * the outline from forma_ and draws this widget's last picture, one from the cache that all
 * instances share, or a fresh one. Placement and drawing both use margen, which keeps the two
 * aligned.
 */
#include "vistas/fondos/internal/SombraProyectada.h"

#include <QEvent>
#include <QPainter>

#include <cmath>

#include "vistas/fondos/internal/SombraInterior.h"
#include "vistas/internal/CacheImagenes.h"

namespace vistas::internal {

SombraProyectada::SombraProyectada(QWidget* vista, QPointF desplazamiento, QColor color, double radio,
                                   std::function<QPainterPath()> forma)
    : QWidget(nullptr),
      vista_(vista),
      desplazamiento_(desplazamiento),
      color_(color),
      radio_(radio),
      forma_(std::move(forma)) {
    setAttribute(Qt::WA_TransparentForMouseEvents);
    setAttribute(Qt::WA_NoSystemBackground);
    vista->installEventFilter(this);
    seguir();
}

// Three sigmas hold practically all of a Gaussian, and the larger offset is added on every side.
// With radio_ 4 and offset (0, 2) this gives ceil(12 + 2) + 1 = 15, a whole number, so the integer
// rectangle in seguir loses nothing.
double SombraProyectada::margen() const {
    return std::ceil(3 * radio_ + std::max(std::abs(desplazamiento_.x()), std::abs(desplazamiento_.y()))) + 1;
}

void SombraProyectada::seguir() {
    if (!vista_)
        return;
    QWidget* padre = vista_->parentWidget();
    // setParent hides a widget even when the parent is unchanged, hence the test, and hence
    // visibility is set again further down.
    if (parentWidget() != padre)
        setParent(padre);
    if (!padre) {
        hide();
        return;
    }
    const double m = margen();
    setObjectName(vista_->objectName() + QStringLiteral("_sombra"));
    setGeometry(vista_->geometry().adjusted(-m, -m, m, m));
    stackUnder(vista_);
    // Asks about visibility relative to the parent, so the shadow is already marked to show when
    // the parent itself is still hidden.
    setVisible(vista_->isVisibleTo(padre));
    update();
}

bool SombraProyectada::eventFilter(QObject* objeto, QEvent* evento) {
    if (objeto == vista_) {
        switch (evento->type()) {
            case QEvent::Move:
            case QEvent::Resize:
            case QEvent::Show:
            case QEvent::Hide:
            case QEvent::ParentChange:
            case QEvent::ZOrderChange:
                seguir();
                break;
            default:
                break;
        }
    }
    return QWidget::eventFilter(objeto, evento);
}

void SombraProyectada::paintEvent(QPaintEvent*) {
    if (!vista_ || !forma_)
        return;
    const QPainterPath forma = forma_();
    if (forma.isEmpty())
        return;
    static CacheImagenes cache(32);
    QPainter p(this);
    const double escala = escalaDe(p);
    const double m = margen();
    const QSize px = (QSizeF(size()) * escala).toSize();
    // A repaint for something that moves over the shadow (a pulse beside it) finds the picture it
    // drew last without naming it again.
    if (forma == ultima_.forma && px == ultima_.px && escala == ultima_.escala && !ultima_.imagen.isNull()) {
        p.drawPixmap(QRectF(QPointF(0, 0), QSizeF(px) / escala), ultima_.imagen,
                     QRectF(ultima_.imagen.rect()));
        return;
    }
    // The picture depends on the shape's points, the size, the scale and the colour.
    QString clave = QString::number(px.width()) + QLatin1Char('x') + QString::number(px.height()) +
                    QLatin1Char('@') + QString::number(escala) + color_.name(QColor::HexArgb);
    for (int i = 0; i < forma.elementCount(); ++i)
        clave += QLatin1Char(';') + QString::number(forma.elementAt(i).x) + QLatin1Char(',') +
                 QString::number(forma.elementAt(i).y);
    const QPixmap imagen = cache.obtener(clave, [&] {
        QImage img(px, QImage::Format_ARGB32_Premultiplied);
        img.fill(Qt::transparent);
        {
            // The inner scope ends this painter before the blur works on the image's pixels.
            QPainter q(&img);
            q.setRenderHint(QPainter::Antialiasing);
            q.scale(escala, escala);
            // The view's origin lies at (m, m) in this widget, and the offset is added to that.
            q.translate(m + desplazamiento_.x(), m + desplazamiento_.y());
            q.fillPath(forma, Qt::black);
        }
        difuminarAlfa(img, radio_ * escala);
        QPainter q(&img);
        // SourceIn keeps the blurred alpha and scales it by the colour's: 0.5 under a colour of
        // alpha 0.4 becomes 0.2.
        q.setCompositionMode(QPainter::CompositionMode_SourceIn);
        q.fillRect(img.rect(), color_);
        q.end();
        return img;
    });
    ultima_ = {forma, px, escala, imagen};
    p.drawPixmap(QRectF(QPointF(0, 0), QSizeF(imagen.size()) / escala), imagen, QRectF(imagen.rect()));
}

}  // namespace vistas::internal
