#pragma once

#include <QColor>
#include <QWidget>

namespace vistas {

// A row's separator line: its colour and thickness are whatever the row's layout gives it; rows
// find it by its class to show or hide it with the selection.
class LineaSeparadoraView : public QWidget {
    Q_OBJECT
  public:
    explicit LineaSeparadoraView(QWidget* padre = nullptr);
    void setColor(const QColor& c);
};

}  // namespace vistas
