#pragma once

#include <QGraphicsItem>
#include <QPixmap>

namespace vistas {

// A string: its picture fitted (keeping its aspect) into the string's touch band, over a soft shadow
// of its own shape cast along the neck's width.
class ElementoCuerda : public QGraphicsItem {
  public:
    explicit ElementoCuerda(QGraphicsItem* padre = nullptr);

    void fijar(const QPixmap& imagen, const QRectF& banda, double opacidadSombra,
               double desplazamientoSombra);
    QRectF banda() const { return banda_; }
    QRectF marcoImagen() const;

    QRectF boundingRect() const override;
    void paint(QPainter* p, const QStyleOptionGraphicsItem* opcion, QWidget* widget) override;

  private:
    QPixmap imagen_;
    QPixmap sombra_;
    QRectF banda_;
    double opacidadSombra_ = 0;
    double desplazamientoSombra_ = 0;
};

}  // namespace vistas
