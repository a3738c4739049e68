#pragma once

#include <QColor>
#include <QRectF>
#include <QWidget>

namespace afinador::pantalla {

// The capsule behind the deviation display: the flat and sharp marks at its ends, the ring at its
// centre and the disc that moves along it.
class PanelAfinadorView : public QWidget {
    Q_OBJECT
  public:
    explicit PanelAfinadorView(QWidget* padre = nullptr);

    void colocar(const QRectF& bemol, const QRectF& sostenido, const QRectF& anillo, const QRectF& circulo,
                 double factor);
    // The disc's x in the panel and its colours.
    void setXCirculo(double x);
    void setFondoCirculo(const QColor& c);
    void setBordeAnillo(const QColor& c);
    void setCirculoVisible(bool v);

    QRectF circulo() const { return circulo_; }
    QColor fondoCirculo() const { return fondoCirculo_; }
    QColor bordeAnillo() const { return bordeAnillo_; }
    bool circuloVisible() const { return circuloVisible_; }

  protected:
    void paintEvent(QPaintEvent* e) override;

  private:
    QRectF bemol_, sostenido_, anillo_, circulo_;
    double factor_ = 1.0;
    QColor fondoCirculo_;
    QColor bordeAnillo_;
    bool circuloVisible_ = true;
};

}  // namespace afinador::pantalla
