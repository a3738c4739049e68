#pragma once

#include <QColor>
#include <QPainterPath>
#include <QPixmap>
#include <QPointF>
#include <QPointer>
#include <QWidget>

#include <functional>

namespace vistas::internal {

// The drop shadow a view casts on what lies behind it: a sibling just beneath the view, a little
// larger, that paints a blurred, offset copy of the view's shape. A widget cannot paint outside
// its own bounds, so the shadow is a widget of its own that follows the view's frame, visibility
// and stacking.
class SombraProyectada : public QWidget {
    Q_OBJECT
  public:
    // `forma` gives the view's shape in the view's coordinates.
    SombraProyectada(QWidget* vista, QPointF desplazamiento, QColor color, double radio,
                     std::function<QPainterPath()> forma);

    // Follows the view again (the view calls it when its frame, visibility, parent or shape change).
    void seguir();

  protected:
    bool eventFilter(QObject* objeto, QEvent* evento) override;
    void paintEvent(QPaintEvent* e) override;

  private:
    double margen() const;

    QPointer<QWidget> vista_;
    QPointF desplazamiento_;
    QColor color_;
    double radio_;
    std::function<QPainterPath()> forma_;
    struct Pintada {
        QPainterPath forma;
        QSize px;
        double escala = 0;
        QPixmap imagen;
    } ultima_;  // what the last paint drew
};

}  // namespace vistas::internal
