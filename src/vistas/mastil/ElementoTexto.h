#pragma once

#include <QColor>
#include <QFont>
#include <QGraphicsItem>
#include <QStaticText>
#include <QString>
#include <QTransform>

#include <vector>

namespace vistas {

// A text layer: runs of plain text (each with its font, colour and baseline offset) laid out on one
// line, centred across the frame and hanging from its top edge. Its own transform turns it about
// the frame's centre, so a label can read upright on a mirrored or turned neck.
class ElementoTexto : public QGraphicsItem {
  public:
    struct Tramo {
        QString texto;
        QFont fuente;
        QColor color;
        double desplazamientoLineaBase = 0;  // positive raises
    };

    explicit ElementoTexto(QGraphicsItem* padre = nullptr);

    void fijarMarco(const QRectF& marco);
    QRectF marco() const { return marco_; }
    void fijarTexto(const QString& texto, const QFont& fuente, const QColor& color);
    void fijarTramos(std::vector<Tramo> tramos);
    // The transform about the frame's centre, then a shift in the parent's coordinates.
    void fijarTransformacionCentro(const QTransform& lineal, QPointF desplazamiento = {});
    QTransform transformacionLineal() const { return lineal_; }

    QString texto() const;
    QColor color() const;
    double tamanoFuente() const;
    const std::vector<Tramo>& tramos() const { return tramos_; }

    // Width and height of runs laid out together, rounded out to whole points.
    static QSizeF medir(const std::vector<Tramo>& tramos);

    QRectF boundingRect() const override;
    void paint(QPainter* p, const QStyleOptionGraphicsItem* opcion, QWidget* widget) override;

  private:
    void actualizarTransformacion();
    void dibujar(QPainter* p, const QRectF& marco) const;

    QRectF marco_;
    std::vector<Tramo> tramos_;
    QTransform lineal_;
    QPointF desplazamiento_;
    QString clave_;  // the look, for the picture cache; empty until painted
};

}  // namespace vistas
