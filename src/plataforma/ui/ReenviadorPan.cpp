/*
 * Lets a pan through to the delegate only while its velocity along the configured axis is strictly
 * greater than across it. The first event let through sets a flag, and the pan's end or
 * cancellation consumes that flag to decide whether it follows.
 */
#include "plataforma/ui/ReenviadorPan.h"

#include <cmath>

#include "plataforma/ui/PanDelegate.h"

namespace ui {

bool ReenviadorPan::procesar(GestoPan& gesto, const QWidget* medidoEn) {
    const EstadoGesto e = gesto.estado();
    if (e == EstadoGesto::Terminado || e == EstadoGesto::Cancelado) {
        const bool reenviar = reenviando_;
        reenviando_ = false;
        if (reenviar && delegado_)
            delegado_->procesarPanGesture(gesto);
        return reenviar && delegado_;
    }
    if (e != EstadoGesto::Comenzado && e != EstadoGesto::Cambiado)
        return false;
    const QPointF v = gesto.velocidadEn(medidoEn);
    // Equal speeds dominate in neither mode: (50, 50) or a pan at rest, (0, 0), is not forwarded.
    const bool dominante = direccion_ == Direccion::Vertical ? std::abs(v.y()) > std::abs(v.x())
                                                             : std::abs(v.x()) > std::abs(v.y());
    if (!dominante || !delegado_)
        return false;
    reenviando_ = true;
    delegado_->procesarPanGesture(gesto);
    return true;
}

}  // namespace ui
