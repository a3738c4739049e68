#pragma once

#include <QColor>
#include <QRectF>
#include <QString>

#include "vistas/botones/BotonDibujado.h"

namespace vistas {

// A button that shows a template icon (by name) filled with one colour. The picture is built from
// the icon and colour taken when the button is told to rebuild, as the screens set the image
// first and then the state; a name with no icon shows nothing.
class BotonImagenPlantilla : public BotonDibujado {
    Q_OBJECT
  public:
    explicit BotonImagenPlantilla(QWidget* padre = nullptr);

    QString imagenVector() const { return imagenVector_; }
    void setImagenVector(const QString& nombre) { imagenVector_ = nombre; }

    // What is drawn now: the icon, its colour and where it sits.
    QString imagenDibujada() const { return imagenDibujada_; }
    QColor colorDibujado() const { return colorDibujado_; }
    virtual QRectF marcoMascara() const { return QRectF(rect()); }

  protected:
    void reconstruir(const QColor& color);
    void pintarContenido(QPainter& p) const override;

  private:
    QString imagenVector_;
    QString imagenDibujada_;
    QColor colorDibujado_;
};

}  // namespace vistas
