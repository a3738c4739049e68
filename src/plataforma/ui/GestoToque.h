#pragma once

#include <QObject>
#include <QPointF>
#include <QPointer>
#include <QWidget>

namespace ui {

// A tap recogniser: a press and a release with less than 10 points of movement between them. It
// reports once, on the release, and measures its location in any widget's coordinates (a widget
// with a SistemaCoordenadas in that system).
class GestoToque : public QObject {
    Q_OBJECT
  public:
    static constexpr double kMovimientoMaximo = 10.0;

    explicit GestoToque(QWidget* vista = nullptr);

    QWidget* vista() const { return vista_; }
    QPointF ubicacionEn(const QWidget* w) const;
    QPointF ubicacionGlobal() const { return punto_; }

    void presionar(QPointF global);
    void mover(QPointF global);
    void soltar(QPointF global);

  signals:
    void reconocido(ui::GestoToque* gesto);

  protected:
    bool eventFilter(QObject* objeto, QEvent* evento) override;

  private:
    QPointer<QWidget> vista_;
    bool posible_ = false;
    QPointF inicio_, punto_;
};

}  // namespace ui
