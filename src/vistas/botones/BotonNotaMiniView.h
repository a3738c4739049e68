#pragma once

#include <QString>

#include "vistas/botones/BotonConPanDelegate.h"
#include "vistas/botones/RotuloNota.h"

namespace vistas {

class PaletaIntervalos;

// A small note button of the lowest-or-highest-note selector: coloured and underlined like the
// tonic buttons, in the light face; mostly vertical pans on it go on to the fretboard.
class BotonNotaMiniView : public BotonConPanDelegate {
    Q_OBJECT
  public:
    explicit BotonNotaMiniView(QWidget* padre = nullptr);

    // The palette of this class, its neutral entry light grey.
    static const PaletaIntervalos& paleta();

    QString texto() const { return texto_; }
    void setTexto(const QString& t) { texto_ = t; }
    double sizeTexto() const { return sizeTexto_; }
    void setSizeTexto(double t) { sizeTexto_ = t; }
    int estilo() const { return rotulo_.estilo(); }
    void cambiarEstilo(int indice, bool seleccionado);
    const RotuloNota& rotulo() const { return rotulo_; }

  protected:
    void pintarContenido(QPainter& p) const override;
    void resizeEvent(QResizeEvent* e) override;

  private:
    QString texto_;
    double sizeTexto_ = 14;
    RotuloNota rotulo_;
};

}  // namespace vistas
