#pragma once

#include <QAbstractButton>

#include "plataforma/ui/ReenviadorPan.h"

namespace ui {
class GestoPan;
class PanDelegate;
}  // namespace ui

namespace vistas {

// A button that draws itself: the base of the application's drawn buttons. It keeps the button's
// own opacity (set by its state, or by a screen afterwards), paints through pintar() so a picture
// can be taken of exactly what it draws. Tab and Space still reach it, but it never shows that it
// has focus: focus lands on controls when a popover closes over them, and a touch screen has no
// focus to show. A button given a pan delegate hands it its mostly vertical pans (the fretboard
// beside it scrolls and strums by a drag across it); a pan that has begun takes the touch, so the
// button lets go and no click follows.
class BotonDibujado : public QAbstractButton {
    Q_OBJECT
    // Screens set it by name on whichever drawn button a table of widgets holds.
    Q_PROPERTY(double opacidad READ opacidad WRITE setOpacidad)
  public:
    explicit BotonDibujado(QWidget* padre = nullptr);
    ~BotonDibujado() override;

    double opacidad() const { return opacidad_; }
    void setOpacidad(double opacidad);
    // The opacity it is drawn with now: its own, times whatever pulse is running.
    virtual double opacidadPresentacion() const { return opacidad_; }

    void setPanDelegate(ui::PanDelegate* d);
    ui::PanDelegate* panDelegate() const { return panDelegate_; }
    // The pan recogniser: made with the first delegate (or at once by buttons that always forward).
    ui::GestoPan* gestoPan() const { return gesto_; }
    // The pan's action: forwards the event when it is mostly vertical (and a forwarded pan's end);
    // true when it went on.
    bool handlePanGesture(ui::GestoPan& gesto);

    // Everything the button shows, in its own coordinates, at full opacity (the caller applies it),
    // clipped to its bounds.
    void pintar(QPainter& p) const;

    QSize sizeHint() const override { return {40, 40}; }

  protected:
    virtual void pintarContenido(QPainter& p) const = 0;
    // What is being repainted, in the button's coordinates: the paint event's rectangle while the
    // button paints itself (an animation's few pixels), the whole button otherwise.
    QRect zonaPintada() const { return zonaPintada_.isNull() ? rect() : zonaPintada_; }
    void paintEvent(QPaintEvent* e) override;
    void mouseMoveEvent(QMouseEvent* e) override;
    void mouseReleaseEvent(QMouseEvent* e) override;
    void crearGestoPan();

  private:
    double opacidad_ = 1.0;
    QRect zonaPintada_;
    bool panEnCurso() const;

    ui::PanDelegate* panDelegate_ = nullptr;
    ui::GestoPan* gesto_ = nullptr;
    ui::ReenviadorPan reenviador_{ui::ReenviadorPan::Direccion::Vertical};
};

}  // namespace vistas
