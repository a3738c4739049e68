#include "plataforma/ui/ControlKnob.h"

#include <QPainter>

#include <cmath>

#include "plataforma/ui/GestoPan.h"

namespace ui {

namespace {

// The dot's radius and its distance from the centre, as fractions of the knob's radius.
constexpr double kRadioPunto = 0.09;
constexpr double kDistanciaPunto = 0.78;

}  // namespace

ControlKnob::ControlKnob(QWidget* padre) : QWidget(padre), gesto_(new GestoPan(this)) {
    setAttribute(Qt::WA_TranslucentBackground);
    connect(gesto_, &GestoPan::accion, this, [this](GestoPan* g) { girar(*g); });
}

// The recogniser goes first, so the cancel that hiding sends never reaches a half-destroyed knob.
ControlKnob::~ControlKnob() {
    delete gesto_;
}

void ControlKnob::setPosicion(float radianes) {
    posicion_ = radianes;
    update();
}

void ControlKnob::setRadioRelativo(double fraccion) {
    radioRelativo_ = fraccion;
    update();
}

void ControlKnob::setColorKnob(const QColor& c) {
    colorKnob_ = c;
    update();
}

void ControlKnob::setColorPunto(const QColor& c) {
    colorPunto_ = c;
    update();
}

void ControlKnob::procesarPanGesture(GestoPan& gesto) {
    girar(gesto);
}

void ControlKnob::girar(GestoPan& gesto) {
    const QPointF centro(width() / 2.0, height() / 2.0);
    const double paso = giro_.procesar(gesto, this, centro);
    if (paso == 0)
        return;
    posicion_ += static_cast<float>(paso);
    update();
    emit valorCambiado(posicion_);
}

void ControlKnob::paintEvent(QPaintEvent*) {
    QPainter p(this);
    p.setRenderHint(QPainter::Antialiasing);
    const QPointF centro(width() / 2.0, height() / 2.0);
    const double r = radioKnob();
    if (r <= 0)
        return;
    p.setPen(Qt::NoPen);
    p.setBrush(colorKnob_);
    p.drawEllipse(centro, r, r);
    // Position 0 points up; positive angles turn clockwise on screen (y grows downwards).
    const double a = static_cast<double>(posicion_);
    const QPointF punto = centro + QPointF(std::sin(a), -std::cos(a)) * (r * kDistanciaPunto);
    p.setBrush(colorPunto_);
    p.drawEllipse(punto, r * kRadioPunto, r * kRadioPunto);
}

}  // namespace ui
