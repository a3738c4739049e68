/*
 * Draws the button's title centred and covers the whole button with a tinted child widget, which
 * is resized along with it.
 */
#include "vistas/botones/BotonView.h"

#include <QPainter>
#include <QResizeEvent>

#include "vistas/botones/EstiloBotones.h"

namespace vistas {

namespace {

// A translucent cover that lets touches through to the button under it.
class ZonaToque : public QWidget {
  public:
    explicit ZonaToque(QWidget* padre) : QWidget(padre) {
        setObjectName(QStringLiteral("zonaToque"));
        setAttribute(Qt::WA_TransparentForMouseEvents);
    }

  protected:
    void paintEvent(QPaintEvent*) override {
        QPainter p(this);
        p.fillRect(rect(), estiloBotones::kZonaToque);
    }
};

}  // namespace

// The cover is a Qt child of the button, which deletes it, so zona_ needs no clean-up.
BotonView::BotonView(QWidget* padre) : BotonDibujado(padre), zona_(new ZonaToque(this)) {
    zona_->setGeometry(rect());
}

void BotonView::pintarContenido(QPainter& p) const {
    p.setPen(Qt::white);
    p.setFont(font());
    p.drawText(QRectF(rect()), Qt::AlignCenter, text());
}

void BotonView::resizeEvent(QResizeEvent* e) {
    BotonDibujado::resizeEvent(e);
    // No layout manages the cover; without this line it would keep its old size.
    zona_->setGeometry(rect());
}

}  // namespace vistas
