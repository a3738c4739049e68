#pragma once

#include <QColor>

#include "vistas/botones/BotonDibujado.h"

namespace metronomo::pantalla {

// One beat of the bar: a round button ringed in the accent colour whose inner dot shows the beat's
// accent (clear, blue or the accent colour) and flashes white while the beat sounds.
class BotonTick : public vistas::BotonDibujado {
    Q_OBJECT
  public:
    explicit BotonTick(int indice, QWidget* padre = nullptr);

    int indice() const { return indice_; }
    // The colour of the beat's state, the one a flash comes back to.
    QColor colorEstado() const { return colorEstado_; }
    void setColorEstado(const QColor& c);
    // The dot's colour as drawn now (white or on its way back during a flash).
    QColor colorPunto() const { return colorPunto_; }
    void setColorPunto(const QColor& c);

  protected:
    void pintarContenido(QPainter& p) const override;

  private:
    int indice_;
    QColor colorEstado_;
    QColor colorPunto_;
};

}  // namespace metronomo::pantalla
