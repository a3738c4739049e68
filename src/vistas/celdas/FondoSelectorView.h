#pragma once

#include <QAbstractButton>
#include <QPainterPath>
#include <QPointer>

namespace vistas {

namespace internal {
class SombraProyectada;
}

// The black panel behind the note selector, with a notch cut under the selected element and a
// drop shadow. Its shape's height and right edge are taken from its size the first time it is
// drawn and then kept, as the selector lays it out once.
class FondoSelectorView : public QAbstractButton {
    Q_OBJECT
  public:
    explicit FondoSelectorView(QWidget* padre = nullptr);
    ~FondoSelectorView() override;

    // The shape from x = inicio to `ancho`, `alto` high, with a notch 16 wide and 6 high centred on
    // `centro` along the bottom; no notch when `centro` is 0.
    static QPainterPath forma(double inicio, double alto, double ancho, double centro);

    double coordenadaXInicio() const { return inicio_; }
    void setCoordenadaXInicio(double x);
    double alto() const { return alto_; }
    void setAlto(double a) { alto_ = a; }
    double ancho() const { return ancho_; }
    void setAncho(double a) { ancho_ = a; }
    QWidget* elementoSeleccionado() const { return elemento_; }

    void moverSelector(QWidget* elemento);
    // The shape as it is drawn now (fixing height and width on first use).
    QPainterPath formaActual() const;

  protected:
    void paintEvent(QPaintEvent* e) override;

  private:
    double inicio_ = 0;
    mutable double alto_ = 0;
    mutable double ancho_ = 0;
    QPointer<QWidget> elemento_;
    QPointer<internal::SombraProyectada> sombra_;
};

}  // namespace vistas
