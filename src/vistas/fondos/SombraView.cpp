/*
 * Paints an inner shadow over its own size and can follow a sibling's frame. enmarcar installs
 * this view as the sibling's event filter, and eventFilter then calls seguirObjetivo when the
 * sibling moves, resizes, shows, hides or is restacked. The outline and the painting share
 * radioEsquinas, so a subclass reshapes both by overriding it.
 */
#include "vistas/fondos/SombraView.h"

#include <QEvent>
#include <QPainter>

#include "vistas/fondos/EstiloFondos.h"
#include "vistas/fondos/internal/SombraInterior.h"

namespace vistas {

SombraView::SombraView(QWidget* padre) : QWidget(padre) {
    setAttribute(Qt::WA_TransparentForMouseEvents);
    setAttribute(Qt::WA_NoSystemBackground);
}

double SombraView::radioEsquinas() const {
    return estiloFondos::kRadioSombra;
}

QPainterPath SombraView::contorno() const {
    return internal::contornoRedondeado(size(), radioEsquinas());
}

void SombraView::pintar(QPainter& p) const {
    internal::pintarSombraInterior(p, size(), radioEsquinas());
}

void SombraView::enmarcar(QWidget* objetivo) {
    // One target is followed at a time; passing null just detaches and leaves the shadow where it
    // is.
    if (objetivo_)
        objetivo_->removeEventFilter(this);
    objetivo_ = objetivo;
    if (!objetivo_)
        return;
    objetivo_->installEventFilter(this);
    seguirObjetivo();
}

void SombraView::seguirObjetivo() {
    // Geometry is relative to the parent, so a target under another parent is ignored.
    if (!objetivo_ || objetivo_->parentWidget() != parentWidget())
        return;
    if (geometry() != objetivo_->geometry()) {
        setGeometry(objetivo_->geometry());
        update();
    }
    // isVisibleTo ignores a hidden parent, so hiding the whole screen does not mark the shadow
    // itself as hidden.
    setVisible(objetivo_->isVisibleTo(parentWidget()));
    // Right above its target: under the target first, then the target under the shadow. Restacking
    // tells the target its order changed, which brings us back here: only move when out of place.
    const QObjectList& hermanos = parentWidget()->children();
    if (hermanos.indexOf(this) != hermanos.indexOf(objetivo_) + 1) {
        // With the target at index 3 and the shadow at 6, the first call puts the shadow at 3 and
        // the target at 4; the second swaps them.
        stackUnder(objetivo_);
        objetivo_->stackUnder(this);
    }
}

bool SombraView::eventFilter(QObject* o, QEvent* e) {
    if (o == objetivo_) {
        switch (e->type()) {
            case QEvent::Move:
            case QEvent::Resize:
            case QEvent::Show:
            case QEvent::Hide:
            case QEvent::ZOrderChange:
                seguirObjetivo();
                break;
            default:
                break;
        }
    }
    return QWidget::eventFilter(o, e);
}

void SombraView::paintEvent(QPaintEvent*) {
    QPainter p(this);
    pintar(p);
}

}  // namespace vistas
