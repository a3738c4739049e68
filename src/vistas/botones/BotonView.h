#pragma once

#include "vistas/botones/BotonDibujado.h"

namespace vistas {

// A button that shows its touch area in translucent red, for laying screens out; its title is
// drawn centred in white.
class BotonView : public BotonDibujado {
    Q_OBJECT
  public:
    explicit BotonView(QWidget* padre = nullptr);
    QWidget* zonaToque() const { return zona_; }

  protected:
    void pintarContenido(QPainter& p) const override;
    void resizeEvent(QResizeEvent* e) override;

  private:
    QWidget* zona_;
};

}  // namespace vistas
