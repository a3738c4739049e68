/*
 * Paints a beat button as a ring with an inner dot, from two stored colours. Setting the state
 * colour also overwrites the dot's, while setting the dot's leaves the state untouched, so a flash
 * has a colour to return to.
 */
#include "metronomo/pantalla/BotonTick.h"

#include <QPainter>

#include "metronomo/pantalla/DisposicionMetronomo.h"
#include "metronomo/pantalla/EstiloMetronomo.h"

namespace metronomo::pantalla {

BotonTick::BotonTick(int indice, QWidget* padre)
    : vistas::BotonDibujado(padre),
      indice_(indice),
      colorEstado_(estilo::kAcento),
      colorPunto_(estilo::kAcento) {
    setObjectName(QStringLiteral("botonTick%1").arg(indice));
}

void BotonTick::setColorEstado(const QColor& c) {
    colorEstado_ = c;
    setColorPunto(c);
}

void BotonTick::setColorPunto(const QColor& c) {
    colorPunto_ = c;
    update();
}

void BotonTick::pintarContenido(QPainter& p) const {
    p.setRenderHint(QPainter::Antialiasing);
    const double lado = std::min(width(), height());
    const double b = estilo::kBordeTick;
    p.setPen(QPen(estilo::kAcento, b));
    p.setBrush(Qt::NoBrush);
    // The pen straddles its path, so half its width is inset to keep the ring unclipped.
    p.drawEllipse(QRectF(b / 2, b / 2, lado - b, lado - b));
    if (colorPunto_.alpha() == 0)
        return;
    p.setPen(Qt::NoPen);
    p.setBrush(colorPunto_);
    p.drawEllipse(marcoPuntoTick(lado));
}

}  // namespace metronomo::pantalla
