#pragma once

#include <QColor>
#include <QFont>
#include <QImage>
#include <QPainter>
#include <QPixmap>
#include <QSizeF>
#include <QString>

namespace vistas {

// A transparent picture of a size in points, drawn at the screen's scale so it stays sharp. Paint
// through pintor(), then take the pixmap with terminar(). Every picture is a new image: a layer
// that already holds an earlier one keeps it unchanged. A size that is not positive gives a null
// pixmap and a painter that draws nothing.
class ContextoImagen {
  public:
    // `escala` 0: the current device's scale.
    explicit ContextoImagen(QSizeF tamano, bool suavizado = true, double escala = 0);
    ContextoImagen(const ContextoImagen&) = delete;
    ContextoImagen& operator=(const ContextoImagen&) = delete;

    QPainter& pintor() { return pintor_; }
    bool valido() const { return !imagen_.isNull(); }
    QPixmap terminar();

    // Text hanging from the top of `rect`, aligned across it (left, centre or right), wrapped at
    // word boundaries, as the platform's text drawing places it.
    static void dibujarTexto(QPainter& p, const QRectF& rect, const QString& texto, const QFont& fuente,
                             const QColor& color, Qt::Alignment horizontal = Qt::AlignHCenter);

  private:
    QImage imagen_;
    QImage nula_;
    QPainter pintor_;
};

}  // namespace vistas
