#pragma once

#include <QPainterPath>
#include <QPointer>
#include <QWidget>

namespace vistas {

// The inner shadow that frames the section screens' tables, grid, staff and banners: a dark rim
// inside a rectangle with corners of radius 4, strongest along the top. Draws nothing else, and
// lets touches through to what it frames.
class SombraView : public QWidget {
    Q_OBJECT
  public:
    explicit SombraView(QWidget* padre = nullptr);

    // Frames `objetivo`, a sibling: from then on the shadow takes its frame, shows and hides with it
    // and stays stacked right above it, whatever the screen raises later.
    void enmarcar(QWidget* objetivo);
    QWidget* objetivo() const { return objetivo_; }
    // Takes the target's frame now: a hidden target reports no moves, so a layout that framed it
    // while hidden calls this.
    void seguirObjetivo();

    virtual double radioEsquinas() const;
    QPainterPath contorno() const;
    void pintar(QPainter& p) const;

  protected:
    void paintEvent(QPaintEvent* e) override;
    bool eventFilter(QObject* o, QEvent* e) override;

  private:
    QPointer<QWidget> objetivo_;
};

}  // namespace vistas
