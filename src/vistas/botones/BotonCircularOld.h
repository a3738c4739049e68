#pragma once

#include <QPixmap>
#include <QPointer>

#include "vistas/botones/BotonCircularMiniView.h"

namespace vistas {

// A round gradient button with a ring around its text, and one selection ring for the whole class
// that moves to whichever button was highlighted or selected last, which then pulses.
class BotonCircularOld : public BotonCircularMiniView {
    Q_OBJECT
  public:
    static inline const QString kClaveLatido = QStringLiteral("animateOpacity");

    explicit BotonCircularOld(QWidget* padre = nullptr);
    ~BotonCircularOld() override;

    void setHighlighted(bool resaltado);
    void setSelected(bool seleccionado);
    // Clears both flags and stops the pulse; the ring stays until another button takes it.
    void setNormal();

    // The button the selection ring is on, if any.
    static BotonCircularOld* poseedorAnillo();
    double opacidadLatido() const { return latido_; }
    double opacidadPresentacion() const override { return opacidad() * latido_; }

  protected:
    void pintarContenido(QPainter& p) const override;
    void dibujarMascara(QPainter& p) const override;
    QString claseMascara() const override { return QStringLiteral("aro"); }

  private:
    void tomarAnillo();

    double latido_ = 1;
};

}  // namespace vistas
