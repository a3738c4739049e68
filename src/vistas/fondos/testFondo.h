#pragma once

#include <QWidget>

namespace vistas {

// A 5 x 5 grid of 12-point squares outlined in black, for checking a layout by eye.
class testFondo : public QWidget {
    Q_OBJECT
  public:
    using QWidget::QWidget;

  protected:
    void paintEvent(QPaintEvent* e) override;
};

}  // namespace vistas
