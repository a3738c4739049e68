/*
 * Shows a vertical gradient and fades it to the other of two colour pairs at each press. actual_
 * holds the target pair and changes at once, while mostrados_ holds what paintEvent draws and is
 * moved towards the target by the animation.
 */
#include "vistas/botones/GradientAnimationView.h"

#include <QLinearGradient>
#include <QMouseEvent>
#include <QPainter>

#include "plataforma/animacion/AnimacionBasica.h"
#include "plataforma/animacion/Animador.h"
#include "vistas/botones/EstiloBotones.h"

namespace vistas {

using animacion::AnimacionBasica;

GradientAnimationView::GradientAnimationView(QWidget* padre)
    : GradientAnimationView({QColor(Qt::blue), QColor(Qt::green)}, {QColor(Qt::red), QColor(Qt::yellow)},
                            padre) {}

GradientAnimationView::GradientAnimationView(Par primero, Par segundo, QWidget* padre)
    : QWidget(padre), primero_(primero), segundo_(segundo), actual_(primero), mostrados_(primero) {}

void GradientAnimationView::paintEvent(QPaintEvent*) {
    QPainter p(this);
    QLinearGradient g(QPointF(width() / 2.0, 0), QPointF(width() / 2.0, height()));
    g.setColorAt(0, mostrados_[0]);
    g.setColorAt(1, mostrados_[1]);
    p.fillRect(rect(), g);
}

void GradientAnimationView::mousePressEvent(QMouseEvent* e) {
    actual_ = actual_ == primero_ ? segundo_ : primero_;
    // Starting from the colours on screen, not from the previous pair, keeps a press in mid-fade
    // from making them jump.
    const Par desde = mostrados_;
    const Par hasta = actual_;
    AnimacionBasica::Opciones o{estiloBotones::kDuracionGradienteMs, AnimacionBasica::Curva::EntradaSalida};
    // The pairs are captured by value because the animation runs on after this method has
    // returned.
    auto* a = new AnimacionBasica(this, o, [this, desde, hasta](double f) {
        mostrados_ = {AnimacionBasica::mezcla(desde[0], hasta[0], f),
                      AnimacionBasica::mezcla(desde[1], hasta[1], f)};
        update();
    });
    // Settles on the exact target pair, whatever the last step wrote.
    connect(a, &QAbstractAnimation::finished, this, [this] {
        mostrados_ = actual_;
        update();
    });
    animacion::Animador::anadir(this, kClaveColores, a);
    // Accepting the press keeps it from passing on to the parent widget.
    e->accept();
}

}  // namespace vistas
