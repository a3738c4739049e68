#pragma once

#include <QColor>
#include <QRectF>
#include <QString>

#include "vistas/botones/BotonConPanDelegate.h"
#include "vistas/botones/DisposicionBotones.h"

namespace vistas {

// A text toggle: its state shows as the text's colour (faded in over 0.3 s) and the button's
// opacity (1 on, 0.6 off); the pulsing kinds also breathe between 1 and 0.6 while on. It hands
// mostly vertical pans on, like any button beside the fretboard. Its text stays on one line: when
// the button is narrower than the text, the text shrinks, down to a readable size.
class BotonTextoConmutable : public BotonConPanDelegate {
    Q_OBJECT
  public:
    static inline const QString kClaveColor = QStringLiteral("animateColor");
    static inline const QString kClavePulso = QStringLiteral("strokeColor");

    QString texto() const { return texto_; }
    void setTexto(const QString& t) { texto_ = t; }
    double sizeTexto() const { return sizeTexto_; }
    void setSizeTexto(double s) { sizeTexto_ = s; }
    QString alineacionTexto() const { return alineacionTexto_; }
    void setAlineacionTexto(const QString& a) { alineacionTexto_ = a; }

    bool estado() const { return estado_; }
    void cambiarEstado(bool encendido);

    // What is drawn now: the text's frame, its colour at this moment, the pulse's opacity.
    QRectF marcoTexto() const { return marcoTexto_; }
    QColor colorTexto() const { return colorTexto_; }
    double opacidadPulso() const { return pulso_; }
    double opacidadPresentacion() const override { return opacidad() * pulso_; }

    QColor colorEncendido() const { return encendido_; }
    QColor colorApagado() const { return apagado_; }

  protected:
    BotonTextoConmutable(QColor encendido, QColor apagado, bool pulsa, QWidget* padre);
    void pintarContenido(QPainter& p) const override;
    void resizeEvent(QResizeEvent* e) override;

  private:
    // Places the drawn text in the bounds, shrinking it to fit.
    void colocarTexto();

    const QColor encendido_, apagado_;
    const bool pulsa_;
    QString texto_;
    double sizeTexto_ = 12;
    QString alineacionTexto_;
    bool estado_ = false;
    QString textoDibujado_;
    double sizeDibujado_ = 12;
    QRectF marcoTexto_;
    QColor colorTexto_;
    double pulso_ = 1;
};

}  // namespace vistas
