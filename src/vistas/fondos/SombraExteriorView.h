#pragma once

#include <QPointer>
#include <QWidget>

namespace vistas {

namespace internal {
class SombraProyectada;
}

// A view that casts the drop shadow of its whole rectangle (offset (1, 1), dark grey at 0.8) on
// whatever lies behind it, whether or not the view itself has a background.
class SombraExteriorView : public QWidget {
    Q_OBJECT
  public:
    explicit SombraExteriorView(QWidget* padre = nullptr);
    ~SombraExteriorView() override;

    QWidget* sombra() const;

  private:
    QPointer<internal::SombraProyectada> sombra_;  // a sibling: the parent may delete it first
};

}  // namespace vistas
