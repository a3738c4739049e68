#pragma once

#include <QWidget>

namespace vistas {

// A view that draws nothing, kept for layouts that place one.
class ReflejoView : public QWidget {
    Q_OBJECT
  public:
    using QWidget::QWidget;
};

}  // namespace vistas
