#pragma once

#include <QWidget>

namespace metronomo::pantalla {

// The knob's inner shadow: a soft dark rim just inside the circle of the view's bounds, so the
// white knob beneath looks set into the screen. It lets every touch through to the knob.
class SombraKnobView : public QWidget {
    Q_OBJECT
  public:
    explicit SombraKnobView(QWidget* padre = nullptr);

  protected:
    void paintEvent(QPaintEvent* e) override;
};

}  // namespace metronomo::pantalla
