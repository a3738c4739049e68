#pragma once

#include <QColor>
#include <QImage>
#include <QString>

#include "vistas/botones/BotonDibujado.h"

namespace vistas {

// A round button whose text is filled with a vertical gradient from one of twelve colours (top) to
// the same colour darkened (bottom); the gradient turns over while the button is held down.
class BotonCircularMiniView : public BotonDibujado {
    Q_OBJECT
  public:
    explicit BotonCircularMiniView(QWidget* padre = nullptr);

    static QColor colorSuperior(int indice);
    static QColor colorInferior(int indice);

    QString texto() const { return texto_; }
    void setTexto(const QString& t);
    double sizeTexto() const { return sizeTexto_; }
    void setSizeTexto(double s);

    // Colours from palette entry 0..11; any other index leaves the style as it was.
    void cambiarEstilo(int indice);
    int estilo() const { return estilo_; }
    QColor topColor() const { return topColor_; }
    QColor bottomColor() const { return bottomColor_; }
    QColor borderColor() const { return borderColor_; }
    QColor innerGlow() const { return innerGlow_; }

  protected:
    void pintarContenido(QPainter& p) const override;
    // The shapes the gradient fills, drawn opaque into a mask in the button's coordinates, and a
    // word that tells the kinds of shape apart in the picture cache.
    virtual void dibujarMascara(QPainter& p) const;
    virtual QString claseMascara() const { return QStringLiteral("texto"); }

  private:
    QString texto_;
    double sizeTexto_ = 14;
    int estilo_ = 0;
    QColor topColor_, bottomColor_, borderColor_, innerGlow_;
};

}  // namespace vistas
