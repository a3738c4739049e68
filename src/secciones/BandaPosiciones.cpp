/*
 * Shortens the positions widget by the sum of the reserved heights. marco_ keeps the layout's full
 * frame and reducido_ the one set here, which is how seguir tells a new layout from its own
 * change. Both seguir and reservar end in aplicar, which works from marco_ and not from the
 * current geometry.
 */
#include "secciones/BandaPosiciones.h"

#include <algorithm>

namespace secciones {

void BandaPosiciones::seguir(QWidget* vista) {
    if (vista != vista_) {
        // The widget being left gets its full frame back.
        if (vista_ && reducido_.isValid())
            vista_->setGeometry(marco_);
        vista_ = vista;
        reducido_ = {};
        marco_ = {};
    }
    // A frame other than the one the band left is the layout's own.
    if (vista && (!reducido_.isValid() || vista->geometry() != reducido_)) {
        marco_ = vista->geometry();
        reducido_ = {};
    }
    aplicar();
}

QRect BandaPosiciones::reservar(const void* quien, int alto) {
    auto it =
        std::find_if(reservas_.begin(), reservas_.end(), [&](const Reserva& r) { return r.quien == quien; });
    if (alto <= 0) {
        if (it != reservas_.end())
            reservas_.erase(it);
    } else if (it != reservas_.end()) {
        // Changed in place, so the asker keeps its turn in the stack.
        it->alto = alto;
    } else {
        reservas_.push_back({quien, alto});
    }
    aplicar();
    return lugar(quien);
}

QRect BandaPosiciones::lugar(const void* quien) const {
    if (!vista_ || !marco_.isValid())
        return {};
    int abajo = marco_.bottom();
    for (const Reserva& r : reservas_) {
        // QRect's bottom is the last row inside, hence the + 1. In a frame of rows 0 to 99,
        // reservations of 20 and 30 start at rows 80 and 50.
        const QRect l(marco_.left(), abajo + 1 - r.alto, marco_.width(), r.alto);
        if (r.quien == quien)
            return l;
        abajo -= r.alto;
    }
    return {};
}

void BandaPosiciones::aplicar() {
    if (!vista_ || !marco_.isValid())
        return;
    int banda = 0;
    for (const Reserva& r : reservas_)
        banda += r.alto;
    banda = std::min(banda, marco_.height());
    QRect m = marco_;
    m.setBottom(marco_.bottom() - banda);
    reducido_ = banda > 0 ? m : QRect();
    if (vista_->geometry() != m)
        vista_->setGeometry(m);
}

}  // namespace secciones
