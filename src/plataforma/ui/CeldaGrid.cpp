/*
 * Stacks two child widgets in a cell: the content and, above it, an overlay that paints the
 * corners. Both follow the cell's rectangle, and the overlay is raised again whenever the content
 * changes, or the new content would cover it. The overlay exists only while the radius is above
 * zero.
 */
#include "plataforma/ui/CeldaGrid.h"

#include <QPainter>
#include <QPainterPath>

namespace ui {

namespace {

// Paints the outside of a rounded rectangle; lies over the content and lets every event through.
class EsquinasRedondeadas : public QWidget {
  public:
    explicit EsquinasRedondeadas(QWidget* padre) : QWidget(padre) {
        setAttribute(Qt::WA_TransparentForMouseEvents);
        setObjectName(QStringLiteral("esquinasCelda"));
    }
    double radio = 0;
    QColor color;

  protected:
    void paintEvent(QPaintEvent*) override {
        if (radio <= 0)
            return;
        QPainter p(this);
        p.setRenderHint(QPainter::Antialiasing);
        QPainterPath fuera;
        fuera.addRect(rect());
        QPainterPath dentro;
        dentro.addRoundedRect(QRectF(rect()), radio, radio);
        // Subtracting the rounded shape from the full rectangle leaves just the four corner pieces
        // to fill.
        p.fillPath(fuera.subtracted(dentro), color);
    }
};

}  // namespace

CeldaGrid::CeldaGrid(QWidget* parent) : QWidget(parent) {
    setObjectName(QStringLiteral("celdaGrid"));
}

void CeldaGrid::setVistaContenido(QWidget* contenido) {
    // Setting the current widget again must stop here, or the delete below would destroy the very
    // widget being set.
    if (contenido == contenido_)
        return;
    delete contenido_;
    contenido_ = contenido;
    if (contenido_) {
        contenido_->setParent(this);
        contenido_->setGeometry(rect());
        contenido_->show();
    }
    if (esquinas_)
        esquinas_->raise();
}

void CeldaGrid::setSeleccionada(bool s) {
    // Listeners hear of real changes only; repeating the current state emits nothing.
    if (s == seleccionada_)
        return;
    seleccionada_ = s;
    emit seleccionCambiada(s);
}

void CeldaGrid::setRadioEsquinas(double radio, const QColor& colorExterior) {
    radio_ = radio;
    if (radio <= 0) {
        delete esquinas_;
        esquinas_ = nullptr;
        return;
    }
    // The header knows the overlay as a plain QWidget, since its class is local here; the cast
    // holds as long as esquinas_ never points to another kind of widget.
    auto* e = static_cast<EsquinasRedondeadas*>(esquinas_);
    if (!e) {
        e = new EsquinasRedondeadas(this);
        esquinas_ = e;
        e->setGeometry(rect());
        e->show();
    }
    e->radio = radio;
    e->color = colorExterior;
    e->raise();
    e->update();
}

void CeldaGrid::resizeEvent(QResizeEvent*) {
    if (contenido_)
        contenido_->setGeometry(rect());
    if (esquinas_)
        esquinas_->setGeometry(rect());
}

}  // namespace ui
