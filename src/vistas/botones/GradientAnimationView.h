#pragma once

#include <QColor>
#include <QWidget>

#include <array>

namespace vistas {

// A vertical gradient that swaps between two pairs of colours, fading over 0.4 s, at each touch.
class GradientAnimationView : public QWidget {
    Q_OBJECT
  public:
    using Par = std::array<QColor, 2>;
    static inline const QString kClaveColores = QStringLiteral("colors");

    explicit GradientAnimationView(QWidget* padre = nullptr);
    GradientAnimationView(Par primero, Par segundo, QWidget* padre = nullptr);

    Par colorsFirst() const { return primero_; }
    Par colorsSecond() const { return segundo_; }
    // The pair the view goes to (or shows) after the last touch.
    Par currentColor() const { return actual_; }
    // The colours shown at this moment.
    Par coloresMostrados() const { return mostrados_; }

  protected:
    void paintEvent(QPaintEvent* e) override;
    void mousePressEvent(QMouseEvent* e) override;

  private:
    Par primero_, segundo_, actual_, mostrados_;
};

}  // namespace vistas
