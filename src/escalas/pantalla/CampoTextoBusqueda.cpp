/*
 * Draws a search field whose magnifier is hidden while the field has the focus. Focus and size
 * changes run the base handler first and then actualizarLupa, which sets the visibility and paints
 * the icon afresh for the current height and pixel ratio.
 */
#include "escalas/pantalla/CampoTextoBusqueda.h"

#include <QAction>
#include <QFocusEvent>
#include <QGuiApplication>
#include <QIcon>
#include <QPainter>
#include <QPixmap>

#include <algorithm>

#include "escalas/pantalla/EstiloSeccionEscalas.h"
#include "plataforma/ui/Iconos.h"

namespace escalas::pantalla {

namespace e = estilo;

CampoTextoBusqueda::CampoTextoBusqueda(QWidget* padre) : QLineEdit(padre), lupa_(new QAction(this)) {
    setClearButtonEnabled(true);
    setFrame(false);
    setStyleSheet(
        QStringLiteral("QLineEdit { background: %1; color: %2; border: 1px solid %3; "
                       "border-radius: %4px; padding-left: 2px; padding-right: 2px; }")
            .arg(e::kFondoCampoBusqueda.name(), e::kTextoCampoBusqueda.name(), e::kBordeCampoBusqueda.name())
            .arg(e::kRadioCampoBusqueda));
    addAction(lupa_, QLineEdit::LeadingPosition);
    actualizarLupa();
}

bool CampoTextoBusqueda::lupaVisible() const {
    return lupa_->isVisible();
}

void CampoTextoBusqueda::focusInEvent(QFocusEvent* ev) {
    QLineEdit::focusInEvent(ev);
    actualizarLupa();
}

void CampoTextoBusqueda::focusOutEvent(QFocusEvent* ev) {
    QLineEdit::focusOutEvent(ev);
    actualizarLupa();
}

void CampoTextoBusqueda::resizeEvent(QResizeEvent* ev) {
    QLineEdit::resizeEvent(ev);
    actualizarLupa();
}

void CampoTextoBusqueda::actualizarLupa() {
    lupa_->setVisible(!hasFocus());
    // The template drawn in the text's colour, faint, at the field's scale.
    const double dpr = std::max(1.0, devicePixelRatioF());
    // A height of 30 gives 16 after truncation; 8 is the floor for very low fields.
    const int lado = std::max(8, static_cast<int>(height() * 0.55));
    QImage img = ui::Iconos::plantilla(QStringLiteral("lupa"), QSize(lado, lado) * dpr);
    // Without a template the icon set earlier stays, while the visibility is already up to date.
    if (img.isNull())
        return;
    QPainter p(&img);
    // SourceIn keeps the template's shape and replaces its colour; the fill's alpha multiplies the
    // template's own, which makes it faint.
    p.setCompositionMode(QPainter::CompositionMode_SourceIn);
    QColor c = e::kTextoCampoBusqueda;
    c.setAlphaF(e::kOpacidadLupaCampoBusqueda);
    p.fillRect(img.rect(), c);
    p.end();
    QPixmap pix = QPixmap::fromImage(img);
    // At ratio 2 a side of 16 is drawn with 32 pixels, and this makes it show at 16 again.
    pix.setDevicePixelRatio(dpr);
    lupa_->setIcon(QIcon(pix));
}

}  // namespace escalas::pantalla
