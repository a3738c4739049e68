/*
 * Pauses an animation on its widget's hide event and resumes it on show. pausadaAqui_ records that
 * the pause was made here, so one paused by other code stays paused.
 */
#include "plataforma/animacion/SoloVisible.h"

#include <QAbstractAnimation>
#include <QEvent>
#include <QVariant>

namespace animacion {

// As the animation's child, the guard dies with it, and Qt then drops the filter.
SoloVisible::SoloVisible(QAbstractAnimation* animacion, QObject* vista)
    : QObject(animacion), animacion_(animacion) {
    vista->installEventFilter(this);
}

void SoloVisible::vigilar(QAbstractAnimation* animacion, QObject* vista) {
    if (!animacion || !vista || !vista->isWidgetType())
        return;
    auto* guardia = new SoloVisible(animacion, vista);
    // Read through the property system, so this layer needs no widget library.
    if (!vista->property("visible").toBool())
        guardia->pausar();
}

void SoloVisible::pausar() {
    if (animacion_->state() != QAbstractAnimation::Running)
        return;
    animacion_->pause();
    pausadaAqui_ = true;
}

bool SoloVisible::eventFilter(QObject* objeto, QEvent* evento) {
    if (evento->type() == QEvent::Hide) {
        pausar();
    } else if (evento->type() == QEvent::Show && pausadaAqui_) {
        // Cleared even if the animation was stopped meanwhile, so a later show does not act on an
        // old pause.
        pausadaAqui_ = false;
        if (animacion_->state() == QAbstractAnimation::Paused)
            animacion_->resume();
    }
    return QObject::eventFilter(objeto, evento);
}

}  // namespace animacion
