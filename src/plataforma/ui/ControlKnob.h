#pragma once

#include <QColor>
#include <QWidget>

#include "plataforma/ui/GiroPan.h"
#include "plataforma/ui/PanDelegate.h"

namespace ui {

class GestoPan;

// A rotary knob in continuous mode: its position is an angle in radians that keeps growing past a
// whole turn (never wrapped or bounded), and turning it clockwise raises it. A drag on the knob and
// a pan forwarded to it by another widget (through PanDelegate) turn it alike, by the angle the
// finger sweeps around its centre. It draws a round knob whose radius is a fraction of its width,
// with a dot near the rim that shows where it points (up at position 0).
class ControlKnob : public QWidget, public PanDelegate {
    Q_OBJECT
  public:
    static constexpr double kRadioRelativoInicial = 0.475;

    explicit ControlKnob(QWidget* padre = nullptr);
    ~ControlKnob() override;

    float posicion() const { return posicion_; }
    // Sets the position without reporting it (a program's move, not a turn).
    void setPosicion(float radianes);

    // Knob radius as a fraction of the width.
    void setRadioRelativo(double fraccion);
    double radioRelativo() const { return radioRelativo_; }
    // The radius the knob is drawn with at the current size.
    double radioKnob() const { return radioRelativo_ * width(); }

    void setColorKnob(const QColor& c);
    QColor colorKnob() const { return colorKnob_; }
    void setColorPunto(const QColor& c);
    QColor colorPunto() const { return colorPunto_; }

    GestoPan* gestoPan() const { return gesto_; }
    // A pan that began on another widget, measured here as if it had begun on the knob.
    void procesarPanGesture(GestoPan& gesto) override;

  signals:
    // Every step of a turn, with the new position.
    void valorCambiado(float radianes);

  protected:
    void paintEvent(QPaintEvent* e) override;

  private:
    void girar(GestoPan& gesto);

    GestoPan* gesto_;
    GiroPan giro_;
    float posicion_ = 0.0f;
    double radioRelativo_ = kRadioRelativoInicial;
    QColor colorKnob_ = Qt::white;
    QColor colorPunto_ = Qt::black;
};

}  // namespace ui
