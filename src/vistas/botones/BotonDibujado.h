#pragma once

#include <QAbstractButton>

namespace ui {
class PanDelegate;
}

namespace vistas {

// A button that draws itself: the base of the application's drawn buttons. It keeps the button's
// own opacity (set by its state, or by a screen afterwards), paints through pintar() so a picture
// can be taken of exactly what it draws, and shows a ring while it has keyboard focus, so Tab and
// Space reach it like any other button. The pan delegate is kept for the screens; only the buttons
// that forward pans use it.
class BotonDibujado : public QAbstractButton {
    Q_OBJECT
    // Screens set it by name on whichever drawn button a table of widgets holds.
    Q_PROPERTY(double opacidad READ opacidad WRITE setOpacidad)
  public:
    explicit BotonDibujado(QWidget* padre = nullptr);

    double opacidad() const { return opacidad_; }
    void setOpacidad(double opacidad);
    // The opacity it is drawn with now: its own, times whatever pulse is running.
    virtual double opacidadPresentacion() const { return opacidad_; }

    void setPanDelegate(ui::PanDelegate* d) { panDelegate_ = d; }
    ui::PanDelegate* panDelegate() const { return panDelegate_; }

    // Everything the button shows, in its own coordinates, at full opacity (the caller applies it),
    // clipped to its bounds.
    void pintar(QPainter& p) const;

    QSize sizeHint() const override { return {40, 40}; }

  protected:
    virtual void pintarContenido(QPainter& p) const = 0;
    void paintEvent(QPaintEvent* e) override;
    void focusInEvent(QFocusEvent* e) override;
    void focusOutEvent(QFocusEvent* e) override;

  private:
    double opacidad_ = 1.0;
    ui::PanDelegate* panDelegate_ = nullptr;
    bool focoTeclado_ = false;
};

}  // namespace vistas
