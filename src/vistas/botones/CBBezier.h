#pragma once

#include <QColor>

#include "vistas/botones/BotonDibujado.h"

namespace vistas {

// A gradient button coloured by interval from its own twelve colours (deeper blues and purples
// than the palette from the sixth up), the gradient reversed while it is held down.
class CBBezier : public BotonDibujado {
    Q_OBJECT
  public:
    explicit CBBezier(QWidget* padre = nullptr);

    // Colours of entry 0..11; any other index leaves the button as it is.
    void cambiarEstilo(int indice);
    static QColor colorSuperior(int indice);
    static QColor colorInferior(int indice);

    QColor topColor() const { return top_; }
    QColor bottomColor() const { return bottom_; }
    QColor borderColor() const { return border_; }
    QColor innerGlow() const { return glow_; }

  protected:
    void pintarContenido(QPainter& p) const override;

  private:
    QColor top_, bottom_, border_, glow_;
};

}  // namespace vistas
