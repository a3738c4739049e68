// The fretboard's scrolling: the bounds' origin, its limits, momentum, bounce and eased scrolls.
#include <algorithm>

#include "plataforma/animacion/AnimacionCurva.h"
#include "plataforma/animacion/AnimacionDecaimiento.h"
#include "plataforma/animacion/AnimacionMuelle.h"
#include "plataforma/animacion/Animador.h"
#include "vistas/mastil/MastilDudavuraView.h"
#include "vistas/mastil/internal/PiezasMastil.h"

namespace vistas {

using namespace estiloMastil;
using namespace piezasMastil;

// The animations here write through boundsOriginProperty into setBounds, which stores the origin
// and reapplies the root transform. When a decaying fling carries the origin outside 0 to
// limiteOrigen, setBounds replaces the decay with a spring that inherits its velocity.
// setContentOffset clamps its target and either jumps or eases to it, while
// volverALimitesSiHaceFalta springs back an origin left outside with neither decay nor spring
// running. Decay, spring and eased scroll have separate keys on the view, so one can be found or
// removed without touching the others.
QPointF MastilDudavuraView::limiteOrigen() const {
    const QSizeF b = tamanoBounds();
    return {std::max(0.0, contentSize_.width() - b.width()),
            std::max(0.0, contentSize_.height() - b.height())};
}

// The eased scroll's target wins over the spring's. A running decay is not consulted, so during a
// fling this is just the current origin.
QPointF MastilDudavuraView::origenFinal() const {
    if (auto* c =
            dynamic_cast<animacion::AnimacionCurva*>(animacion::Animador::buscar(this, kDesplazamiento)))
        return c->destino();
    if (auto* m = dynamic_cast<animacion::AnimacionMuelle*>(animacion::Animador::buscar(this, kBounce)))
        return m->destino();
    return origen_;
}

// The setter reads the view's size again at each write, so an animation moves only the origin.
// Both casts are static: the property must be attached to a MastilDudavuraView.
animacion::PropiedadAnimable MastilDudavuraView::boundsOriginProperty() const {
    return {QStringLiteral("origenbounds"),
            [](const QObject* o) { return static_cast<const MastilDudavuraView*>(o)->bounds().topLeft(); },
            [](QObject* o, QPointF v) {
                auto* m = static_cast<MastilDudavuraView*>(o);
                m->setBounds(QRectF(v, m->tamanoBounds()));
            },
            kUmbralOrigen};
}

void MastilDudavuraView::setBounds(const QRectF& b) {
    origen_ = b.topLeft();
    aplicarTransformacionRaiz();
    const QPointF lim = limiteOrigen();
    const double o = scrollHorizontal_ ? origen_.x() : origen_.y();
    const bool pasado = o > (scrollHorizontal_ ? lim.x() : lim.y());
    if (o >= 0 && !pasado)
        return;
    // Without a decay an origin outside the limits is left alone, which lets a drag stretch past
    // the edge and the spring overshoot.
    auto* decae = animacion::Animador::buscar(this, kDecelerate);
    if (!decae)
        return;
    const QPointF destino = o < 0 ? QPointF(0, 0)
                                  : QPointF(scrollHorizontal_ ? lim.x() + geo_.margenVertical : 0,
                                            scrollVertical_ ? lim.y() + geo_.margenVertical : 0);
    // The speed comes from the decay itself, so it is read before the decay is removed.
    const QPointF v = decae->velocidadActual();
    // The decay goes before the spring starts: the spring's first write comes back here.
    animacion::Animador::quitar(this, kDecelerate);
    animacion::Animador::anadir(this, kBounce,
                                new animacion::AnimacionMuelle(this, boundsOriginProperty(), v, destino,
                                                               kReboteMuelle, kRapidezMuelle));
}

void MastilDudavuraView::setContentOffset(QPointF offset, bool animado) {
    const QPointF lim = limiteOrigen();
    // With content 1200 wide in bounds of 400 the limit is 800, so an offset of 1000 lands on 800.
    const QPointF destino(std::clamp(offset.x(), 0.0, lim.x()), std::clamp(offset.y(), 0.0, lim.y()));
    animacion::Animador::quitar(this, kDesplazamiento);
    if (!animado || destino == origen_) {
        setBounds(QRectF(destino, tamanoBounds()));
        return;
    }
    animacion::Animador::anadir(
        this, kDesplazamiento,
        new animacion::AnimacionCurva(this, boundsOriginProperty(), destino, kDuracionDesplazamientoMs));
}

// An eased scroll keeps running; detenerAnimaciones stops that one too.
void MastilDudavuraView::detenerInercia() {
    animacion::Animador::quitar(this, kBounce);
    animacion::Animador::quitar(this, kDecelerate);
}

void MastilDudavuraView::detenerAnimaciones() {
    detenerInercia();
    animacion::Animador::quitar(this, kDesplazamiento);
}

// Covers a spring halted halfway by a press: no animation would bring the neck back, so a new
// spring starts from rest towards the nearest point inside.
void MastilDudavuraView::volverALimitesSiHaceFalta() {
    if (animacion::Animador::buscar(this, kDecelerate) || animacion::Animador::buscar(this, kBounce))
        return;
    const QPointF lim = limiteOrigen();
    const QPointF dentro(std::clamp(origen_.x(), 0.0, lim.x()), std::clamp(origen_.y(), 0.0, lim.y()));
    if (dentro == origen_)
        return;
    animacion::Animador::anadir(this, kBounce,
                                new animacion::AnimacionMuelle(this, boundsOriginProperty(), {0, 0}, dentro,
                                                               kReboteMuelle, kRapidezMuelle));
}

}  // namespace vistas
