/*
 * Paints the header in layers, shadow first, then the bar, then the name cut to the room left.
 * Everything is computed anew at each paint from the current width and the values given at
 * construction.
 */
#include "secciones/CabeceraCategoriaView.h"

#include <QFontMetricsF>
#include <QPainter>

#include "plataforma/ui/Fuentes.h"
#include "secciones/EstiloTablasSeccion.h"

namespace secciones {

CabeceraCategoriaView::CabeceraCategoriaView(const QString& nombre, QPointF posicion, double tamano,
                                             QWidget* padre)
    : QWidget(padre), nombre_(nombre), posicion_(posicion), tamano_(tamano) {
    setAttribute(Qt::WA_TranslucentBackground);
}

void CabeceraCategoriaView::paintEvent(QPaintEvent*) {
    namespace e = estiloTablas;
    QPainter p(this);
    p.setRenderHint(QPainter::Antialiasing);
    const QRectF barra(0, 0, width(), e::kAltoBarraCabecera);
    // The shadow lies under the bar, offset down, with a softer edge a point further.
    QColor borde = e::kSombraCabecera;
    borde.setAlphaF(0.4);
    // Drawn from back to front, so just the strips below the bar stay visible: the shadow for its
    // offset, then one more point of the fainter colour.
    p.fillRect(barra.translated(0, e::kDesplazamientoSombraCabecera + 1), borde);
    p.fillRect(barra.translated(0, e::kDesplazamientoSombraCabecera), e::kSombraCabecera);
    p.fillRect(barra, e::kFondoCabecera);
    const QFont f = ui::Fuentes::fuente(QStringLiteral("HelveticaNeue-Medium"), tamano_);
    p.setFont(f);
    p.setPen(e::kTextoCabecera);
    const QFontMetricsF m(f);
    // A name too long for the space between its left edge and the right margin ends in an
    // ellipsis.
    const QString t = m.elidedText(nombre_, Qt::ElideRight, width() - posicion_.x() - e::kMargenTexto);
    // drawText places the baseline while posicion_ gives the top, so the ascent is added: top 5
    // and ascent 14 draw at 19.
    p.drawText(QPointF(posicion_.x(), posicion_.y() + m.ascent()), t);
}

}  // namespace secciones
