#pragma once

#include <QObject>

class QAbstractAnimation;

namespace animacion {

// Keeps an animation that never ends from running while nobody can see it: paused while the widget
// it animates is hidden (itself or an ancestor, as a tab that is not selected), resumed where it
// stopped when the widget shows again. A screen at rest then costs nothing while its pulses wait on
// a hidden tab. It lives as the animation's child and watches the widget's show and hide events.
class SoloVisible : public QObject {
    Q_OBJECT
  public:
    // Nothing when `vista` is not a widget. The animation is paused at once when the widget is not
    // visible now.
    static void vigilar(QAbstractAnimation* animacion, QObject* vista);

  protected:
    bool eventFilter(QObject* objeto, QEvent* evento) override;

  private:
    SoloVisible(QAbstractAnimation* animacion, QObject* vista);
    void pausar();

    QAbstractAnimation* animacion_;
    bool pausadaAqui_ = false;
};

}  // namespace animacion
