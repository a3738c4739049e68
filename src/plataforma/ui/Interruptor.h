#pragma once

#include <QAbstractButton>

namespace ui {

// An on/off switch: a rounded track with a knob, green when on. Clicking toggles it.
class Interruptor : public QAbstractButton {
    Q_OBJECT
  public:
    explicit Interruptor(QWidget* parent = nullptr);
    QSize sizeHint() const override { return {51, 31}; }

  protected:
    void paintEvent(QPaintEvent* e) override;
};

}  // namespace ui
