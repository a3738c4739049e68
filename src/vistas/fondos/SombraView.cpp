#include "vistas/fondos/SombraView.h"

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

void SombraView::paintEvent(QPaintEvent*) {
    QPainter p(this);
    pintar(p);
}

}  // namespace vistas
