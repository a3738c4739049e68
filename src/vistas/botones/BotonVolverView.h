#pragma once

#include <QFont>
#include <QString>

#include "vistas/botones/BotonConPanDelegate.h"

namespace vistas {

// The back button of a top bar: an arrow in its own font, then the word in another, set a little
// above the arrow's baseline, the two centred together.
class BotonVolverView : public BotonConPanDelegate {
    Q_OBJECT
  public:
    explicit BotonVolverView(QWidget* padre = nullptr);

    void setTitulo(const QString& flecha, const QFont& fuenteFlecha, const QString& palabra,
                   const QFont& fuentePalabra, double subida);
    QString flecha() const { return flecha_; }
    QString palabra() const { return palabra_; }

  protected:
    void pintarContenido(QPainter& p) const override;

  private:
    QString flecha_;
    QString palabra_;
    QFont fuenteFlecha_;
    QFont fuentePalabra_;
    double subida_ = 0;
};

}  // namespace vistas
