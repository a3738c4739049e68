/*
 * Adds a circle to the gradient mask and moves a single selection ring between the buttons of the
 * class. Highlighting and selecting both end in tomarAnillo, which records the new holder,
 * repaints the old one and starts the pulse. The pulse writes latido_, which scales the opacity
 * the button reports, until setNormal clears it.
 */
#include "vistas/botones/BotonCircularOld.h"

#include <QPainter>

#include "plataforma/animacion/AnimacionBasica.h"
#include "plataforma/animacion/Animador.h"
#include "vistas/botones/EstiloBotones.h"

namespace vistas {

using namespace estiloBotones;
using animacion::AnimacionBasica;
using animacion::Animador;

namespace {

// One ring serves the whole class; it is drawn for the size of the button that holds it.
struct AnilloSeleccion {
    // QPointer turns null when the button is destroyed, so the ring never refers to a dead holder.
    QPointer<BotonCircularOld> poseedor;
};

AnilloSeleccion& anillo() {
    static AnilloSeleccion a;
    return a;
}

}  // namespace

BotonCircularOld::BotonCircularOld(QWidget* padre) : BotonCircularMiniView(padre) {
    connect(this, &QAbstractButton::pressed, this, [this] { setHighlighted(true); });
    // Release only repaints, so the ring and its pulse outlast the press.
    connect(this, &QAbstractButton::released, this, [this] { update(); });
}

BotonCircularOld::~BotonCircularOld() = default;

BotonCircularOld* BotonCircularOld::poseedorAnillo() {
    return anillo().poseedor;
}

void BotonCircularOld::tomarAnillo() {
    AnilloSeleccion& a = anillo();
    // The old holder is read before it is overwritten, because it needs a repaint to lose its
    // ring.
    BotonCircularOld* anterior = a.poseedor;
    a.poseedor = this;
    if (anterior && anterior != this)
        anterior->update();
    auto* latido = AnimacionBasica::numeros(this, 1.0, kOpacidadLatido,
                                            {kDuracionLatidoMs, AnimacionBasica::Curva::Lineal, true, true},
                                            [this](double o) {
                                                latido_ = o;
                                                update();
                                            });
    latido->setPasosEscritura(kPasosPulso);
    Animador::anadir(this, kClaveLatido, latido);
    update();
}

void BotonCircularOld::setHighlighted(bool resaltado) {
    // setDown emits no pressed signal, so the constructor's connection does not call back into
    // here. The ring is taken even when the argument is false.
    setDown(resaltado);
    tomarAnillo();
}

void BotonCircularOld::setSelected(bool seleccionado) {
    // setChecked has no effect on a button that is not checkable.
    setCheckable(true);
    setChecked(seleccionado);
    tomarAnillo();
}

void BotonCircularOld::setNormal() {
    setDown(false);
    setChecked(false);
    // Removes every animation registered for this button, not just the pulse.
    for (const QString& clave : Animador::claves(this))
        Animador::quitar(this, clave);
    // The pulse may have stopped at any value, so full opacity is put back by hand.
    latido_ = 1;
    update();
}

void BotonCircularOld::dibujarMascara(QPainter& p) const {
    p.setPen(QPen(Qt::black, kAnchoAro));
    p.setBrush(Qt::NoBrush);
    const double r = width() / 2.0 - kMargenAro;
    if (r > 0)
        p.drawEllipse(QPointF(width() / 2.0, width() / 2.0), r, r);
    // Text and circle share one mask, so a single gradient runs across both.
    BotonCircularMiniView::dibujarMascara(p);
}

void BotonCircularOld::pintarContenido(QPainter& p) const {
    const AnilloSeleccion& a = anillo();
    // Drawn straight to the widget before the cached picture, so it lies underneath and the cache
    // key need not say who holds it.
    if (a.poseedor == this) {
        const double r = width() / 2.0 - kMargenAnilloSeleccion;
        if (r > 0) {
            // Without save and restore, the reduced opacity would also dim the picture drawn next.
            p.save();
            p.setRenderHint(QPainter::Antialiasing);
            p.setOpacity(p.opacity() * kOpacidadAnilloSeleccion);
            p.setPen(QPen(Qt::white, kAnchoAnilloSeleccion));
            p.setBrush(Qt::NoBrush);
            p.drawEllipse(QPointF(width() / 2.0, height() / 2.0), r, r);
            p.restore();
        }
    }
    BotonCircularMiniView::pintarContenido(p);
}

}  // namespace vistas
