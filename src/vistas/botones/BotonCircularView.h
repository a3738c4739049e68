#pragma once

#include <QString>

#include "vistas/botones/BotonDibujado.h"
#include "vistas/botones/RotuloNota.h"

namespace vistas {

class PaletaIntervalos;

// One of the twelve note buttons of the tonic selector (tag = pitch class): its name coloured by its
// interval above the chosen tonic, the tonic's own button underlined by a pulsing dashed line.
class BotonCircularView : public BotonDibujado {
    Q_OBJECT
  public:
    explicit BotonCircularView(QWidget* padre = nullptr);

    // The palette of this class, its neutral entry white.
    static const PaletaIntervalos& paleta();

    QString texto() const { return texto_; }
    void setTexto(const QString& t) { texto_ = t; }
    double sizeTexto() const { return sizeTexto_; }
    void setSizeTexto(double t) { sizeTexto_ = t; }
    int estilo() const { return rotulo_.estilo(); }
    // Rebuilds the text and the underline with palette entry `indice`; the screens set the text and
    // its size first.
    void cambiarEstilo(int indice, bool seleccionado);
    const RotuloNota& rotulo() const { return rotulo_; }

  protected:
    void pintarContenido(QPainter& p) const override;
    void resizeEvent(QResizeEvent* e) override;

  private:
    QString texto_;
    double sizeTexto_ = 17;
    RotuloNota rotulo_;
};

}  // namespace vistas
