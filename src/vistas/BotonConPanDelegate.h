#pragma once

#include <QColor>

#include "plataforma/ui/ReenviadorPan.h"
#include "vistas/BotonDibujado.h"

namespace ui {
class GestoPan;
}

namespace vistas {

// A plain button that hands mostly vertical pans to its pan delegate (the fretboard, the
// metronome's knob), so the fretboard can be scrolled and strummed by dragging across it. A pan
// that has begun takes the touch: the button lets go and no click follows. It shows its title
// centred in its font and title colour.
class BotonConPanDelegate : public BotonDibujado {
    Q_OBJECT
  public:
    explicit BotonConPanDelegate(QWidget* padre = nullptr);
    ~BotonConPanDelegate() override;

    void setPanDelegate(ui::PanDelegate* d);
    ui::GestoPan* gestoPan() const { return gesto_; }

    // The pan's action: forwards the event when it is mostly vertical (and a forwarded pan's end);
    // true when it went on.
    bool handlePanGesture(ui::GestoPan& gesto);

    QColor colorTitulo() const { return colorTitulo_; }
    void setColorTitulo(const QColor& c);

  protected:
    void pintarContenido(QPainter& p) const override;
    void mouseMoveEvent(QMouseEvent* e) override;
    void mouseReleaseEvent(QMouseEvent* e) override;

  private:
    bool panEnCurso() const;

    ui::GestoPan* gesto_;
    ui::ReenviadorPan reenviador_{ui::ReenviadorPan::Direccion::Vertical};
    QColor colorTitulo_ = Qt::white;
};

}  // namespace vistas
