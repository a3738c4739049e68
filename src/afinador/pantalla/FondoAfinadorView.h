#pragma once

#include <QColor>

#include "vistas/fondos/FondoView.h"

namespace afinador::pantalla {

// The tuner's background: the screens' drag-forwarding background in its sideways mode, so a drag
// across it strums the upright neck, painted in the tuner's own colour.
class FondoAfinadorView final : public vistas::FondoView {
    Q_OBJECT
  public:
    explicit FondoAfinadorView(QWidget* padre = nullptr);
    void setColor(const QColor& c);
    QColor color() const { return color_; }

  protected:
    void paintEvent(QPaintEvent* e) override;

  private:
    QColor color_;
};

}  // namespace afinador::pantalla
