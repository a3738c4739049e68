#pragma once

#include <QColor>
#include <QGraphicsItem>

namespace vistas {

// A note circle, a barre capsule or an inner ring: a rounded rectangle with a fill, a border and
// optionally a soft drop shadow, rasterised once per look and size at the device's scale and blitted.
class ElementoCirculo : public QGraphicsItem {
  public:
    struct Aspecto {
        QColor relleno;
        QColor borde;
        double anchoBorde = 1;
        bool sombra = false;
        friend bool operator==(const Aspecto&, const Aspecto&) = default;
    };

    explicit ElementoCirculo(Aspecto aspecto, QGraphicsItem* padre = nullptr);

    void fijarMarco(const QRectF& marco, double radioEsquina);
    QRectF marco() const { return marco_; }
    double radioEsquina() const { return radio_; }
    void fijarAspecto(const Aspecto& a);
    const Aspecto& aspecto() const { return aspecto_; }
    QColor colorFondo() const { return aspecto_.relleno; }

    QRectF boundingRect() const override;
    void paint(QPainter* p, const QStyleOptionGraphicsItem* opcion, QWidget* widget) override;

  private:
    QRectF marco_;
    double radio_ = 0;
    Aspecto aspecto_;
};

}  // namespace vistas
