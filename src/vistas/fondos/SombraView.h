#pragma once

#include <QPainterPath>
#include <QWidget>

namespace vistas {

// The inner shadow that frames the section screens' tables, grid, staff and banners: a dark rim
// inside a rectangle with corners of radius 4, strongest along the top. Draws nothing else, and
// lets touches through to what it frames.
class SombraView : public QWidget {
    Q_OBJECT
  public:
    explicit SombraView(QWidget* padre = nullptr);

    virtual double radioEsquinas() const;
    QPainterPath contorno() const;
    void pintar(QPainter& p) const;

  protected:
    void paintEvent(QPaintEvent* e) override;
};

}  // namespace vistas
