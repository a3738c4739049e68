/*
 * Keeps the capo slider, its fret number and its thumb colour in step. The number is placed from
 * the slider's current value but its text comes from the fret passed in, so the slider should
 * already hold that fret when colocar runs.
 */
#include "aplicacion/DeslizadorCapo.h"

#include <QLabel>
#include <QSignalBlocker>
#include <QSlider>
#include <QStyle>
#include <QStyleOptionSlider>

#include "aplicacion/DisposicionConfiguracion.h"
#include "aplicacion/EstiloConfiguracion.h"
#include "plataforma/ui/Fuentes.h"

namespace aplicacion {

namespace ec = estilo_configuracion;

void DeslizadorCapo::mostrar(int traste) {
    // Blocked so that a value set from code does not reach the slider's listeners as if the user
    // had dragged it.
    const QSignalBlocker b(slider_);
    slider_->setValue(traste);
}

void DeslizadorCapo::colocar(int traste, bool sobrePulgar) {
    if (!slider_ || !numero_)
        return;
    // The option is filled by hand because QSlider's own initStyleOption is protected. The
    // resulting thumb rectangle is in the slider's coordinates, hence the slider's geometry passed
    // along with it.
    QStyleOptionSlider o;
    o.initFrom(slider_);
    o.orientation = Qt::Horizontal;
    o.minimum = slider_->minimum();
    o.maximum = slider_->maximum();
    o.sliderPosition = slider_->value();
    o.sliderValue = slider_->value();
    const QRect pulgar =
        slider_->style()->subControlRect(QStyle::CC_Slider, &o, QStyle::SC_SliderHandle, slider_);
    numero_->setGeometry(
        DisposicionConfiguracion::numeroTrasteLabel(slider_->geometry(), pulgar, sobrePulgar).toRect());
    numero_->setFont(ui::Fuentes::fuente(QString::fromLatin1(ec::kFuente), ec::kTamanoTraste));
    numero_->raise();
    // Fret 0 means no capo: the number is blank and the thumb white, while fret 3 shows "3" on a
    // green thumb.
    numero_->setText(traste > 0 ? QString::number(traste) : QString());
    tenirPulgar(traste);
}

void DeslizadorCapo::tenirPulgar(int traste) {
    const QString verde = ec::kPulgarCapo.name();
    QString hoja = QStringLiteral(
                       "QSlider::sub-page:horizontal { background: %1; border-radius: 2px; }"
                       " QSlider::groove:horizontal { height: 4px; background: rgb(120,120,128);"
                       " border-radius: 2px; }")
                       .arg(verde);
    const QString pulgar = traste != 0 ? verde : QStringLiteral("white");
    // The negative margin lets the thumb overhang the groove: 4 + 2 × 11 = 26 pixels high,
    // matching its width, so radius 13 makes a circle.
    hoja += QStringLiteral(
                " QSlider::handle:horizontal { background: %1; width: 26px; margin: -11px 0;"
                " border-radius: 13px; }")
                .arg(pulgar);
    // Setting a style sheet restyles the widget, so it is skipped while the colour stays the same,
    // as when moving from fret 3 to 4.
    if (slider_->styleSheet() != hoja)
        slider_->setStyleSheet(hoja);
    slider_->setProperty("pulgarVerde", traste != 0);
}

}  // namespace aplicacion
