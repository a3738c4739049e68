#pragma once

#include <QSizeF>
#include <QWidget>

namespace vistas {

// The grey gradient under a selected table row. The gradient keeps the size the view was first
// given, as a row's prototype lays it out once.
class SombraCeldaView : public QWidget {
    Q_OBJECT
  public:
    explicit SombraCeldaView(QWidget* padre = nullptr);
    SombraCeldaView(QSizeF tamano, QWidget* padre = nullptr);

    QSizeF tamanoGradiente() const { return tamano_; }

  protected:
    void paintEvent(QPaintEvent* e) override;
    void resizeEvent(QResizeEvent* e) override;

  private:
    QSizeF tamano_;
};

}  // namespace vistas
