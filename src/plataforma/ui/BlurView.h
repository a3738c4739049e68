#pragma once

#include <QColor>
#include <QImage>
#include <QWidget>

namespace ui {

// A blurred, tinted picture of what lies beneath it in its parent, covering the parent and
// following its size: the dim background behind a sheet. The picture is taken when the view is
// put up and again when the parent changes size; what changes beneath in between is not followed.
class BlurView : public QWidget {
    Q_OBJECT
  public:
    enum class Estilo { Oscuro, Claro };
    static constexpr double kRadio = 30;

    // Inserted into `padre` directly below `encima` when given (else on top), sized to it.
    BlurView(Estilo estilo, QWidget* padre, QWidget* encima = nullptr);

    void setOpacidad(double a);
    double opacidad() const { return opacidad_; }
    // Takes the picture beneath again.
    void capturar();
    const QImage& imagen() const { return imagen_; }

    // A box blur of about `radio` pixels, run on a reduced copy: the same size back, smooth enough
    // for a background and cheap at any size.
    static QImage desenfocar(const QImage& origen, double radio);
    static QColor tinte(Estilo e);

  protected:
    void paintEvent(QPaintEvent* e) override;
    bool eventFilter(QObject* objeto, QEvent* e) override;

  private:
    Estilo estilo_;
    double opacidad_ = 1;
    QImage imagen_;
    bool capturando_ = false;
};

}  // namespace ui
